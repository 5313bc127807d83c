#pragma once
// The analysis area's row (table BoundaryUnit) and its typed settings.
#include <QSqlDatabase>

#include "project/AreaSettings.h"
#include "project_settings/RowAccess.h"

namespace kv {

// The row's values, in the order they are written. Empty texts are stored
// as their stand-ins ("Untitled" for the name, a blank for the others).
settings::RowValues BoundaryUnitRow(const AreaSettings& settings);

// The settings of the first row, as the lists of the window can show them:
// factors and windows snap to their list entries. Raises, naming the column,
// when the row is missing or holds a value no list entry stands for.
AreaSettings ReadBoundaryUnit(QSqlDatabase db);

}  // namespace kv
