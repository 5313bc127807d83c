#pragma once
// The fire behaviour commands of the main window: the run with its range
// checks, the run log settings and logging the shown run.
namespace kv {

class FireRunCommands {
public:
    virtual ~FireRunCommands() = default;

    // "Calculate Fire Behavior/Effects" and the key "CalcFire".
    virtual void CalculateFireCommand() = 0;
    // The run log dialog, modal; it leaves the logging state in Program().
    virtual void ShowRunLogSettings() = 0;
    // False when the run did not reach the log (the log said why).
    virtual bool LogFireBehaviorRun() = 0;
};

}  // namespace kv
