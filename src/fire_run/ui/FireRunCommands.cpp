/*
 * Carries out the main window's fire commands: the range-checked calculate command, the unchecked
 * rerun and the run log dialog. CalculateFireCommand keeps the range errors on the window, then
 * either calls RunFireBehavior or shows the errors. RunFireBehavior builds the request from the
 * window, calculates and shows the result. ReportingFailures turns a KavarinError or
 * std::exception into a critical message box.
 */
#include "fire_run/ui/FireRunCommands.h"


#include "app/services/FileHelpers.h"
#include "app/services/ProgramFolder.h"
#include "app/services/StatusLine.h"
#include "app/services/UserDialogs.h"
#include "common/KavarinError.h"
#include "fire_run/FireBehaviorRun.h"
#include "fire_run/ui/EnvironmentRangeChecks.h"
#include "fire_run/ui/ShowFireRunResult.h"
#include "fire_run/ui/ShownFireRun.h"
#include "fire_run/ui/WindowFireRunInput.h"
#include "app/services/DialogPrompts.h"
#include "fire_run/ui/frmFBRuns.h"
#include "main_window/KvTabWidget.h"
#include "main_window/ProgramState.h"
#include "main_window/frmKV2.h"

namespace kv {

namespace {

// Index within tabMain; kEnvironmentTab indexes tabCrownFire, a different tab widget, and the
// equal values are unrelated.
constexpr int kFireBehaviorAssessmentTab = 2;  // of tabMain
constexpr int kEnvironmentTab = 2;             // of tabCrownFire

// No failure may leave a command handler.
template <class Work>
void ReportingFailures(frmKV2& window, const QString& what, Work work) {
    // Exceptions of other types are not caught here.
    try {
        work();
    } catch (const KavarinError& error) {
        ShowMessage(&window, what + ":\r" + QString::fromStdString(error.Description()),
                    MessageIcon::Critical);
    } catch (const std::exception& error) {
        ShowMessage(&window, what + ":\r" + QString::fromUtf8(error.what()), MessageIcon::Critical);
    }
}

}  // namespace

void RunFireBehavior(frmKV2& window) {
    ReportingFailures(window, "The fire behavior could not be calculated", [&] {
        // Prompts raised during the calculation open on this window.
        DialogPrompts prompts(&window, MessageIcon::None, MessageIcon::None);
        ShowFireRunResult(window, CalculateFireBehavior(FireRunRequestFrom(window), prompts));
    });
}

void CalculateFireCommand(frmKV2& window) {
    // Kept on the window, so the last check's errors stay readable after this returns; an empty
    // text means every value passed.
    window.EnvironmentErrors = EnvironmentRangeErrors(window);
    if (window.EnvironmentErrors.isEmpty()) {
        RunFireBehavior(window);
        return;
    }
    // The assessment page comes forward before the message, and the Environment page after it.
    window.tabMain->setCurrentIndex(kFireBehaviorAssessmentTab);
    ShowMessage(&window,
                "Please correct the following environment values: \r\r" + window.EnvironmentErrors,
                MessageIcon::Exclamation, MessageButtons::Ok, kProgramTitle);
    window.tabCrownFire->setCurrentIndex(kEnvironmentTab);
}

void ShowRunLogSettings(frmKV2& window, const std::function<bool(const QString&)>& confirmReplace) {
    frmFBRuns dialog(Program(), WindowsProgramFolder(), confirmReplace, &window);
    Dialogs().RunModal(dialog);
}

}  // namespace kv
