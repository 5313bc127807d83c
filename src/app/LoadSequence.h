#pragma once
// What the splash window does while it loads: the one-time fuel model file
// correction, the single-instance check, the folders Logs and Data, the
// program-wide paths, and the main window loaded hidden.
namespace kv {

struct StartupEnvironment;
class SingleInstance;
class frmSplash;

// False when another instance runs: the user has been told, and the program
// is to end without showing anything.
bool RunLoadSequence(StartupEnvironment& env, SingleInstance& instance, frmSplash& splash);

// The whole start: splash, load sequence, and the start-up routine at the
// hand-over. False when the program is to end at once.
bool LaunchProgram(StartupEnvironment& env, SingleInstance& instance);

}  // namespace kv
