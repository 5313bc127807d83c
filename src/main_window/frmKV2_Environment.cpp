// "Environment": the fire behaviour environment and the spotting inputs.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "main_window/Controls.h"
#include "main_window/frmKV2.h"

namespace kv {

using namespace controls;

namespace {

// One input row: caption, box, range caption and an optional assistant.
struct InputRows {
    // Layout that receives the rows; InputRows only points at it and does not own it.
    QGridLayout* grid;
    // Next free grid row. It starts at 0 unless the caller passes another start, as the spotting
    // frame does to keep row 0 for its check box.
    int row = 0;
    // Puts the caption in column 0, the box in column 1, the range caption in column 2 and the
    // extra widget in column 3, then moves to the next row. An empty range or a null extra leaves
    // that cell empty, but the row still counts.
    void Add(const QString& caption, QWidget* box, const QString& range = QString(),
             QWidget* extra = nullptr) {
        auto* label = Caption(caption);
        // Long captions break over several lines instead of widening column 0.
        label->setWordWrap(true);
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
        // Each call makes a new label for the range text.
        if (!range.isEmpty()) grid->addWidget(Caption(range), row, 2);
        if (extra) grid->addWidget(extra, row, 3);
        ++row;
    }
};

}  // namespace

// Builds two input frames side by side. Every control is stored in a window member so other window
// code can read and write it. The quoted texts passed to Number are the starting values shown in
// the boxes.
QWidget* frmKV2::BuildEnvironmentTab() {
    auto* tab = new QWidget;
    tab->setObjectName("tabEnvironment");

    auto* environment = Frame("freEnvironment", "Fire Behavior Environment");
    txt1HrFMReference = Number("txt1HrFMReference", "9");
    txt1HrFM = Number("txt1HrFM", "12");
    txt10hrFM = Number("txt10hrFM", "12");
    txt100hrFM = Number("txt100hrFM", "8");
    txtHerbFM = Number("txtHerbFM", "78");
    txtWoodyFM = Number("txtWoodyFM", "78");
    txtWS = Number("txtWS", "17");
    cboWindReduce = Combo("cboWindReduce", true);
    // Midflame wind and analysis area slope are made with Display rather than Number, so they get
    // no starting text.
    txtMidFlameWind = Display("txtMidFlameWind");
    txtTemp = Number("txtTemp", "70");
    // The slope combo is element 1 of the cboSlope array. ArrayName builds its object name from
    // the base name and that index.
    cboSlope[1] = Combo(ArrayName("cboSlope", 1), true);
    txtAASlope = Display("txtAASlope");
    cboMoistContent = Combo("cboMoistContent", true);
    cmd1HrRefAsst = PictureButton("cmd1HrRefAsst", "Open 1 Hour Reference FM Wizard");
    cmd1HrAsst = PictureButton("cmd1HrAsst", "Open 1 Hour FM Wizard");
    cmdHerbFMAssist = PictureButton("cmdHerbFMAssist", "Open Herb FM Wizard");
    cmdWoodFMAssist = PictureButton("cmdWoodFMAssist", "Open Woody  FM Wizard");
    cmdWindAdjustAsst = PictureButton("cmdWindAdjustAsst", "Open Wind Ajustment Factor Wizard");

    // The new grid becomes the environment frame's layout, and rows start at 0.
    InputRows env{new QGridLayout(environment)};
    env.Add("1 Hour Reference Fuel Moisture (%)", txt1HrFMReference, "(1-60%)", cmd1HrRefAsst);
    env.Add("1 Hour Fuel Moisture (%)", txt1HrFM, "(1-60%)", cmd1HrAsst);
    env.Add("10 Hour Fuel Moisture (%)", txt10hrFM, "(1-60%)");
    env.Add("100 Hour Fuel Moisture (%)", txt100hrFM, "(1-60%)");
    env.Add("Herb Fuel Moisture (%)", txtHerbFM, "(30-300%)", cmdHerbFMAssist);
    env.Add("Woody Fuel Moisture (%)", txtWoodyFM, "(30-300%)", cmdWoodFMAssist);
    env.Add("20-Foot Wind Speed (mph)", txtWS, "(0-99 mph)");
    // No range text here, so column 2 of this row stays empty while the wizard button still goes
    // to column 3.
    env.Add("Wind Adjustment Factor", cboWindReduce, QString(), cmdWindAdjustAsst);
    env.Add("Midflame Wind Speed (mph)", txtMidFlameWind, "(0-60 mph)");
    env.Add("Temperature (F)", txtTemp, "(-40 to 120 f)");
    env.Add("Slope  Steepness (%)", cboSlope[1], "(0 to 604%)");
    env.Add("Analysis Area    Slope Steepness (%)", txtAASlope);
    env.Add("Foliar Moisture Content (%)", cboMoistContent);
    // After the 13 rows env.row is 13, the first empty row. Stretching it pushes spare height
    // below the inputs, so the rows stay packed at the top.
    env.grid->setRowStretch(env.row, 1);
    // Column 0 (the captions) takes the spare width, not the boxes or buttons.
    env.grid->setColumnStretch(0, 1);

    // Unlike the environment frame, the spotting frame is kept in a member.
    freSpotting = Frame("freSpotting", " Spotting and Probabilty of Ignition Environment          ");
    chkCalcSpot = Check("chkCalcSpot", "Calculate");
    txt1HrFMSpotIgniteRef = Number("txt1HrFMSpotIgniteRef", "12");
    txt1HrFMSpotIgnite = Number("txt1HrFMSpotIgnite", "12");
    txtTempSpotIgnite = Number("txtTempSpotIgnite", "70");
    cboShading = Combo("cboShading", true);
    txtWSSpotIgnite = Number("txtWSSpotIgnite", "17");
    txtTreeHeightSpotIgnite = Number("txtTreeHeightSpotIgnite", "30");
    txtCoverHeightSpot = Number("txtCoverHeightSpot", "30");
    cboCanopyDownWind = Combo("cboCanopyDownWind", true);
    cboSpeciesSpot = Combo("cboSpeciesSpot", false);
    cboSpeciesSpot->setMinimumContentsLength(24);
    txtDBHSpot = Number("txtDBHSpot", "0");
    txtTreesTorch = Number("txtTreesTorch", "1");
    cmd1HrRefAsstSpot = PictureButton("cmd1HrRefAsstSpot", "Open 1 Hour Reference FM Wizard");
    cmd1HrAsstSpot = PictureButton("cmd1HrAsstSpot", "Open 1 Hour FM Wizard");

    // The spotting grid is made directly because its row 0 holds the Calculate check box, which is
    // not an InputRows row.
    auto* spotGrid = new QGridLayout(freSpotting);
    spotGrid->addWidget(chkCalcSpot, 0, 0);
    // The rows start at 1 so they sit below the check box in row 0.
    InputRows spot{spotGrid, 1};
    spot.Add("1 Hour Reference Fuel Moisture (%)", txt1HrFMSpotIgniteRef, "(1 - 60%)",
             cmd1HrRefAsstSpot);
    spot.Add("1 Hour Fuel Moisture (%)", txt1HrFMSpotIgnite, "(1 - 60%)", cmd1HrAsstSpot);
    spot.Add("Temperature (F)", txtTempSpotIgnite, "(-40 - 120 f)");
    spot.Add("Fuel Shading (%)", cboShading);
    spot.Add("20-Foot Wind Speed (mph)", txtWSSpotIgnite, "(0 - 80 mph)");
    spot.Add("Tree Height (ft)", txtTreeHeightSpotIgnite, "(10 - 300 ft)");
    // The range caption also names the combo that follows it. The canopy-downwind combo goes in
    // column 3 as the row's extra widget.
    spot.Add("Mean Cover Ht. Downwind (ft)", txtCoverHeightSpot, "(0 - 300 ft)  Canopy Downwind",
             cboCanopyDownWind);
    spot.Add("Spot Species", cboSpeciesSpot);
    // The species combo is placed again in the row just added (spot.row - 1), spanning columns 1
    // to 3. Its 24-character minimum width then uses the range and extra columns, which this row
    // leaves empty.
    spotGrid->addWidget(cboSpeciesSpot, spot.row - 1, 1, 1, 3);
    spot.Add("DBH (in) ", txtDBHSpot, "(2- 40 in)");
    spot.Add("Number of Torching Trees", txtTreesTorch, "(1 - 40)");
    // As in the environment frame, the empty row below the inputs takes the spare height.
    spotGrid->setRowStretch(spot.row, 1);
    spotGrid->setColumnStretch(0, 1);

    // Both frames get stretch 1, so they share the tab's width equally.
    auto* layout = new QHBoxLayout(tab);
    layout->addWidget(environment, 1);
    layout->addWidget(freSpotting, 1);
    return tab;
}

}  // namespace kv
