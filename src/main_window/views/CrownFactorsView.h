#pragma once
// The "Assumptions" tab of the Inputs page: the crown factors that the crown
// calculation reads (canopy and structural stage adjustments, running-mean
// windows, crowning share, critical bulk density, 10-hour depth assumptions,
// merchantable tip), the tree class scenario in use, and the weighting
// factors of the fuel model suggestion. Every change of a factor marks the
// crown calculation needed. The restricted defaults of Super User Mode are a
// view of their own that this tab hosts.
#include <vector>

#include <QWidget>

#include "import/ScenarioLookup.h"
#include "project/AreaSettings.h"
#include "surface_fire/FuelModelSuggestion.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace kv {

class CalcState;

class CrownFactorsView : public QWidget {
    Q_OBJECT
public:
    explicit CrownFactorsView(CalcState& calc, QWidget* parent = nullptr);

    // The factors as the crown calculation reads them. Raises, naming the
    // box, when a factor that must be a number is not one.
    CrownFactors Read() const;
    void Show(const CrownFactors& factors);
    // Single factors, for the readers that need only these.
    double CbdAdjustment() const;  // raises, naming the box, when it holds no number
    double CbhAdjustment() const;
    // The two adjustment factors as their boxes show them (the results keep the text).
    QString CbdAdjustmentText() const;
    QString CbhAdjustmentText() const;
    int Activity() const;            // position in ActivityNames(); -1 none
    int PredominantSpecies() const;  // position in PredominantSpeciesNames(); -1 none
    int RunningMean() const;         // ft
    int RunningMeanCBD() const;      // ft
    int MinimumTopDIB() const;       // in.
    // The critical bulk density as the box shows it (the run log keeps the shown text).
    QString CriticalBulkDensityText() const;
    // The critical bulk density chosen in the critical bulk density table.
    void ShowCriticalBulkDensity(double lbPerCubicFoot);

    // The fixed lists and their first choices (start-up): the 10-hour depth
    // assumptions, the stage factors, the canopy adjustments (1.000 chosen),
    // the windows, the crowning share and the tips.
    void FillFixedLists();
    // The primary fire carriers; Super User Mode offers grass and brush too.
    void FillFireCarriers(bool superUserMode);

    // "Reset Factors to Defaults".
    void Reset();

    // The fuel model suggestion's weights, numbers read from the start of the
    // boxes' texts, and the primary fire carrier whose models it scores
    // (1 grass, 2 brush, 3 timber litter, 4 slash).
    SuggestionWeights ReadWeights() const;
    int PrimaryFireCarrier() const;

    // ---- The tree class scenario list ----
    // Fills the list with "NONE", `sets` and `text` (-99) when it names none
    // of them, and shows `text` ("NONE" when empty). No choice of the user.
    void ShowScenarioList(const std::vector<ScenarioEntry>& sets, const QString& text);
    // The first entry of exactly that text, else the last (no choice of the user).
    void SelectScenarioByText(const QString& text);
    void SelectScenarioAt(int position);
    ScenarioChoice SelectedScenario() const;
    int ScenarioCount() const;

    // Places the frame of the restricted defaults under the weighting factors.
    void HostRestrictedDefaults(QWidget* frame);
    // The canopy adjustment factors can be changed (tree-list mode).
    void EnableCanopyAdjustments(bool enabled);

signals:
    // A user's choice in the scenario list.
    void scenarioChosen();
    void scenarioManagerRequested();
    // Every change of the scenario list's entry or text, by code or by the user.
    void scenarioSelectionChanged(const ScenarioChoice& choice);
    void criticalDensityTableRequested();
    // Reset puts the equation set back to "Intermountain".
    void equationSetReset();
    // After every change of a weight: whether they add up to 1.
    void suggestionWeightsChanged(bool totalIsOne);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildFactorsFrame();
    QWidget* BuildScenarioFrame();
    QWidget* BuildWeightsFrame();
    void ConnectHandlers();
    void CriticalDensityChanged();
    void ShowCriticalDensityInMetric();
    void WeightsChanged();

    CalcState& calc_;
    QGroupBox* Frecanopyfactors_ = nullptr;
    QComboBox* cboCBDAdjust_ = nullptr;
    QComboBox* cboCBHAdjust_ = nullptr;
    QComboBox* cboBioAdjust_[4] = {};  // 1 to 3
    QComboBox* cboRunMeanCBD_ = nullptr;
    QComboBox* cboRunMean_ = nullptr;
    QComboBox* cboCrownProp_ = nullptr;
    QLineEdit* txtCBD_ = nullptr;
    QLabel* lblCBDkg3m_ = nullptr;
    QPushButton* cmdCCBD_ = nullptr;
    QComboBox* cboPreDomSpecies_ = nullptr;
    QComboBox* cboActivity_ = nullptr;
    QComboBox* cboTip_ = nullptr;
    QPushButton* cmdReset_ = nullptr;
    QComboBox* cboTreeClassSelected_ = nullptr;
    QPushButton* cmdTreeClasses_ = nullptr;
    QLineEdit* txtWFSmall_ = nullptr;
    QLineEdit* txtWF1Hour_ = nullptr;
    QLineEdit* txtWFDepth_ = nullptr;
    QLabel* lblWeightTotal_ = nullptr;
    QComboBox* cboFireCarry_ = nullptr;
    QVBoxLayout* rightColumn_ = nullptr;
};

}  // namespace kv
