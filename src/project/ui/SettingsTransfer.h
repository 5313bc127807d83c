#pragma once
// Moves a project's analysis-area settings (table BoundaryUnit) and fire
// environment (table Environment) between the work copy and the main window.
#include <functional>
#include <optional>

#include <QSqlDatabase>
#include <QString>

#include "project/ui/EnvironmentTransfer.h"

namespace kv {

class frmKV2;

struct SettingsLoading {
    // Shows a project's fire environment: none for a new project, whose
    // table has no row yet.
    std::function<void(const std::optional<StoredEnvironment>& stored)> showEnvironment;
    // Fills the tree class scenario list and shows the given scenario
    // ("NONE" when it is empty).
    std::function<void(const QString& scenario)> fillScenarios;
};

// Writes both rows in one transaction, the fire environment as the caller
// read it from the window. Raises, and leaves both rows as they were, when a
// control holds a value its column cannot keep or the database refuses the write.
void SaveProjectSettings(frmKV2& window, QSqlDatabase workCopy, const EnvironmentSettings& environment);

// The analysis area first (it switches the window's mode), then the fire
// environment. Raises when a row holds a value the controls cannot take.
void LoadProjectSettings(frmKV2& window, QSqlDatabase workCopy, const SettingsLoading& loading = {});

}  // namespace kv
