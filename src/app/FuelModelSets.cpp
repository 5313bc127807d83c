/*
 * Loads fuel model sets into the main window's surface fuel page, and every entry point ends in
 * LoadNamedSet. LoadNamedSet builds a request from the page's current choices and the stored
 * default setting, then runs the loader. On success it shows the result and publishes the loaded
 * collection through a function-local static that CurrentFuelModels hands out. A loader error is
 * shown, and the page and the held collection stay as they were.
 */
#include "app/FuelModelSets.h"


#include "common/KavarinError.h"
#include "main_window/ProgramState.h"
#include "main_window/frmKV2.h"
#include "main_window/views/SurfaceFuelView.h"
#include "project/ProgramFolder.h"
#include "startup/UserSettings.h"
#include "surface_fire/FuelModelSetLoader.h"
#include "window_conventions/UserDialogs.h"

namespace kv {
namespace {

// The static is made on the first call and stays empty until a load succeeds; every caller shares
// the same pointer.
std::shared_ptr<FuelModels>& Held() {
    static std::shared_ptr<FuelModels> models;
    return models;
}

}  // namespace

std::shared_ptr<FuelModels> CurrentFuelModels() { return Held(); }

void LoadProjectFuelModelSet(frmKV2& window, const QString& setName) {
    LoadNamedSet(window, setName);
    // No set of the project's name nor the default: the first listed, as a
    // click on it would load it.
    if (window.SurfaceFuel().ChooseFirstSetIfNone()) ReloadFuelModelSets(window);
}

void ReloadFuelModelSets(frmKV2& window) { LoadNamedSet(window, window.SurfaceFuel().SetChoice().setName); }

void ReloadFuelModelSetsAfterTheirProgram(frmKV2& window) {
    SurfaceFuelView& page = window.SurfaceFuel();
    // The first reload lists the set names anew, so the saved position is chosen among the new
    // names; the second reload loads the set now at that position.
    const int position = page.ChosenSetPosition();
    ReloadFuelModelSets(window);
    page.ChooseSetAt(position);
    ReloadFuelModelSets(window);
}

void LoadNamedSet(frmKV2& window, const QString& setName) {
    SurfaceFuelView& page = window.SurfaceFuel();
    const FuelModelSetChoice choice = page.SetChoice();
    const QString stored = GetSetting(settings::General, settings::FuelModelSet, settings::DefaultFuelModelSet);
    FuelModelSetRequest request;
    // A name of only blanks counts as none and falls back to the stored default.
    request.SetName = (!setName.trimmed().isEmpty() ? setName : stored).toStdString();
    request.RefillSetList = true;
    request.ProgramFolder = ProgramFolder().toStdString();
    for (const QString& name : page.SetNames()) request.SetList.push_back(name.toStdString());
    // Codes start at 1, so element 0 of ShowCategory keeps the request's own value.
    for (size_t code = 1; code < request.ShowCategory.size(); ++code)
        request.ShowCategory[code] = choice.shownCategories[code];
    request.SuperUserMode = window.State().SuperUserMode;
    request.StoredDefaultSetName = stored.toStdString();

    FuelModelSetLoad load;
    try {
        load = LoadFuelModelSet(request);
    } catch (const KavarinError& error) {
        ShowMessage(&window, QString::fromStdString(error.Description()), MessageIcon::Critical);
        return;
    }
    // The held collection is replaced only after a successful load, so a failed load keeps the
    // previous one in use.
    Held() = load.Models;
    page.ShowSetNames(load.SetList, QString::fromStdString(load.SetName));
    page.ShowModels(load.Rows);
    if (load.ShowNoSetWarning)
        ShowMessage(&window, QString::fromStdString(NoFuelModelSetWarningText()), MessageIcon::Exclamation);
}

}  // namespace kv
