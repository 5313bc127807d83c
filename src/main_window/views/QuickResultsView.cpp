/*
 * Builds the Quick Results page: five chart views, three of them wrapped in panels on tabs of
 * their own and two beside the summary label on the Summary tab, all in one tab widget inside an
 * outer panel. ShowStatistics draws all five charts from one area's output and then sizes the
 * three statistics charts to the window's width. ClearResults empties the charts and the label and
 * falls back to the summary page alone. OfferStatisticsPages and ShowSummaryPageOnly switch the
 * tabs after Summary on or off, and a tab switch is passed on as statisticsPageSwitching with only
 * the new page.
 */
#include "main_window/views/QuickResultsView.h"

#include <QChart>
#include <QChartView>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLegend>
#include <QVBoxLayout>

#include "crown_run/ui/StatisticsCharts.h"
#include "main_window/KvTabWidget.h"
#include "window_conventions/Controls.h"

namespace kv {

using namespace controls;

namespace {
// The Summary tab is added first, so it is tab 0.
constexpr int kSummaryPage = 0;
}

QuickResultsView::QuickResultsView(QWidget* parent) : QWidget(parent) {
    setObjectName("pageQuickResults");
    // Charts 0 to 2 are the statistics charts on their own tabs; charts 3 and 4 sit on the summary
    // tab.
    for (int i = 0; i < 5; ++i) chtStat_[i] = Chart(ArrayName("chtStat", i), QSize(200, 150));

    auto* summary = new QWidget;
    summary->setObjectName("tabStatsSummary");
    lblBURpt_ = Caption(QString(), "lblBURpt");
    lblBURpt_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblBURpt_->setFont(QFont("Arial"));
    lblBURpt_->setMinimumWidth(220);
    auto* summaryGrid = new QGridLayout(summary);
    summaryGrid->addWidget(chtStat_[3], 0, 0);
    summaryGrid->addWidget(chtStat_[4], 0, 1);
    summaryGrid->addWidget(lblBURpt_, 0, 2);
    // Stretches 2:2:1 give each chart twice the summary label's share of any spare width.
    summaryGrid->setColumnStretch(0, 2);
    summaryGrid->setColumnStretch(1, 2);
    summaryGrid->setColumnStretch(2, 1);

    // Each of the three statistics charts sits in a panel of its own.
    auto panelFor = [this](int i) { return eleStat_[i] = Panel(ArrayName("eleStat", i), chtStat_[i]); };

    tabStats_ = new KvTabWidget;
    tabStats_->setObjectName("tabStats");
    tabStats_->addTab(summary, "Summary");
    // Tab order is not chart order: tab 1 holds chart 1, tab 2 chart 2 and tab 3 chart 0.
    tabStats_->addTab(panelFor(1), "Percent Error");
    tabStats_->addTab(panelFor(2), " Standard Error");
    tabStats_->addTab(panelFor(0), " Standard Deviation");
    connect(tabStats_, &KvTabWidget::switching, this,
            [this](int, int newPage, bool*) { emit statisticsPageSwitching(newPage); });

    vseStat_ = Panel("vseStat", tabStats_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(vseStat_);
}

void QuickResultsView::ShowStatistics(const BoundaryUnitOutput& area) {
    DrawStatisticChart(*chtStat_[0], StatisticChart::StandardDeviation, area);
    DrawStatisticChart(*chtStat_[1], StatisticChart::PercentError, area);
    DrawStatisticChart(*chtStat_[2], StatisticChart::StandardError, area);
    DrawLoadingCompositionChart(*chtStat_[3], area);
    DrawCanopySurfaceSharesChart(*chtStat_[4], area);
    // 15 × width over 12000 means a window wider than 800 pixels: at 800 the product is exactly
    // 12000, which is narrow; at 801 it is wide.
    LayOutCharts(window()->width() * 15 > 12000);
}

void QuickResultsView::ShowSummary(const QString& text) {
    lblBURpt_->setText(text);
    // repaint draws the new text at once rather than at the event loop's next paint.
    lblBURpt_->repaint();
}

void QuickResultsView::ClearResults() {
    for (QChartView* chart : chtStat_) ClearChart(chart);
    lblBURpt_->clear();
    ShowSummaryPageOnly();
}

void QuickResultsView::OfferStatisticsPages(bool severalPlots) {
    // Tabs 1 to 3 are the three statistics pages; the outer panel is made visible either way.
    for (int page = 1; page <= 3; ++page) tabStats_->setTabEnabled(page, severalPlots);
    vseStat_->setVisible(true);
}

void QuickResultsView::ShowSummaryPageOnly() {
    // Every tab after Summary is disabled before Summary is brought to the front.
    for (int page = 1; page < tabStats_->count(); ++page) tabStats_->setTabEnabled(page, false);
    tabStats_->setCurrentIndex(kSummaryPage);
}

bool QuickResultsView::OnSummaryPage() const { return tabStats_->currentIndex() == kSummaryPage; }

void QuickResultsView::LayOutCharts(bool wide) {
    for (int i = 0; i <= 2; ++i) {
        QChart* chart = chtStat_[i]->chart();
        // Only charts 0 to 2 change; the two summary charts keep their margins and legends.
        chart->setMargins(wide ? QMargins(20, 20, 20, 20) : QMargins(4, 4, 4, 4));
        chart->legend()->setVisible(wide);
        eleStat_[i]->update();
    }
}

}  // namespace kv
