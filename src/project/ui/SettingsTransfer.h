#pragma once
// Moves a project's analysis-area settings (table BoundaryUnit) and fire
// environment (table Environment) between the work copy and the main window.
#include <functional>

#include <QSqlDatabase>
#include <QString>

#include "project/ui/EnvironmentTransfer.h"

namespace kv {

class frmKV2;

struct SettingsLoading {
    FuelModelSetLoading fuelModels;
    // Fills the tree class scenario list and shows the given scenario
    // ("NONE" when it is empty).
    std::function<void(const QString& scenario)> fillScenarios;
};

// Writes both rows in one transaction. Raises, and leaves both rows as they
// were, when a control holds a value its column cannot keep or the database
// refuses the write.
void SaveProjectSettings(frmKV2& window, QSqlDatabase workCopy);

// The analysis area first (it switches the window's mode), then the fire
// environment. Raises when a row holds a value the controls cannot take.
void LoadProjectSettings(frmKV2& window, QSqlDatabase workCopy, const SettingsLoading& loading = {});

}  // namespace kv
