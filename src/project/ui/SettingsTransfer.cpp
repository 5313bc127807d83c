/*
 * Saves and loads a project's two settings rows. Saving reads every value first, then writes
 * BoundaryUnit and Environment inside one transaction. Loading reads the analysis area first, then
 * passes the Environment row, if there is one, to the caller's showEnvironment.
 */
#include "project/ui/SettingsTransfer.h"

#include <QSqlError>

#include "common/KavarinError.h"
#include "project/ui/BoundaryUnitTransfer.h"

namespace kv {

void SaveProjectSettings(frmKV2& window, QSqlDatabase db, const EnvironmentSettings& fireEnvironment) {
    // Every value is read before anything is written, so a bad box stops the
    // save with both rows untouched.
    const settings::RowValues area = BoundaryUnitValues(window);
    const settings::RowValues environment = EnvironmentRowValues(fireEnvironment);

    if (!db.transaction())
        RaiseError(err::InvalidArgument, "Cannot start saving the settings: " + db.lastError().text().toStdString());
    try {
        settings::WriteFirstRow(db, "BoundaryUnit", area);
        settings::WriteFirstRow(db, "Environment", environment);
    } catch (...) {
        // Any failure in either write undoes both, and the original error is rethrown unchanged.
        db.rollback();
        throw;
    }
    if (!db.commit()) {
        // The error text is taken before the rollback, so the message reports the commit's own
        // error.
        const std::string why = db.lastError().text().toStdString();
        db.rollback();
        RaiseError(err::InvalidArgument, "Cannot save the settings: " + why);
    }
}

void LoadProjectSettings(frmKV2& window, QSqlDatabase db, const SettingsLoading& loading) {
    LoadBoundaryUnit(window, db, loading.fillScenarios);
    const std::optional<QSqlRecord> row = settings::FirstRow(db, "Environment");
    std::optional<StoredEnvironment> stored;
    // With no row, stored stays empty, and showEnvironment treats that as a new project.
    if (row) stored = ReadEnvironmentRow(*row);
    if (loading.showEnvironment) loading.showEnvironment(stored);
}

}  // namespace kv
