#pragma once
// The analysis area's row (table BoundaryUnit) and the main window's
// assumption controls.
#include <functional>

#include <QSqlDatabase>
#include <QString>

#include "project/ui/RowAccess.h"

namespace kv {

class frmKV2;

// The row's values from the controls, in the order they are written. An
// empty slope box is set to "0" on the screen. Raises, naming the control,
// when a box that the row keeps as a number holds none.
settings::RowValues BoundaryUnitValues(frmKV2& window);

// Fills the controls from the first row, switches the window's mode and
// fills the tree class list. `fillScenarios` gets the scenario to show (the
// first tree class row's set, empty when there is none). Raises when the
// row is missing or holds a value the controls cannot take.
void LoadBoundaryUnit(frmKV2& window, QSqlDatabase db,
                      const std::function<void(const QString& scenario)>& fillScenarios);

}  // namespace kv
