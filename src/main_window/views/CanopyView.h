#pragma once
// "Canopy Characteristics": the canopy values of the analysis area and of
// the plot chosen, with that plot's canopy profile chart.
#include <vector>

#include <QString>
#include <QWidget>

#include "crown_run/CanopyResults.h"

class QChartView;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace kv {

struct PlotProfile;

class CanopyView : public QWidget {
    Q_OBJECT
public:
    explicit CanopyView(QWidget* parent = nullptr);

    // The area's values; the basal area goes to the hidden box the reports read.
    void ShowArea(const CanopyValues& area, double basalArea);
    // Fire-only mode: the ceiling height chosen by hand, as its list shows
    // it (empty while none is chosen).
    void ShowCeilingHeightByHand(const QString& chosen);
    // The plot list in plot order; its first entry is chosen (plotChosen).
    void ShowPlotList(const std::vector<QString>& plotNums);
    // The plot's profile on the chart and its values in the plot frame.
    void ShowPlot(const PlotProfile& profile, const CanopyValues& plot);
    // Every value, the plot list and the chart empty, as before the first
    // crown calculation.
    void ClearResults();

    // As shown: "N/A" and "N/C" for no height and a height not computed.
    ShownHeight ShownBaseHeight() const;
    ShownHeight ShownCeilingHeight() const;
    // The texts a run log and the reports copy.
    QString StandHeightText() const;
    QString CeilingHeightText() const;
    QString BaseHeightText() const;
    QString CrowningFuelText() const;
    QString AreaBulkDensityText() const;
    QString BasalAreaText() const;

    // The plot chosen: its list position (-1 none) and identifier.
    int ChosenPlotIndex() const;
    QString ChosenPlot() const;
    // "Use Max. Bulk Density and Height ": scale every plot for the area.
    bool UseAreaMaximum() const;

signals:
    void plotChosen(int index);
    void scaleChanged();
    void verticalGraphRequested();

private:
    void ConnectHandlers();

    QLineEdit* txtStandHeight_ = nullptr;
    QLineEdit* txtCanopyHeight_[2] = {};
    QLineEdit* txtAreaCBD_ = nullptr;
    QLineEdit* txtAreaCBDMetric_ = nullptr;
    QLineEdit* txtAvgCrownFuel_ = nullptr;
    QLineEdit* txtbasal_ = nullptr;
    QGroupBox* frePlotCRWN_ = nullptr;
    QLineEdit* txtPlotStandHeight_ = nullptr;
    QLineEdit* txtPlotCanopyBaseHeight_ = nullptr;
    QLineEdit* txtPlotCanopyCeilingHeight_ = nullptr;
    QLineEdit* txtPlotCBD_ = nullptr;
    QLineEdit* txtPlotCBDMetric_ = nullptr;
    QLineEdit* txtPlotAvgCrownFuel_ = nullptr;
    QChartView* gphGraph_ = nullptr;
    QFrame* vseGraphCBD_ = nullptr;
    QComboBox* cboPlot_ = nullptr;
    QCheckBox* chkMaxSiteCB_ = nullptr;
    QPushButton* cmdVertGraph_ = nullptr;
};

}  // namespace kv
