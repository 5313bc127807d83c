// Every control of the main window is there under its name, with its caption
// and its state when the window opens.
#include "support/NamedControl.h"
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCalendarWidget>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTreeWidget>

#include "main_window/MainWindowFixture.h"

namespace kv::test {
namespace {

using ControlsTest = MainWindowTest;

// Checks that the main window has every control under its object name and kind, that its tabs
// carry their captions, and that controls open with their texts, states and visibility. Controls
// in arrays are named base_index, which Names builds: Names("txtFLI", {0, 1}) gives txtFLI_0 and
// txtFLI_1. ExpectAll looks each name up with findChild for one widget type. The resize tests set
// window sizes and check that pickers close, and that every visible control on every tab and inner
// tab lies within its parent and is wide enough for its caption.
QStringList Names(const char* base, std::initializer_list<int> indexes) {
    QStringList names;
    for (int i : indexes) names << QString("%1_%2").arg(base).arg(i);
    return names;
}

// findChild<W*> returns null for a name held by a widget of another type, so both absence and
// wrong kind fail, with the name in the message.
template <class W>
void ExpectAll(const frmKV2& window, const QStringList& names) {
    for (const QString& name : names)
        EXPECT_NE(window.findChild<W*>(name), nullptr) << name.toStdString();
}

// The index lists skip indexes the window lacks: txtKVSurf has no 7 or 9, which the next test
// checks as null, and cboBioAdjust starts at 1.
TEST_F(ControlsTest, EveryNamedControlIsThereWithItsKind) {
    const frmKV2& w = *window;
    ExpectAll<QLineEdit>(w, QStringList{
        "txtName", "txtOrg", "txtInventoryBy", "txtDate", "txtCBD", "txtAvgCBD", "txtWFSmall",
        "txtWF1Hour", "txtWFDepth", "txtStandHeight", "txtAreaCBD", "txtAreaCBDMetric",
        "txtAvgCrownFuel", "txtbasal", "txtPlotStandHeight", "txtPlotCanopyBaseHeight",
        "txtPlotCanopyCeilingHeight", "txtPlotCBD", "txtPlotCBDMetric", "txtPlotAvgCrownFuel",
        "txtDDWPCFile", "txt1HrFMReference", "txt1HrFM", "txt10hrFM", "txt100hrFM", "txtHerbFM",
        "txtWoodyFM", "txtWS", "txtMidFlameWind", "txtTemp", "txtAASlope",
        "txt1HrFMSpotIgniteRef", "txt1HrFMSpotIgnite", "txtTempSpotIgnite", "txtWSSpotIgnite",
        "txtTreeHeightSpotIgnite", "txtCoverHeightSpot", "txtDBHSpot", "txtTreesTorch", "txtROS",
        "txtHPUA", "txtROSSA", "txtROSInit", "txtWSMet", "txtCrownFractBurnt",
        "txtCriticalFlameLen", "txtCriticalFLI", "txtCrownROS", "txtRateOfActiveCrowning",
        "txtMaxROS", "txtCBHUsed", "txtCBDUsed", "txtCritCBD", "txtTCBDmetric", "txtCritCBH",
        "txtTorchingIndex", "txtCrowingIndex", "txtTransRatio", "txtActRatio", "txtFireType",
        "txtFireROS", "txtCanopyFLI", "txtCanopyFireFlameLen", "txtFirePower", "txtWindPower",
        "txtSpotDistSurf", "txtSpotDistTrees", "txtProbIgnite", "txtHours", "txtAcresSE",
        "txtAcresDE", "txtScorchHeight"}
        + Names("txtCanopyHeight", {0, 1}) + Names("txtFLI", {0, 1})
        + Names("txtFlameLen", {0, 1}) + Names("txtKVSurf", {0, 1, 2, 3, 4, 5, 6, 8})
        + Names("txtDDWSurf", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9})
        + Names("txtTotSurf", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9})
        + Names("txtFMSurf", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    ExpectAll<QComboBox>(w, QStringList{
        "cboEastWest", "cboCBDAdjust", "cboCBHAdjust", "cboRunMeanCBD", "cboRunMean",
        "cboCrownProp", "cboPreDomSpecies", "cboActivity", "cboTip", "cboCanopyBaseHeightPlay",
        "cboCrownFireMOdel", "cboTreeClassSelected", "cboFireCarry", "cboPlot",
        "cboFuelModelSet", "cboWindReduce", "cboMoistContent", "cboShading",
        "cboCanopyDownWind", "cboSpeciesSpot", "cboCFBMethod", "cboCBHPlay", "cboCCHPlay"}
        + Names("cboSlope", {0, 1}) + Names("cboBioAdjust", {1, 2, 3}));
    ExpectAll<QPushButton>(w, QStringList{
        "cmdCalendar", "cmdNotes", "cmdAdd", "cmdDup", "cmdDelete", "cmdSort", "cmdDelAll",
        "cmdReset", "cmdTreeClasses", "cmdVertGraph", "cmdDDW", "cmdClear", "cmdSuggestFBD",
        "cmdDefaultSort", "cmdSmartFind", "cmd1HrRefAsst", "cmd1HrAsst", "cmdHerbFMAssist",
        "cmdWoodFMAssist", "cmdWindAdjustAsst", "cmd1HrRefAsstSpot", "cmd1HrAsstSpot",
        "cmdPrintTest"} + Names("cmdCCBD", {0, 1}));
    ExpectAll<QCheckBox>(w, QStringList{"chkViewAllCols", "chkAutoDup", "chkAutoDupSD",
                                        "chkMaxSiteCB", "chkCalcSpot", "chkSeg"}
                                + Names("chkFMDisplay", {1, 2, 3, 4}));
    ExpectAll<QRadioButton>(w, QStringList{"optCalcCBH", "optOverRideCBH", "optCBDMethod_0"});
    ExpectAll<QLabel>(w, QStringList{"lblCBDkg3m", "lblWeightTotal", "lblBURpt", "lblFl",
                                     "lblFli", "lblROS", "lblManCBH", "lblManualCCH", "lblCBD",
                                     "lblCBDkgFB", "lblROSUsed", "lblStatus_0", "eleMessageIcon"}
                             + Names("lblModelSelected", {0, 1}));
    ExpectAll<QListWidget>(w, {"lstSpecies", "lstTreeClass", "lstCrownClass", "lstProp",
                               "lstPropCrwn"});
    ExpectAll<QTreeWidget>(w, {"lstView", "lstTreeEffects"});
    ExpectAll<QGroupBox>(w, {"Frecanopyfactors", "freSuperUser", "frePlotCRWN"});
    ExpectAll<QChartView>(w, QStringList{"gphGraph"} + Names("chtStat", {0, 1, 2, 3, 4}));
    ExpectAll<QFrame>(w, QStringList{"vseStat", "vseGraphCBD"} + Names("eleStat", {0, 1, 2}) +
                             Names("vse1", {3, 4}));
    ExpectAll<QTableView>(w, {"grdinput"});
    ExpectAll<QPlainTextEdit>(w, {"rtOut"});
    ExpectAll<QCalendarWidget>(w, {"calDate"});
    ExpectAll<QTabWidget>(w, {"tabMain", "tabBU", "tabStats", "tabCrownFire"});
}

TEST_F(ControlsTest, TabsCarryTheirCaptions) {
    // Collects the tab texts in tab order so that a whole caption list compares at once.
    auto captions = [](const QTabWidget* tabs) {
        QStringList list;
        for (int i = 0; i < tabs->count(); ++i) list << tabs->tabText(i);
        return list;
    };
    EXPECT_EQ(captions(window->tabMain),
              QStringList({"Inputs", "Quick Results", "Fire Behavior Assessment", "Report"}));
    EXPECT_EQ(captions(window->tabBU), QStringList({"Assumptions", "Analysis Area and Plots"}));
    auto* stats = window->findChild<QTabWidget*>("tabStats");
    // The last two captions begin with a space, and the comparison requires it exactly.
    EXPECT_EQ(captions(stats),
              QStringList({"Summary", "Percent Error", " Standard Error", " Standard Deviation"}));
    EXPECT_EQ(captions(window->tabCrownFire),
              QStringList({"Canopy Characteristics", "Surface Fuel Model", "Environment",
                           "Fire Behavior Results", "Fire Effects"}));
    // Each statistics chart in its own panel, on its own tab.
    auto panel = [this](int i) { return window->findChild<QWidget*>(QString("eleStat_%1").arg(i)); };
    EXPECT_EQ(stats->widget(1), panel(1));
    EXPECT_EQ(stats->widget(2), panel(2));
    // The fourth tab holds panel 0 while the second and third hold panels 1 and 2, so panel
    // numbers do not follow tab positions.
    EXPECT_EQ(stats->widget(3), panel(0));
    EXPECT_EQ(window->findChild<QWidget*>("chtStat_0")->parentWidget(), panel(0));
}

TEST_F(ControlsTest, ControlsStartWithTheirTextsAndStates) {
    const frmKV2& w = *window;
    EXPECT_EQ(Named<QLineEdit>("txtName")->text(), "Untitled");
    EXPECT_EQ(Named<QLineEdit>("txtName")->toolTip(), "Enter the Name of the Analysis Area");
    EXPECT_EQ(Named<QPushButton>("cmdCalendar")->text(), "Calendar...");
    EXPECT_EQ(Named<QPushButton>("cmdNotes")->text(), "Notes ...");
    EXPECT_FALSE(Named<QCalendarWidget>("calDate")->isVisible());
    for (QListWidget* picker :
         {Named<QListWidget>("lstSpecies"), Named<QListWidget>("lstTreeClass"), Named<QListWidget>("lstCrownClass"), Named<QListWidget>("lstProp"), Named<QListWidget>("lstPropCrwn")})
        EXPECT_FALSE(picker->isVisible());
    // The size comes from twips at 15 per pixel: 3795 / 15 = 253 wide and 2370 / 15 = 158 high.
    EXPECT_EQ(Named<QListWidget>("lstSpecies")->size(), QSize(3795 / 15, 2370 / 15));

    // Pairs each box with its opening text; txtHours and txtFMSurf_8 open with a single space, not
    // empty.
    const std::pair<QLineEdit*, const char*> texts[] = {
        {NamedControl<QLineEdit>(w, "txt1HrFMReference"), "9"}, {NamedControl<QLineEdit>(w, "txt1HrFM"), "12"}, {NamedControl<QLineEdit>(w, "txt10hrFM"), "12"},
        {NamedControl<QLineEdit>(w, "txt100hrFM"), "8"}, {NamedControl<QLineEdit>(w, "txtHerbFM"), "78"}, {NamedControl<QLineEdit>(w, "txtWoodyFM"), "78"}, {NamedControl<QLineEdit>(w, "txtWS"), "17"},
        {NamedControl<QLineEdit>(w, "txtTemp"), "70"}, {NamedControl<QLineEdit>(w, "txt1HrFMSpotIgniteRef"), "12"}, {NamedControl<QLineEdit>(w, "txt1HrFMSpotIgnite"), "12"},
        {NamedControl<QLineEdit>(w, "txtTempSpotIgnite"), "70"}, {NamedControl<QLineEdit>(w, "txtWSSpotIgnite"), "17"},
        {NamedControl<QLineEdit>(w, "txtTreeHeightSpotIgnite"), "30"}, {NamedControl<QLineEdit>(w, "txtCoverHeightSpot"), "30"}, {NamedControl<QLineEdit>(w, "txtDBHSpot"), "0"},
        {NamedControl<QLineEdit>(w, "txtTreesTorch"), "1"}, {w.findChild<QLineEdit*>("txtHours"), " "}, {Named<QLineEdit>("txtWFSmall"), ".1"},
        {Named<QLineEdit>("txtWF1Hour"), ".2"}, {Named<QLineEdit>("txtWFDepth"), ".7"},
        {NamedControl<QLineEdit>(w, "txtDDWPCFile"), "None"}, {NamedControl<QLineEdit>(w, "txtFMSurf_8"), " "}};
    // The object name in the message tells which pair failed.
    for (const auto& [box, text] : texts) EXPECT_EQ(box->text(), text) << box->objectName().toStdString();

    EXPECT_TRUE(NamedControl<QLineEdit>(w, "txtMidFlameWind")->isReadOnly());
    // Of the dead and down boxes, 0 and 8 are read-only while 3 takes typing.
    EXPECT_TRUE(NamedControl<QLineEdit>(w, "txtDDWSurf_0")->isReadOnly());
    EXPECT_TRUE(NamedControl<QLineEdit>(w, "txtDDWSurf_8")->isReadOnly());
    EXPECT_FALSE(NamedControl<QLineEdit>(w, "txtDDWSurf_3")->isReadOnly());
    const auto* method = w.findChild<QComboBox*>("cboCFBMethod");
    EXPECT_EQ(method->count(), 2);
    EXPECT_EQ(method->currentText(), "RMRS RP-29");
    EXPECT_EQ(w.findChild<QComboBox*>("cboCBHPlay")->currentText(), "999");
    EXPECT_TRUE(NamedControl<QRadioButton>(w, "optCalcCBH")->isChecked());
    EXPECT_TRUE(w.findChild<QRadioButton*>("optCBDMethod_0")->isChecked());
    EXPECT_FALSE(w.findChild<QComboBox*>("cboCCHPlay")->isVisible());
    EXPECT_FALSE(NamedControl<QLabel>(w, "lblManualCCH")->isVisible());
    EXPECT_FALSE(NamedControl<QLabel>(w, "lblManCBH")->isVisible());
    EXPECT_FALSE(w.findChild<QPushButton*>("cmdSuggestFBD")->isVisible());
    EXPECT_FALSE(Named<QCheckBox>("chkViewAllCols")->isChecked());
    // All four fuel moisture display boxes open checked.
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(NamedControl<QCheckBox>(w, ("chkFMDisplay_" + std::to_string(i)).c_str())->isChecked());
    EXPECT_EQ(NamedControl<QLabel>(w, "lblModelSelected_0")->text(), "Please Select Fuel Model");
    EXPECT_EQ(w.findChild<QLabel*>("lblModelSelected_1")->text(), " Fuel Model: XXX");
    EXPECT_EQ(w.findChild<QGroupBox*>("frePlotCRWN")->title(), "Calculated Plot XXX Crown Values");
    EXPECT_EQ(w.findChild<QGroupBox*>("freSuperUser")->title(), "Restricted Defaults");
    EXPECT_EQ(Named<QCheckBox>("chkSeg")->text(), "Include Segment Output");
    EXPECT_EQ(Named<QPushButton>("cmdPrintTest")->text(), "Print");
    EXPECT_EQ(w.findChild<QLineEdit*>("txtKVSurf_7"), nullptr);  // the crown row has no herb or woody box
    EXPECT_EQ(w.findChild<QLineEdit*>("txtKVSurf_9"), nullptr);
}

TEST_F(ControlsTest, TheWindowResizesWithoutCuttingOffItsPages) {
    Named<QListWidget>("lstSpecies")->show();
    Named<QListWidget>("lstCrownClass")->show();
    // Both sizes must be taken exactly, and the layout's minimum width must fit within the
    // smaller, 1024 pixels.
    for (QSize size : {QSize(1024, 700), QSize(1600, 1000)}) {
        window->resize(size);
        // Lets the resize and layout events run before the size is read.
        QApplication::processEvents();
        EXPECT_EQ(window->size(), size);
        EXPECT_LE(window->minimumSizeHint().width(), 1024);
    }
    // A resize hides the pickers that a grid cell had opened.
    EXPECT_FALSE(Named<QListWidget>("lstSpecies")->isVisible());
    EXPECT_FALSE(Named<QListWidget>("lstCrownClass")->isVisible());
}

// Every page at a normal desktop size and at a small one: each control shows
// its whole caption and lies inside the widget that holds it.
TEST_F(ControlsTest, NoPageCutsOffAControlOrItsCaption) {
    program.SuperUserMode = true;  // the Restricted Defaults and the Report tab too
    window->FormActivate();
    const auto checkShownPage = [&](const QString& page) {
        QApplication::processEvents();
        // Walks every descendant of the central widget; hidden widgets and separate windows are
        // skipped so that only the shown page is measured.
        for (QWidget* widget : window->centralWidget()->findChildren<QWidget*>()) {
            if (!widget->isVisible() || widget->isWindow()) continue;
            const std::string where =
                (page + " " + widget->metaObject()->className() + " " + widget->objectName())
                    .toStdString();
            bool inner = false;  // a part of a list, grid, chart or text box
            // Any scroll-area ancestor manages its own contents, so children of lists, grids,
            // charts and text boxes are not measured.
            for (QWidget* up = widget->parentWidget(); up && !inner; up = up->parentWidget())
                inner = qobject_cast<QAbstractScrollArea*>(up) != nullptr;
            if (inner) continue;
            // geometry is in the parent's coordinates, so the control is inside when its rectangle
            // fits the parent's rect.
            EXPECT_TRUE(widget->parentWidget()->rect().contains(widget->geometry())) << where;
            int needed = 0;
            // Unwrapped labels need their full size-hint width and buttons their minimum size
            // hint; other widgets need 0, which any width meets.
            if (auto* label = qobject_cast<QLabel*>(widget); label && !label->wordWrap())
                needed = label->sizeHint().width();
            else if (qobject_cast<QAbstractButton*>(widget))
                needed = widget->minimumSizeHint().width();
            EXPECT_GE(widget->width(), needed) << where;
        }
    };
    // Checked at a common desktop size and at the smallest size the resize test uses.
    for (QSize size : {QSize(1280, 800), QSize(1024, 700)}) {
        window->resize(size);
        const QString at = QString::number(size.width());
        for (int outer = 0; outer < window->tabMain->count(); ++outer) {
            window->tabMain->setCurrentIndex(outer);
            // Outer tab 0 holds tabBU, 1 tabStats and 2 tabCrownFire; the last, Report, has no
            // inner tabs.
            KvTabWidget* inner = outer == 0 ? window->tabBU
                                 : outer == 1 ? window->findChild<KvTabWidget*>("tabStats")
                                 : outer == 2 ? window->tabCrownFire
                                              : nullptr;
            // With no inner tabs the loop runs once, with i = 0, on the outer page alone.
            for (int i = 0; i < (inner ? inner->count() : 1); ++i) {
                if (inner) inner->setCurrentIndex(i);
                // Failures read like "1024 page 2.3": width, outer tab, inner tab.
                checkShownPage(at + " page " + QString::number(outer) + "." + QString::number(i));
            }
        }
    }
}

}  // namespace
}  // namespace kv::test
