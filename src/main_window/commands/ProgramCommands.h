#pragma once
// The program's own commands of the main window: preferences, the fuel model
// program and help.
namespace kv {

class ProgramCommands {
public:
    virtual ~ProgramCommands() = default;

    virtual void ShowPreferences() = 0;
    // Runs the fuel model program, waits for it and reloads the sets.
    virtual void ManageFuelModels() = 0;
    virtual void OpenHelp() = 0;
    virtual void OpenSupportPage() = 0;
};

}  // namespace kv
