#pragma once
// The fire behaviour commands of the main window: the run with its range
// checks, the immediate reruns of the crown fire panel, the fire size for
// new hours, the run log settings and logging the shown run.
namespace kv {

class FireRunCommands {
public:
    virtual ~FireRunCommands() = default;

    // "Calculate Fire Behavior/Effects" and the key "CalcFire".
    virtual void CalculateFireCommand() = 0;
    // The run at once for a choice of the crown fire panel; skipped without a
    // word while an environment value is out of range.
    virtual void RerunFireBehavior() = 0;
    // The fire size of the last run for the hours now entered.
    virtual void UpdateFireSizeForHours() = 0;
    // The run log dialog, modal; it leaves the logging state in the program state's run log.
    virtual void ShowRunLogSettings() = 0;
    // False when the run did not reach the log (the log said why).
    virtual bool LogFireBehaviorRun() = 0;
};

}  // namespace kv
