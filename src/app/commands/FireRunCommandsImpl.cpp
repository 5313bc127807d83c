#include "app/commands/FireRunCommandsImpl.h"

#include <QComboBox>
#include <QRadioButton>

#include "app/commands/FireRunRequestReading.h"
#include "app/commands/ShownFireRun.h"
#include "common/KavarinError.h"
#include "fire_run/EnvironmentRangeChecks.h"
#include "fire_run/FireBehaviorRun.h"
#include "fire_run/FireRunState.h"
#include "fire_run/FireSizeUpdate.h"
#include "fire_run/ui/frmFBRuns.h"
#include "main_window/CalcState.h"
#include "main_window/KvTabWidget.h"
#include "main_window/ProgramState.h"
#include "main_window/commands/ProjectCommands.h"
#include "main_window/frmKV2.h"
#include "main_window/views/FireEffectsView.h"
#include "main_window/views/FireResultTexts.h"
#include "main_window/views/FireResultsView.h"
#include "main_window/views/RestrictedDefaultsView.h"
#include "project/ProgramFolder.h"
#include "window_conventions/DialogPrompts.h"
#include "window_conventions/StatusLine.h"
#include "window_conventions/UserDialogs.h"

namespace kv {

namespace {

constexpr int kFireBehaviorAssessmentTab = 2;  // of tabMain
constexpr int kEnvironmentTab = 2;             // of tabCrownFire

// A run refused, whatever refused it, leaves the results shown as they
// were, but no longer current: the fire calculation is needed and the fire
// reports and the log wait for a run that completes.
void RefuseRun(frmKV2& window) { window.SetFireCalcState(CalcState::kCalculationNeeded); }

// No failure may leave a command handler; a run that fails is refused.
template <class Work>
void ReportingFailures(frmKV2& window, const QString& what, Work work) {
    try {
        work();
        return;
    } catch (const KavarinError& error) {
        RefuseRun(window);
        ShowMessage(&window, what + ":\r" + QString::fromStdString(error.Description()), MessageIcon::Critical);
    } catch (const std::exception& error) {
        RefuseRun(window);
        ShowMessage(&window, what + ":\r" + QString::fromUtf8(error.what()), MessageIcon::Critical);
    }
}

}  // namespace

QString FireRunCommandsImpl::RangeErrors() const {
    return QString::fromStdString(
        EnvironmentRangeErrors(FireEnvironmentShown(window_), SpottingInputsShown(window_)));
}

void FireRunCommandsImpl::CalculateFireCommand() {
    ReportingFailures(window_, "The fire behavior could not be calculated", [this] {
        window_.EnvironmentErrors = RangeErrors();
        if (window_.EnvironmentErrors.isEmpty()) {
            Run();
            return;
        }
        RefuseRun(window_);
        window_.tabMain->setCurrentIndex(kFireBehaviorAssessmentTab);
        ShowMessage(&window_, "Please correct the following environment values: \r\r" + window_.EnvironmentErrors,
                    MessageIcon::Exclamation, MessageButtons::Ok, kDefaultMessageTitle);
        window_.tabCrownFire->setCurrentIndex(kEnvironmentTab);
    });
}

// The panel's choices run at once without the command's message; a value
// out of range would be run as it stands, so the run waits for the command.
void FireRunCommandsImpl::RerunFireBehavior() {
    ReportingFailures(window_, "The fire behavior could not be calculated", [this] {
        if (RangeErrors().isEmpty()) Run();
        else RefuseRun(window_);
    });
}

void FireRunCommandsImpl::Run() {
    DialogPrompts prompts(&window_, MessageIcon::None, MessageIcon::None);
    FireRunState& state = LastFireRun();
    Show(CalculateFireBehavior(FireRunRequestShown(window_, state.LastCrownFractionBurned), prompts));
}

void FireRunCommandsImpl::Show(const FireRunResult& result) {
    FireRunState& state = LastFireRun();
    state.CrownFireSpread = result.crownFireSpread;
    if (result.surfaceFireSpread) state.SurfaceFireSpread = result.surfaceFireSpread;
    state.LastCrownFractionBurned = result.lastCrownFractionBurned;

    if (result.completed) {
        // In fire-only mode the run puts the maximum density method in use
        // (chosen already, it leaves the density typed by hand as it is);
        // the canopy values the run used are shown after it.
        if (result.fireOnlyCanopy) window_.RestrictedDefaults().ChooseMaxDensityMethod();
        window_.FireResults().Show(result);
        window_.FireEffects().Show(result);
    }
    for (const StatusMessage& message : result.status)
        ShowStatus(static_cast<int16_t>(message.kind), QString::fromStdString(message.text));
    for (const std::string& notice : result.notices) ShowMessage(&window_, QString::fromStdString(notice));
    if (result.failure) ShowStatus(status::Error, QString::fromStdString(*result.failure));
    if (result.completed) window_.SetFireCalcState(CalcState::kResultsCurrent);
    else RefuseRun(window_);
    window_.update();
}

// Without a run to size or a model to size it with, the size stays as it was.
void FireRunCommandsImpl::UpdateFireSizeForHours() {
    const std::optional<FireRunResult>& last = window_.FireResults().LastShown();
    if (!last) return;
    FireSizeInputs inputs;
    try {
        inputs.environment = FireEnvironmentShown(window_);
        inputs.fuelModel = AppliedFuelModel(window_);
    } catch (const KavarinError&) {
        return;
    }
    inputs.hours = window_.FireEffects().Hours();
    inputs.fireRate = last->crown.fireRateOfSpread;
    inputs.activeCrownFire = IsActiveCrownFire(last->crown.fireType);
    FireRunState& state = LastFireRun();
    if (const std::optional<double> acres =
            kv::UpdateFireSizeForHours(inputs, state.SurfaceFireSpread, state.CrownFireSpread))
        window_.FireEffects().ShowFireSize(*acres, QString::fromStdString(RateUsedText(last->crown.fireRateOfSpread)));
}

void FireRunCommandsImpl::ShowRunLogSettings() {
    frmFBRuns dialog(window_.State().RunLog, ProgramFolder(),
                     [this](const QString& path) { return project_.ConfirmReplaceFile(path); }, &window_);
    Dialogs().RunModal(dialog);
}

bool FireRunCommandsImpl::LogFireBehaviorRun() { return LogShownFireRun(window_); }

}  // namespace kv
