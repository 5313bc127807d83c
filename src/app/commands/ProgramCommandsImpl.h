#pragma once
// The program's own commands of the main window: preferences, the fuel model
// program, help and the support web page.
#include <QString>

#include "main_window/commands/ProgramCommands.h"

namespace kv {

class frmKV2;

class ProgramCommandsImpl : public ProgramCommands {
public:
    ProgramCommandsImpl(frmKV2& window, QString programFolder)
        : window_(window), programFolder_(std::move(programFolder)) {}

    void ShowPreferences() override;
    void ManageFuelModels() override;
    void OpenHelp() override;
    void OpenSupportPage() override;

private:
    frmKV2& window_;
    QString programFolder_;
};

}  // namespace kv
