/*
 * Reads the Notes column of the first row the query returns; the query gives no order. A Null
 * gives none, while a text that is empty but not Null is returned as it is.
 */
#include "reports/AreaNotes.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "common/KavarinError.h"

namespace kv {

std::optional<QString> ReadAreaNotes(QSqlDatabase workCopy) {
    QSqlQuery query(workCopy);
    if (!query.exec("SELECT Notes FROM BoundaryUnit"))
        RaiseError(err::FileAccess,
                   ("The analysis area's notes cannot be read: " + query.lastError().text()).toStdString());
    if (!query.next())
        RaiseError(err::FileAccess, "The project holds no analysis area record (its table BoundaryUnit is empty)");
    const QVariant notes = query.value(0);
    if (notes.isNull()) return std::nullopt;
    return notes.toString();
}

}  // namespace kv
