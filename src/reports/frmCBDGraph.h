#pragma once
// The plot bulk density window: one plot's canopy profile chart, large.
#include <QDialog>

class QChartView;

namespace kv {

class frmCBDGraph : public QDialog {
    Q_OBJECT
public:
    explicit frmCBDGraph(QWidget* parent = nullptr);

    // The chart the plot's profile is drawn on.
    QChartView* gphGraph() const { return gphGraph_; }
    // The title names the plot drawn.
    void ShowPlotName(const QString& plotNum);

    // Flashes "Close", then closes the window.
    void cmdClose_Click();

private:
    QChartView* gphGraph_ = nullptr;
};

}  // namespace kv
