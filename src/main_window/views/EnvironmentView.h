#pragma once
// The "Environment" page: the fire behaviour environment and, beside it, the
// spotting and ignition inputs. Every edit marks the fire calculation needed;
// the midflame wind follows the 20-ft wind and its adjustment factor, and
// four inputs are copied into their spotting twins.
#include <optional>

#include <QString>
#include <QWidget>

#include "fire_run/FireEnvironment.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace kv {

class CalcState;

class EnvironmentView : public QWidget {
    Q_OBJECT
public:
    explicit EnvironmentView(CalcState& calc, QWidget* parent = nullptr);

    // How the boxes are read: as the fire behaviour run reads them (every
    // box of the environment frame holds a number or nothing, the 20-ft wind
    // and the foliar moisture a number; the spotting boxes give the number
    // their text begins with), or as a project keeps them (the values the
    // project stores as numbers must be whole numbers).
    enum class Reading { ForRun, ForProject };
    // Raise KavarinError naming the box that must hold a number and does not.
    FireEnvironment Environment(Reading reading = Reading::ForRun) const;
    SpottingInputs Spotting(Reading reading = Reading::ForRun) const;

    // The values shown as their plain text, each box's change handler
    // running as for any change. `Show` leaves the temperature as it is (a
    // project may keep none) and the midflame wind as its handler computes
    // it; `ShowSpotting` leaves "Calculate" as it is.
    void Show(const FireEnvironment& environment);
    void ShowSpotting(const SpottingInputs& spotting);
    // A new project's environment: the texts it starts with.
    void ShowNewProjectDefaults();
    void SetSpottingOn(bool on);
    // After a crown calculation: spotting off; the stand's mean DBH; the
    // weather of the fire environment in the spotting twins; the stand's
    // cover height ("N/C" when it has none) for the cover and the torching
    // trees alike.
    void ShowStandSpottingDefaults(double dbh, const std::optional<double>& coverHeight);
    // Canopy values entered by hand: spotting off, one torching tree of 5 in
    // and 10 ft in a 10 ft cover.
    void ShowFireOnlySpottingDefaults();
    // The midflame wind of the wind and factor shown, with a pattern of its own.
    void ShowMidflameWind(const char* pattern);
    // The analysis area's slope beside the fire's.
    void ShowAnalysisAreaSlope(const QString& slope);

    // What the assistants give back.
    void EnterReferenceMoisture(double percent);
    void EnterOneHourMoisture(double percent);
    void EnterTenHourMoisture(double percent);
    void EnterHundredHourMoisture(double percent);
    void EnterTemperature(double degrees);
    void EnterHerbMoisture(double percent);
    void EnterWoodyMoisture(double percent);
    void EnterWindAdjustment(double factor);
    void EnterSpotReferenceMoisture(double percent);
    void EnterSpotOneHourMoisture(double percent);

    // The inputs the assistants start from, as shown.
    QString ReferenceMoistureShown(bool forSpotting) const;
    double TwentyFootWindShown() const;
    QString SlopeShown() const;
    // The torching trees' species group as the list names it.
    QString SpotSpeciesShown() const;

signals:
    void referenceMoistureRequested(bool forSpotting);
    void oneHourMoistureRequested(bool forSpotting);
    void liveMoistureRequested(bool herb);
    void windAdjustmentRequested();
    // "Calculate" of the spotting frame was unticked: its results are not computed.
    void spottingSwitchedOff();

private:
    QWidget* BuildEnvironmentFrame();
    QWidget* BuildSpottingFrame();
    void OrderKeyboardPath();
    void Connect();
    void ComputeMidflameWind();
    void MarkFireNeeded();
    // Unticking "Calculate" from code is seen as a user's click is: the
    // spotting results show they are not computed.
    void SwitchSpottingOff();

    CalcState& calc_;

    QLineEdit* txt1HrFMReference_ = nullptr;
    QLineEdit* txt1HrFM_ = nullptr;
    QLineEdit* txt10hrFM_ = nullptr;
    QLineEdit* txt100hrFM_ = nullptr;
    QLineEdit* txtHerbFM_ = nullptr;
    QLineEdit* txtWoodyFM_ = nullptr;
    QLineEdit* txtWS_ = nullptr;
    QComboBox* cboWindReduce_ = nullptr;
    QLineEdit* txtMidFlameWind_ = nullptr;
    QLineEdit* txtTemp_ = nullptr;
    QComboBox* cboSlope1_ = nullptr;
    QLineEdit* txtAASlope_ = nullptr;
    QComboBox* cboMoistContent_ = nullptr;
    QPushButton* cmd1HrRefAsst_ = nullptr;
    QPushButton* cmd1HrAsst_ = nullptr;
    QPushButton* cmdHerbFMAssist_ = nullptr;
    QPushButton* cmdWoodFMAssist_ = nullptr;
    QPushButton* cmdWindAdjustAsst_ = nullptr;

    QCheckBox* chkCalcSpot_ = nullptr;
    QLineEdit* txt1HrFMSpotIgniteRef_ = nullptr;
    QLineEdit* txt1HrFMSpotIgnite_ = nullptr;
    QLineEdit* txtTempSpotIgnite_ = nullptr;
    QComboBox* cboShading_ = nullptr;
    QLineEdit* txtWSSpotIgnite_ = nullptr;
    QLineEdit* txtTreeHeightSpotIgnite_ = nullptr;
    QLineEdit* txtCoverHeightSpot_ = nullptr;
    QComboBox* cboCanopyDownWind_ = nullptr;
    QComboBox* cboSpeciesSpot_ = nullptr;
    QLineEdit* txtDBHSpot_ = nullptr;
    QLineEdit* txtTreesTorch_ = nullptr;
    QPushButton* cmd1HrRefAsstSpot_ = nullptr;
    QPushButton* cmd1HrAsstSpot_ = nullptr;
};

}  // namespace kv
