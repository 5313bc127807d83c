/*
 * Writes the area row and then the environment row inside one database transaction, rolling back
 * and passing the error on when either write raises. A failed commit is rolled back too; its error
 * text is taken before the rollback runs, so the rollback cannot replace it.
 */
#include "project_settings/SettingsTransfer.h"

#include <QSqlError>

#include "common/KavarinError.h"

namespace kv {

void SaveSettingsRows(QSqlDatabase db, const settings::RowValues& area, const settings::RowValues& environment) {
    if (!db.transaction())
        RaiseError(err::InvalidArgument, "Cannot start saving the settings: " + db.lastError().text().toStdString());
    try {
        settings::WriteFirstRow(db, "BoundaryUnit", area);
        settings::WriteFirstRow(db, "Environment", environment);
    } catch (...) {
        db.rollback();
        throw;
    }
    if (!db.commit()) {
        const std::string why = db.lastError().text().toStdString();
        db.rollback();
        RaiseError(err::InvalidArgument, "Cannot save the settings: " + why);
    }
}

}  // namespace kv
