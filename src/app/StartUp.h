#pragma once
// The start-up routine, run once when the splash window hands over: the
// Super User question, the program-wide objects, the additional species,
// the main window's set-up and fixed lists, and then the project named on
// the command line or the start dialog.
namespace kv {

struct StartupEnvironment;

// What start-up left on the screen.
enum class StartupOutcome { MainWindowShown, StartDialogShown, Ended };

StartupOutcome StartUp(StartupEnvironment& env);

}  // namespace kv
