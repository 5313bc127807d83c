#pragma once
// The program's own commands of the main window: preferences, the fuel model
// program, help and the support web page.
#include <QString>
#include <cstdint>

#include "main_window/commands/ProgramCommands.h"

namespace kv {

class frmKV2;

class ProgramCommandsImpl : public ProgramCommands {
public:
    // The preferences change `allowVersion2Files`, the program's choice of
    // offering version-2 project files.
    ProgramCommandsImpl(frmKV2& window, QString programFolder, int16_t& allowVersion2Files)
        : window_(window), programFolder_(std::move(programFolder)), allowVersion2Files_(allowVersion2Files) {}

    void ShowPreferences() override;
    void ManageFuelModels() override;
    void OpenHelp() override;
    void OpenSupportPage() override;

private:
    frmKV2& window_;
    QString programFolder_;
    int16_t& allowVersion2Files_;
};

}  // namespace kv
