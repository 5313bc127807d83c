#pragma once
// A project's settings rows and the main window: the analysis area (its
// identity panel, crown factors and the canopy values of fire-only mode) and
// the fire environment, saved together and loaded area first.
#include <QSqlDatabase>

#include "project/AreaSettings.h"
#include "project/ui/EnvironmentTransfer.h"

namespace kv {

class frmKV2;

struct SettingsLoading {
    FuelModelSetLoading fuelModels;
};

// The analysis area's settings as the window shows them. Raises, naming the
// box, when a factor that must be a number is not one.
AreaSettings ReadAreaSettings(frmKV2& window);
// Shows the settings, switching the window to fire-only or tree-list mode.
void ShowAreaSettings(frmKV2& window, const AreaSettings& settings);

// Writes both rows in one transaction; raises, and leaves both rows as they
// were, when a box holds a value its column cannot keep or the database
// refuses the write. An empty slope box shows 0, as it is stored.
void SaveProjectSettings(frmKV2& window, QSqlDatabase workCopy);
// The analysis area first (it switches the window's mode), then the fire
// environment. Raises when a row holds a value the window cannot show.
void LoadProjectSettings(frmKV2& window, QSqlDatabase workCopy, const SettingsLoading& loading = {});

}  // namespace kv
