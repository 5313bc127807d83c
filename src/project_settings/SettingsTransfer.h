#pragma once
// Saving a project's settings rows: the analysis area (table BoundaryUnit)
// and the fire environment (table Environment) are written together or not
// at all.
#include <QSqlDatabase>

#include "project_settings/RowAccess.h"

namespace kv {

// Writes both rows in one transaction. Raises, and leaves both rows as they
// were, when the database refuses a write.
void SaveSettingsRows(QSqlDatabase workCopy, const settings::RowValues& area,
                      const settings::RowValues& environment);

}  // namespace kv
