/*
 * Shows the Canopy Characteristics tab: display boxes for the analysis area's and one plot's
 * canopy values, a plot chooser, and the chosen plot's profile chart. The owner fills it through
 * ShowArea, ShowPlotList and ShowPlot, and reads the shown figures back through the text getters.
 * Each bulk density box writes its kg/m3 twin through a textChanged handler. Choosing a plot,
 * clicking the scale check box or pressing the vertical graph button only emits signals for the
 * owner to handle. ClearResults empties all of it without emitting plotChosen.
 */
#include "main_window/views/CanopyView.h"

#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "common/Format.h"
#include "common/Numbers.h"
#include "common/ReportText.h"
#include "crown_run/PlotProfile.h"
#include "crown_run/ui/CanopyProfileChart.h"
#include "window_conventions/BoxGuards.h"
#include "window_conventions/Controls.h"

namespace kv {

using namespace controls;

namespace {
// lb/ft3 times this gives kg/m3: 0.1 lb/ft3 becomes 1.601848, shown by the twin as "1.6018".
constexpr double kKgPerCubicMetre = 16.01848281;  // per lb/ft3
// The frame's title until ShowPlot puts the plot number in; ClearResults restores it.
const char* const kPlotFrameCaption = "Calculated Plot XXX Crown Values";

QString Pattern(double value, const char* pattern) { return QString::fromStdString(FormatNumber(value, pattern)); }
double Leading(const QString& text) { return LeadingValue(text.toStdString()); }

// A height in whole feet, or "N/A" (none) and "N/C" (not computed).
QString HeightText(const ShownHeight& h, const char* pattern) {
    switch (h.state) {
    // N/A and N/C are written as text so that HeightOf can read the state back out of the box.
    case ShownHeight::State::NotApplicable: return "N/A";
    case ShownHeight::State::NotComputed: return "N/C";
    case ShownHeight::State::Height: break;
    }
    return Pattern(h.feet, pattern);
}

ShownHeight HeightOf(const QString& text) {
    if (text == "N/A") return ShownHeight::NotApplicable();
    if (text == "N/C") return ShownHeight::NotComputed();
    // Any other text is read as a height from its leading number.
    return {ShownHeight::State::Height, Leading(text)};
}

// The rows shared by the analysis-area and the plot frames.
struct CanopyRows {
    QLineEdit* standHeight;
    QLineEdit* baseHeight;
    QLineEdit* ceilingHeight;
    QLineEdit* bulkDensity;
    QLineEdit* bulkDensityMetric;
    QLineEdit* crowningFuel;
};

// The rows are stand, base, ceiling, bulk density (with its metric twin and unit in columns 2 and
// 3), then crowning fuel. Column 4 stretches so the boxes keep their width at the left.
void LayOutCanopyRows(QGroupBox* frame, const CanopyRows& rows) {
    auto* grid = new QGridLayout(frame);
    int row = 0;
    auto add = [&](const char* caption, QLineEdit* box) {
        grid->addWidget(Caption(caption), row, 0);
        grid->addWidget(box, row, 1);
        ++row;
    };
    add("Avg. Stand Height (ft)", rows.standHeight);
    add("Canopy Base Height (ft)", rows.baseHeight);
    add("Canopy Ceiling Height (ft)", rows.ceilingHeight);
    grid->addWidget(Caption("Canopy Bulk Denisty (lbs/ft3) "), row, 0);
    grid->addWidget(rows.bulkDensity, row, 1);
    grid->addWidget(rows.bulkDensityMetric, row, 2);
    grid->addWidget(Caption("(kg/m3)"), row, 3);
    ++row;
    add("Canopy Fuel Loading for Crowning (t/ac)", rows.crowningFuel);
    grid->setColumnStretch(4, 1);
}

// A bulk density box writes its kg/m3 twin on every change.
void ConnectMetricTwin(QLineEdit* density, QLineEdit* metric) {
    QObject::connect(density, &QLineEdit::textChanged, metric, [density, metric](const QString& text) {
        GuardBoxHandler(*density, [&] {
            // The twin shows the density's leading number times kKgPerCubicMetre, to at most four
            // decimals.
            metric->setText(Pattern(BoxLeadingValue(*density, text) * kKgPerCubicMetre, "###0.0###"));
        });
    });
}
}  // namespace

CanopyView::CanopyView(QWidget* parent) : QWidget(parent) {
    setObjectName("tabCanopyCharacteristics");

    auto* area = Frame("freAreaCanopy", "Calculated Analysis Area Canopy Values");
    txtStandHeight_ = Display("txtStandHeight");
    txtCanopyHeight_[0] = Display(ArrayName("txtCanopyHeight", 0));
    txtCanopyHeight_[1] = Display(ArrayName("txtCanopyHeight", 1));
    txtAreaCBD_ = Display("txtAreaCBD");
    txtAreaCBDMetric_ = Display("txtAreaCBDMetric");
    txtAvgCrownFuel_ = Display("txtAvgCrownFuel");
    // Base and ceiling heights are entries 0 and 1 of txtCanopyHeight_.
    LayOutCanopyRows(area, {txtStandHeight_, txtCanopyHeight_[0], txtCanopyHeight_[1], txtAreaCBD_,
                            txtAreaCBDMetric_, txtAvgCrownFuel_});
    txtbasal_ = Display("txtbasal");
    // txtbasal_ is not in any layout: it is parented to the frame and hidden, and only holds the
    // basal area text for BasalAreaText.
    txtbasal_->setParent(area);
    txtbasal_->hide();

    frePlotCRWN_ = Frame("frePlotCRWN", kPlotFrameCaption);
    txtPlotStandHeight_ = Display("txtPlotStandHeight");
    txtPlotCanopyBaseHeight_ = Display("txtPlotCanopyBaseHeight");
    txtPlotCanopyCeilingHeight_ = Display("txtPlotCanopyCeilingHeight");
    txtPlotCBD_ = Display("txtPlotCBD");
    txtPlotCBDMetric_ = Display("txtPlotCBDMetric");
    txtPlotAvgCrownFuel_ = Display("txtPlotAvgCrownFuel");
    LayOutCanopyRows(frePlotCRWN_, {txtPlotStandHeight_, txtPlotCanopyBaseHeight_, txtPlotCanopyCeilingHeight_,
                                    txtPlotCBD_, txtPlotCBDMetric_, txtPlotAvgCrownFuel_});

    auto* plotChoice = Frame("frePlotGraph", "View Graph for Plot");
    cboPlot_ = Combo("cboPlot", false, "Select Graph to View");
    chkMaxSiteCB_ = Check("chkMaxSiteCB", "Use Max. Bulk Density and Height ", false, "Set Y Axis to Max. Area Plot ");
    cmdVertGraph_ = Button("cmdVertGraph", "View Vertical Graph", "View this Graph Vertically");
    auto* choiceLayout = new QGridLayout(plotChoice);
    choiceLayout->addWidget(cboPlot_, 0, 0);
    choiceLayout->addWidget(cmdVertGraph_, 0, 1);
    choiceLayout->addWidget(chkMaxSiteCB_, 1, 0, 1, 2);

    gphGraph_ = Chart("gphGraph", QSize(300, 250));
    vseGraphCBD_ = Panel("vseGraphCBD", gphGraph_);

    auto* left = new QVBoxLayout;
    left->addWidget(area);
    left->addWidget(frePlotCRWN_);
    left->addWidget(plotChoice);
    left->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addWidget(vseGraphCBD_, 1);
    ConnectHandlers();
}

void CanopyView::ConnectHandlers() {
    ConnectMetricTwin(txtAreaCBD_, txtAreaCBDMetric_);
    ConnectMetricTwin(txtPlotCBD_, txtPlotCBDMetric_);
    // Whatever is written shows two decimals; "N/C" stays.
    connect(txtAvgCrownFuel_, &QLineEdit::textChanged, this, [this](const QString& text) {
        // N/C is no number, so it is left as it stands.
        if (text == "N/C") return;
        GuardBoxHandler(*txtAvgCrownFuel_, [&] {
            const QString shown = QString::fromStdString(FormatTwoDecimals(text.toStdString()));
            // Writing only when the text differs stops the handler re-entering itself once the
            // text is already in two-decimal form.
            if (shown != text) txtAvgCrownFuel_->setText(shown);
        });
    });
    connect(cboPlot_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // A cleared or emptied list (-1) emits nothing.
        if (index >= 0) emit plotChosen(index);
    });
    connect(chkMaxSiteCB_, &QCheckBox::clicked, this, &CanopyView::scaleChanged);
    connect(cmdVertGraph_, &QPushButton::clicked, this, &CanopyView::verticalGraphRequested);
}

// The stand height is rounded to whole feet as the outputs report prints
// it, so the page and the report show one figure.
void CanopyView::ShowArea(const CanopyValues& area, double basalArea) {
    txtStandHeight_->setText(Pattern(area.standHeight, "##0"));
    // Uses the same two-decimal form the textChanged handler enforces, so the handler leaves it
    // alone.
    txtAvgCrownFuel_->setText(QString::fromStdString(FormatTwoDecimals(area.crowningFuel)));
    txtCanopyHeight_[0]->setText(HeightText(area.baseHeight, "###"));
    txtCanopyHeight_[1]->setText(HeightText(area.ceilingHeight, "###"));
    // The textChanged handler writes the metric twin: 0.1000 shows "1.6018" there.
    txtAreaCBD_->setText(Pattern(area.bulkDensity, "###0.0000"));
    // The basal area, to one decimal, goes only into the hidden box.
    txtbasal_->setText(Pattern(basalArea, "###0.0"));
}

// The chosen text is written as given; ShownCeilingHeight later reads it back with HeightOf.
void CanopyView::ShowCeilingHeightByHand(const QString& chosen) { txtCanopyHeight_[1]->setText(chosen); }

void CanopyView::ShowPlotList(const std::vector<QString>& plotNums) {
    cboPlot_->clear();
    for (const QString& plot : plotNums) cboPlot_->addItem(plot);
    // Adding the first entry to the emptied list already makes it current, so plotChosen(0) is
    // emitted once. An empty list leaves the index at -1 and emits nothing.
    cboPlot_->setCurrentIndex(plotNums.empty() ? -1 : 0);
}

void CanopyView::ShowPlot(const PlotProfile& profile, const CanopyValues& plot) {
    DrawPlotCanopyProfile(*gphGraph_, profile, false);
    txtPlotStandHeight_->setText(Pattern(plot.standHeight, "##0"));
    // For plot "3", the title becomes "Calculated Plot 3 Canopy Values".
    frePlotCRWN_->setTitle("Calculated Plot " + QString::fromStdString(profile.plotNum) + " Canopy Values");
    txtPlotAvgCrownFuel_->setText(Pattern(plot.crowningFuel, "###0.00"));
    txtPlotCanopyBaseHeight_->setText(HeightText(plot.baseHeight, "##0"));
    txtPlotCanopyCeilingHeight_->setText(HeightText(plot.ceilingHeight, "##0"));
    // This also updates the plot's metric twin through its handler.
    txtPlotCBD_->setText(Pattern(plot.bulkDensity, "####0.0000"));
    // Repaints the panel that holds the redrawn chart.
    vseGraphCBD_->update();
}

void CanopyView::ClearResults() {
    for (QLineEdit* box : {txtStandHeight_, txtCanopyHeight_[0], txtCanopyHeight_[1], txtAreaCBD_, txtAvgCrownFuel_,
                           txtbasal_, txtPlotStandHeight_, txtPlotCanopyBaseHeight_, txtPlotCanopyCeilingHeight_,
                           txtPlotCBD_, txtPlotAvgCrownFuel_})
        box->clear();
    // The bulk density boxes' twins follow them; an empty box is no number.
    txtAreaCBDMetric_->clear();
    txtPlotCBDMetric_->clear();
    frePlotCRWN_->setTitle(kPlotFrameCaption);
    {
        // Signals are blocked only inside this block, so clearing the list emits neither
        // currentIndexChanged nor plotChosen.
        const QSignalBlocker quiet(cboPlot_);
        cboPlot_->clear();
    }
    ClearChart(gphGraph_);
}

// Reads the state back from the shown text: "N/A", "N/C" or a height.
ShownHeight CanopyView::ShownBaseHeight() const { return HeightOf(txtCanopyHeight_[0]->text()); }
ShownHeight CanopyView::ShownCeilingHeight() const { return HeightOf(txtCanopyHeight_[1]->text()); }
QString CanopyView::StandHeightText() const { return txtStandHeight_->text(); }
QString CanopyView::CeilingHeightText() const { return txtCanopyHeight_[1]->text(); }
QString CanopyView::BaseHeightText() const { return txtCanopyHeight_[0]->text(); }
QString CanopyView::CrowningFuelText() const { return txtAvgCrownFuel_->text(); }
QString CanopyView::AreaBulkDensityText() const { return txtAreaCBD_->text(); }
QString CanopyView::BasalAreaText() const { return txtbasal_->text(); }

// Returns -1 while the list is empty.
int CanopyView::ChosenPlotIndex() const { return cboPlot_->currentIndex(); }
QString CanopyView::ChosenPlot() const { return cboPlot_->currentText(); }
bool CanopyView::UseAreaMaximum() const { return chkMaxSiteCB_->isChecked(); }

}  // namespace kv
