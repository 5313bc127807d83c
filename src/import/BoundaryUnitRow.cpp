/*
 * Updates and reads the project's BoundaryUnit row with bound values; the update has no WHERE
 * clause, and the notes come from the row with the lowest ID.
 */
#include "import/BoundaryUnitRow.h"

#include <QSqlQuery>

#include "import/BoundSql.h"
#include "project/StorageError.h"

namespace kv {

void UpdateBoundaryUnit(QSqlDatabase project, const QStringList& columns, const QVariantList& values) {
    // Columns {"Name", "Notes"} give "SET Name = ?, Notes = ?", one placeholder per value, in the
    // same order.
    const QSqlQuery query =
        RunBound(project, "UPDATE BoundaryUnit SET " + columns.join(" = ?, ") + " = ?", values);
    if (query.numRowsAffected() < 1)
        RaiseStorageError(err::DatabaseFailure, "The project has no analysis area row (BoundaryUnit).");
}

QString BoundaryUnitNotes(QSqlDatabase project) {
    QSqlQuery query = RunBound(project, "SELECT Notes FROM BoundaryUnit ORDER BY ID LIMIT 1");
    return query.next() ? query.value(0).toString() : QString();
}

}  // namespace kv
