#pragma once
// A project's settings rows and the main window: the analysis area (its
// identity panel, crown factors and the canopy values of fire-only mode) and
// the fire environment, saved together and loaded area first.
#include <functional>
#include <optional>

#include <QSqlDatabase>

#include "project/AreaSettings.h"
#include "project_settings/EnvironmentTransfer.h"

namespace kv {

class frmKV2;

struct SettingsLoading {
    // Shows a project's fire environment: none for a new project, whose
    // table has no row yet.
    std::function<void(const std::optional<StoredEnvironment>& stored)> showEnvironment;
};

// The analysis area's settings as the window shows them. Raises, naming the
// box, when a factor that must be a number is not one.
AreaSettings ReadAreaSettings(frmKV2& window);
// Shows the settings, switching the window to fire-only or tree-list mode.
void ShowAreaSettings(frmKV2& window, const AreaSettings& settings);

// Writes both rows in one transaction, the fire environment as the caller
// read it from the window; raises, and leaves both rows as they were, when a
// box holds a value its column cannot keep or the database refuses the
// write. An empty slope box shows 0, as it is stored.
void SaveProjectSettings(frmKV2& window, QSqlDatabase workCopy, const EnvironmentSettings& fireEnvironment);
// The analysis area first (it switches the window's mode), then the fire
// environment. Raises when a row holds a value the window cannot show.
void LoadProjectSettings(frmKV2& window, QSqlDatabase workCopy, const SettingsLoading& loading = {});

}  // namespace kv
