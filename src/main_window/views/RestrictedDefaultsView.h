#pragma once
// The "Restricted Defaults" frame of the Assumptions page, shown in Super
// User Mode: the area's canopy bulk density as the crown fire takes it, the
// bulk density method, the what-if list of canopy base heights and the crown
// fire model.
#include <optional>
#include <vector>

#include <QGroupBox>
#include <QString>

#include "crown_run/CanopyResults.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace kv {

class CalcState;

// What the canopy values used are worked out from.
struct RestrictedDefaultValues {
    double areaDensity = 0;         // lb/ft3 as shown (4 decimals at most)
    bool maxDensityMethod = true;   // "Max Canopy Bulk Density"
    std::optional<double> layerDensity;  // the chosen what-if entry's, lb/ft3
    int layerPosition = -1;         // of the chosen entry; -1 none
};

class RestrictedDefaultsView : public QGroupBox {
    Q_OBJECT
public:
    explicit RestrictedDefaultsView(CalcState& calc, QWidget* parent = nullptr);

    // The density shown "###0.0###"; a new text works the values used out again.
    void ShowAreaDensity(double density);
    // The what-if list; its first entry is chosen, which marks the fire
    // calculation needed and works the values used out again. With no
    // entries the list holds "0", chosen only when `chooseZero`.
    void ShowWhatIfList(const std::vector<WhatIfEntry>& entries, bool chooseZero);
    // Chooses "Max Canopy Bulk Density" as a click does; nothing when it is
    // chosen already.
    void ChooseMaxDensityMethod();
    // No density and no what-if list, as before the first crown calculation.
    void ClearResults();

    RestrictedDefaultValues Read() const;
    QString AreaDensityText() const;
    QString CrownFireModel() const;

    // Start-up: the one crown fire model; the what-if list can be read, not chosen.
    void SetUpLists();

signals:
    // The density, the method or the what-if choice changed: the canopy
    // values used are to be worked out again.
    void canopyValuesChanged();

private:
    void MethodChosen();

    CalcState& calc_;
    QLineEdit* txtAvgCBD_ = nullptr;
    QRadioButton* optCBDMethod_ = nullptr;  // element 0, the only one
    QComboBox* cboCanopyBaseHeightPlay_ = nullptr;
    QComboBox* cboCrownFireMOdel_ = nullptr;
};

}  // namespace kv
