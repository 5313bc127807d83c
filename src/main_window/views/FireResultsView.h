#pragma once
// The "Fire Behavior Results" page: the surface fire, the resultant fire and
// the spotting results of a fire behaviour run, and the crown fire panel
// beside them, whose choices (crown fraction burned method, base height
// option, manual heights, bulk density used) steer the run and rerun it.
#include <optional>

#include <QString>
#include <QWidget>

#include "fire_run/FireRunRequest.h"
#include "fire_run/FireRunResult.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QKeyEvent;
class QRadioButton;

namespace kv {

struct BaseHeightChoice;
class CalcState;
struct ProgramState;
struct FireRunShown;

// What a fire-only project keeps of the crown fire panel: the list positions
// of the manual base height (0 is 1 ft) and ceiling height (0 is 2 ft), -1
// while none is chosen, and the bulk density typed (lb/ft3).
struct ManualCanopyShown {
    int baseHeightPosition = -1;
    double bulkDensity = 0;
    int ceilingHeightPosition = -1;
};

// The crown fire panel's choices, as the fire behaviour run takes them.
struct CrownFireChoices {
    CrownFractionMethod method = CrownFractionMethod::Linear;
    bool adjustedBaseHeight = true;  // optCalcCBH
    bool overrideBaseHeight = false;  // optOverRideCBH
    // The manual heights chosen; none while a list is empty.
    std::optional<double> manualBaseHeight;
    std::optional<double> manualCeilingHeight;
    CanopyHeight baseHeightUsed;  // none while "N/C"; "N/A" reads 0
    double bulkDensityUsed = 0;   // lb/ft3
    // The critical surface intensity shown by the last run (0 when none).
    double previousCriticalIntensity = 0;
};

class FireResultsView : public QWidget {
    Q_OBJECT
public:
    // `program` tells whether the window is in fire-only mode.
    FireResultsView(CalcState& calc, const ProgramState& program, QWidget* parent = nullptr);

    CrownFireChoices Choices() const;
    CrownFractionMethod Method() const;
    // Choosing a method from code reruns the fire behaviour as a user's choice does.
    void SetMethod(CrownFractionMethod method);

    // A run's figures in their boxes' patterns and colours; in fire-only mode
    // the canopy options the run put in use. Boxes a run leaves keep their text.
    void Show(const FireRunResult& result);
    // The applied fuel model's name at the head of the page.
    void ShowAppliedFuelModel(const QString& caption);
    // Spotting not computed: the three spotting results show "N/C".
    void ShowSpottingNotComputed();
    // No run's figures (no model is applied); the canopy values used stay.
    void ClearFigures();
    // No run's figures and no canopy values used, as before the first run.
    void ClearResults();
    // The adjusted base height in force, as an opened project starts.
    void UseAdjustedBaseHeight();
    // The threshold bulk density shown; none while "N/C".
    std::optional<double> ThresholdBulkDensityShown() const;
    // The critical density table's choice for the bulk density used, as the
    // table shows it (lb/ft3 with four decimals).
    void EnterBulkDensityUsed(double lbsPerCubicFoot);

    // The run last shown on the page (its surface, crown fire and spotting
    // figures); none before the first run.
    const std::optional<FireRunResult>& LastShown() const { return shown_; }
    // What the run log takes from the page: the texts as shown.
    void FillShownRun(FireRunShown& shown) const;

    // ---- The crown calculation's side of the panel (FireResultsCrownSide.cpp) ----
    // The canopy bulk density (lb/ft3) and base height (ft) used, as the
    // restricted defaults work them out.
    void ShowCanopyUsed(double bulkDensity, double baseHeight);
    // The bulk density used right after a crown calculation's canopy values.
    void ShowBulkDensityUsed(double bulkDensity);
    // The override heights, the base height used and the choice between the
    // adjusted and the override height after a crown calculation.
    void ShowBaseHeightChoice(const BaseHeightChoice& choice);
    // Fire-only mode: the base and ceiling heights chosen from lists (1 to
    // 199 ft, 2 to 200 ft) at the stored positions (-99: the first ones;
    // a negative ceiling position: none), the density used typed by hand
    // (-99: 0), no adjusted height. Raises when a stored position is not in its list.
    void ShowFireOnlyMode(int16_t baseHeightPosition, double bulkDensity, int16_t ceilingHeightPosition);
    // Tree-list mode: the adjusted height chosen, the density used locked.
    void ShowTreeListMode();
    // The canopy values are to be entered by hand: no crowning index yet.
    void ShowCrowningIndexNotComputed();

    // ---- The analysis-area settings' side of the panel ----
    ManualCanopyShown ManualCanopy() const;
    // Tree-list mode: the override base height a project keeps, in the box
    // of its list (the next crown calculation offers it again).
    void ShowStoredOverrideBaseHeight(int16_t feet);

signals:
    // A choice of the panel asks for the fire behaviour to be run at once.
    void rerunRequested();
    // The base height option changed: the canopy height message may apply.
    void heightMessageRequested();
    // The critical density button of the panel.
    void criticalDensityTableRequested();
    // The ceiling height chosen by hand in fire-only mode (whole feet, as its list shows it).
    void manualCeilingChosen(const QString& height);
    // Tree-list mode: the override base height the user chose from its list (ft).
    void overrideBaseHeightChosen(double feet);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    QWidget* BuildSurfaceFrame();
    QWidget* BuildResultantFrame();
    QWidget* BuildSpottingFrame();
    QWidget* BuildCanopyFrame();
    void Connect();

    // Handlers of the crown fire panel.
    void BaseHeightChosen();
    void CeilingHeightChosen();
    void BulkDensityUsedChanged();
    bool BulkDensityKey(QKeyEvent* key);
    // Handlers of result boxes that others write too.
    void CrownFractionChanged();
    void Reformat(QLineEdit* box, const QString& text);

    void ShowSurfaceFire(const SurfaceFireFigures& s);
    void ShowCrownFire(const CrownFireFigures& c);
    void ShowFireTypeColours(const CrownFireFigures& c);
    void ShowRatioColours(const CrownFireFigures& c);
    void ShowSpotting(const SpottingFigures& s);
    void ShowFireOnlyCanopy(const FireOnlyCanopyChoice& choice);
    void ShowMark(QLabel* label, CompareMark mark);

    CalcState& calc_;
    const ProgramState& program_;
    bool reformatting_ = false;
    std::optional<FireRunResult> shown_;

    // Surface fire.
    QLabel* lblModelSelected1_ = nullptr;
    QLineEdit* txtROS_ = nullptr;
    QLineEdit* txtFLI0_ = nullptr;
    QLineEdit* txtFlameLen0_ = nullptr;
    QLineEdit* txtWSMet_ = nullptr;
    QLineEdit* txtHPUA_ = nullptr;     // shown in Super User Mode only
    QLineEdit* txtROSSA_ = nullptr;    // shown in Super User Mode only
    QLineEdit* txtROSInit_ = nullptr;  // shown in Super User Mode only
    // Resultant fire.
    QLineEdit* txtFireType_ = nullptr;
    QLineEdit* txtFireROS_ = nullptr;
    QLineEdit* txtCanopyFireFlameLen_ = nullptr;
    QLineEdit* txtCanopyFLI_ = nullptr;  // shown in Super User Mode only
    QLineEdit* txtFirePower_ = nullptr;
    QLineEdit* txtWindPower_ = nullptr;
    // Spotting.
    QLineEdit* txtSpotDistSurf_ = nullptr;
    QLineEdit* txtSpotDistTrees_ = nullptr;
    QLineEdit* txtProbIgnite_ = nullptr;
    // Canopy fire.
    QComboBox* cboCFBMethod_ = nullptr;
    QLineEdit* txtCrownFractBurnt_ = nullptr;
    QLineEdit* txtFlameLen1_ = nullptr;
    QLineEdit* txtFLI1_ = nullptr;
    QLineEdit* txtCriticalFlameLen_ = nullptr;
    QLineEdit* txtCriticalFLI_ = nullptr;
    QLabel* lblFl_ = nullptr;
    QLabel* lblFli_ = nullptr;
    QLabel* lblROS_ = nullptr;
    QLineEdit* txtCrownROS_ = nullptr;
    QLineEdit* txtRateOfActiveCrowning_ = nullptr;
    QLineEdit* txtMaxROS_ = nullptr;
    QRadioButton* optCalcCBH_ = nullptr;
    QRadioButton* optOverRideCBH_ = nullptr;
    QLabel* lblManCBH_ = nullptr;
    QLineEdit* txtCBHUsed_ = nullptr;
    QComboBox* cboCBHPlay_ = nullptr;
    QLabel* lblManualCCH_ = nullptr;
    QComboBox* cboCCHPlay_ = nullptr;
    QLabel* lblCBD_ = nullptr;
    QLineEdit* txtCBDUsed_ = nullptr;
    QPushButton* cmdCCBD1_ = nullptr;
    QLabel* lblCBDkgFB_ = nullptr;
    QLineEdit* txtCritCBD_ = nullptr;
    QLineEdit* txtTCBDmetric_ = nullptr;
    QLineEdit* txtCritCBH_ = nullptr;
    QLineEdit* txtTorchingIndex_ = nullptr;
    QLineEdit* txtCrowingIndex_ = nullptr;
    QLineEdit* txtTransRatio_ = nullptr;
    QLineEdit* txtActRatio_ = nullptr;
};

}  // namespace kv
