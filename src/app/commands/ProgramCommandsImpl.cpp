/*
 * Carries out the main window's program commands. The preferences dialog gets a context that
 * points into the window's species catalogue and into the allowVersion2Files flag this object
 * refers to, plus a callback that reloads the fuel model sets. Help and the support page open
 * through the desktop shell, with a message when that fails.
 */
#include "app/commands/ProgramCommandsImpl.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>

#include "app/FuelModelSets.h"
#include "main_window/ProgramState.h"
#include "main_window/frmKV2.h"
#include "main_window/views/SurfaceFuelView.h"
#include "model/TreeSpecies.h"
#include "project/ProjectFiles.h"
#include "startup/frmPrefer.h"
#include "window_conventions/FileHelpers.h"
#include "window_conventions/UserDialogs.h"

namespace kv {

void ProgramCommandsImpl::ShowPreferences() {
    PreferencesContext context;
    // Pointers, so the dialog changes the window's own catalogue and the flag shared by reference,
    // not copies of them.
    context.catalogue = &window_.State().SpeciesCatalogue;
    context.superUserMode = window_.State().SuperUserMode;
    for (const QString& name : window_.SurfaceFuel().SetNames()) context.fuelModelSetNames << name;
    context.allowVersion2Files = &allowVersion2Files_;
    context.reloadFuelModelSets = [this] { ReloadFuelModelSetsAfterTheirProgram(window_); };
    frmPrefer dialog(context, &window_);
    Dialogs().RunModal(dialog);
}

// The sets are read again whatever became of the program.
void ProgramCommandsImpl::ManageFuelModels() {
    RunFuelModelProgram(&window_);
    ReloadFuelModelSetsAfterTheirProgram(window_);
}

// The help file in the program folder's help folder, opened with the
// desktop's viewer; a message when none is installed.
void ProgramCommandsImpl::OpenHelp() {
    // Tried in order, and the first file that exists wins. If that file exists but cannot be
    // opened, a message is shown and the other file is not tried.
    for (const char* name : {"help/kavarin3.HLP", "help/kavarin3.chm"}) {
        const QString path = QDir(programFolder_).filePath(name);
        if (!QFileInfo::exists(path)) continue;
        if (!ShellOpenDocument(path))
            ShowMessage(&window_, "No program on this computer opens the help file " + path + ".",
                        MessageIcon::Information);
        return;
    }
    ShowMessage(&window_, "No help file is installed.", MessageIcon::Information);
}

void ProgramCommandsImpl::OpenSupportPage() {
    // The address is derived from the program folder.
    const QString address = SupportWebSite(programFolder_);
    if (!ShellOpenDocument(address))
        ShowMessage(&window_, "Unable to open the support web page " + address + ".", MessageIcon::Information);
}

}  // namespace kv
