// "Canopy Characteristics": the canopy values of the analysis area and of one
// plot, with the plot's canopy profile chart.
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "main_window/Controls.h"
#include "main_window/frmKV2.h"

namespace kv {

using namespace controls;

namespace {

// The rows shared by the analysis-area and the plot frames.
struct CanopyRows {
    QLineEdit* standHeight;
    QLineEdit* baseHeight;
    QLineEdit* ceilingHeight;
    QLineEdit* bulkDensity;
    QLineEdit* bulkDensityMetric;
    QLineEdit* crowningFuel;
};

// Lays the boxes out in a fixed row order: column 0 holds the captions and column 1 the boxes, and
// only the bulk density row also uses columns 2 and 3, for the metric box and its unit. Column 4
// takes all spare width, so the boxes keep their width when the frame widens.
void LayOutCanopyRows(QGroupBox* frame, const CanopyRows& rows) {
    auto* grid = new QGridLayout(frame);
    int row = 0;
    // Each call fills the next row, so rows follow call order: stand height on row 0, base height
    // 1, ceiling height 2, bulk density 3 and crowning fuel 4.
    auto add = [&](const char* caption, QLineEdit* box) {
        grid->addWidget(Caption(caption), row, 0);
        grid->addWidget(box, row, 1);
        ++row;
    };
    add("Avg. Stand Height (ft)", rows.standHeight);
    add("Canopy Base Height (ft)", rows.baseHeight);
    add("Canopy Ceiling Height (ft)", rows.ceilingHeight);
    // The bulk density row is placed by hand because it uses four columns; the counter is then
    // advanced just as add would.
    grid->addWidget(Caption("Canopy Bulk Denisty (lbs/ft3) "), row, 0);
    grid->addWidget(rows.bulkDensity, row, 1);
    grid->addWidget(rows.bulkDensityMetric, row, 2);
    grid->addWidget(Caption("(kg/m3)"), row, 3);
    ++row;
    add("Canopy Fuel Loading for Crowning (t/ac)", rows.crowningFuel);
    grid->setColumnStretch(4, 1);
}

}  // namespace

QWidget* frmKV2::BuildCanopyTab() {
    auto* tab = new QWidget;
    tab->setObjectName("tabCanopyCharacteristics");

    auto* area = Frame("freAreaCanopy", "Calculated Analysis Area Canopy Values");
    txtStandHeight = Display("txtStandHeight");
    // Index 0 is the base height and index 1 the ceiling height, as their slots in the rows passed
    // below show.
    txtCanopyHeight[0] = Display(ArrayName("txtCanopyHeight", 0));
    txtCanopyHeight[1] = Display(ArrayName("txtCanopyHeight", 1));
    txtAreaCBD = Display("txtAreaCBD");
    txtAreaCBDMetric = Display("txtAreaCBDMetric");
    txtAvgCrownFuel = Display("txtAvgCrownFuel");
    LayOutCanopyRows(area, {txtStandHeight, txtCanopyHeight[0], txtCanopyHeight[1], txtAreaCBD,
                            txtAreaCBDMetric, txtAvgCrownFuel});
    // The basal box has an object name and a parent frame but is hidden and outside the grid, so
    // it takes no space in the layout.
    txtbasal = Display("txtbasal");
    txtbasal->setParent(area);
    txtbasal->hide();

    frePlotCRWN = Frame("frePlotCRWN", "Calculated Plot XXX Crown Values");
    txtPlotStandHeight = Display("txtPlotStandHeight");
    txtPlotCanopyBaseHeight = Display("txtPlotCanopyBaseHeight");
    txtPlotCanopyCeilingHeight = Display("txtPlotCanopyCeilingHeight");
    txtPlotCBD = Display("txtPlotCBD");
    txtPlotCBDMetric = Display("txtPlotCBDMetric");
    txtPlotAvgCrownFuel = Display("txtPlotAvgCrownFuel");
    LayOutCanopyRows(frePlotCRWN, {txtPlotStandHeight, txtPlotCanopyBaseHeight,
                                   txtPlotCanopyCeilingHeight, txtPlotCBD, txtPlotCBDMetric,
                                   txtPlotAvgCrownFuel});

    auto* plotChoice = Frame("frePlotGraph", "View Graph for Plot");
    cboPlot = Combo("cboPlot", false, "Select Graph to View");
    chkMaxSiteCB = Check("chkMaxSiteCB", "Use Max. Bulk Density and Height ", false,
                         "Set Y Axis to Max. Area Plot ");
    cmdVertGraph = Button("cmdVertGraph", "View Vertical Graph", "View this Graph Vertically");
    auto* choiceLayout = new QGridLayout(plotChoice);
    choiceLayout->addWidget(cboPlot, 0, 0);
    choiceLayout->addWidget(cmdVertGraph, 0, 1);
    // The check box spans both columns of the second row, under the plot list and the graph
    // button.
    choiceLayout->addWidget(chkMaxSiteCB, 1, 0, 1, 2);

    gphGraph = Chart("gphGraph", QSize(300, 250));
    vseGraphCBD = Panel("vseGraphCBD", gphGraph);

    auto* left = new QVBoxLayout;
    left->addWidget(area);
    left->addWidget(frePlotCRWN);
    left->addWidget(plotChoice);
    left->addStretch();
    auto* layout = new QHBoxLayout(tab);
    layout->addLayout(left);
    // Stretch factor 1 gives the chart panel all extra width; the left column keeps its preferred
    // width, and its trailing stretch keeps the three frames together at the top.
    layout->addWidget(vseGraphCBD, 1);
    return tab;
}

}  // namespace kv
