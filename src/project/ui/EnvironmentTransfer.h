#pragma once
// The fire environment's row (table Environment) and the main window's
// environment, surface fuel and spotting controls.
#include <functional>
#include <optional>

#include <QSqlRecord>
#include <QString>

#include "project/ui/RowAccess.h"

class QTreeWidgetItem;

namespace kv {

class frmKV2;

struct FuelModelSetLoading {
    // Loads the named set into the program's current fuel models, refills the
    // set list and lstView, and shows the set it settled on in
    // cboFuelModelSet (its first entry when no set was found). An empty name
    // stands for the user's stored default set.
    std::function<void(const QString& setName)> loadSet;
    // What a click on a fuel model of lstView does.
    std::function<void(QTreeWidgetItem* item)> applyModel;
};

// The row's values from the controls, in the order they are written.
// Raises, naming the control, when a box the row keeps as a number holds none.
settings::RowValues EnvironmentValues(frmKV2& window);

// Fills the controls from the row, or with a new project's defaults when
// there is none, and loads the project's fuel model set. Raises when a value
// the controls need is missing.
void LoadEnvironment(frmKV2& window, const std::optional<QSqlRecord>& row, const FuelModelSetLoading& sets);

}  // namespace kv
