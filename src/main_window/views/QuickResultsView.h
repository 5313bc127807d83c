#pragma once
// The "Quick Results" page: the statistics charts of the last crown
// calculation on the tabs "Summary", "Percent Error", " Standard Error" and
// " Standard Deviation", with the area summary text beside the summary charts.
#include <array>

#include <QString>
#include <QWidget>

class QChartView;
class QFrame;
class QLabel;

namespace kv {

class BoundaryUnitOutput;
class KvTabWidget;

class QuickResultsView : public QWidget {
    Q_OBJECT
public:
    explicit QuickResultsView(QWidget* parent = nullptr);

    // The five charts of the area's statistics and loads.
    void ShowStatistics(const BoundaryUnitOutput& area);
    // The area averages, one line a line feed.
    void ShowSummary(const QString& text);
    // No charts and no summary, as before the first crown calculation.
    void ClearResults();
    // The statistics pages are offered only for an area of several plots;
    // the page's panel is shown.
    void OfferStatisticsPages(bool severalPlots);
    // As a new window starts: the summary page in front, the others not offered.
    void ShowSummaryPageOnly();
    bool OnSummaryPage() const;
    // Narrow windows give the statistics charts' plotting areas the room of
    // their margins and legends.
    void LayOutCharts(bool wide);

signals:
    // The user is switching the statistics pages (to `newPage`).
    void statisticsPageSwitching(int newPage);

private:
    std::array<QChartView*, 5> chtStat_{};
    std::array<QFrame*, 3> eleStat_{};
    KvTabWidget* tabStats_ = nullptr;
    QFrame* vseStat_ = nullptr;
    QLabel* lblBURpt_ = nullptr;
};

}  // namespace kv
