// The "Quick Results" page: the statistics charts of the crown calculation.
#include <QChart>
#include <QChartView>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "main_window/Controls.h"
#include "main_window/KvTabWidget.h"
#include "main_window/frmKV2.h"

namespace kv {

using namespace controls;

// Five charts of 200 by 150 are made. Charts 3 and 4 share the Summary tab, and charts 0 to 2 each
// get a tab of their own below.
QWidget* frmKV2::BuildQuickResultsPage() {
    for (int i = 0; i < 5; ++i) chtStat[i] = Chart(ArrayName("chtStat", i), QSize(200, 150));

    auto* summary = new QWidget;
    summary->setObjectName("tabStatsSummary");
    // lblBURpt starts with no text. It is word-wrapped, aligned top-left and at least 220 wide, so
    // it reads as a column beside the two summary charts.
    lblBURpt = Caption(QString(), "lblBURpt");
    lblBURpt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblBURpt->setWordWrap(true);
    lblBURpt->setMinimumWidth(220);
    auto* summaryGrid = new QGridLayout(summary);
    summaryGrid->addWidget(chtStat[3], 0, 0);
    summaryGrid->addWidget(chtStat[4], 0, 1);
    summaryGrid->addWidget(lblBURpt, 0, 2);
    // The stretches 2:2:1 give each chart two fifths of the spare width and the label one fifth.
    summaryGrid->setColumnStretch(0, 2);
    summaryGrid->setColumnStretch(1, 2);
    summaryGrid->setColumnStretch(2, 1);

    // Each of the three statistics charts sits in a panel of its own.
    auto panelFor = [this](int i) {
        // Stores the panel in eleStat[i] and also returns it, so the tab and the member array hold
        // the same widget.
        return eleStat[i] = Panel(ArrayName("eleStat", i), chtStat[i]);
    };

    tabStats = new KvTabWidget;
    tabStats->setObjectName("tabStats");
    tabStats->addTab(summary, "Summary");
    // The tab order differs from the chart order: Percent Error is chart 1, Standard Error chart
    // 2, Standard Deviation chart 0.
    tabStats->addTab(panelFor(1), "Percent Error");
    tabStats->addTab(panelFor(2), " Standard Error");
    tabStats->addTab(panelFor(0), " Standard Deviation");

    vseStat = Panel("vseStat", tabStats);

    auto* page = new QWidget;
    page->setObjectName("pageQuickResults");
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(vseStat);
    return page;
}

}  // namespace kv
