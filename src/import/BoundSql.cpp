/*
 * Runs SQL on a Qt database connection with positional bound values, and wraps work in a
 * transaction. Failures raise a DatabaseFailure storage error that names the statement or step,
 * the database and the driver's message.
 */
#include "import/BoundSql.h"

#include <QSqlError>

#include "project/StorageError.h"

namespace kv {

QSqlQuery RunBound(QSqlDatabase db, const QString& sql, const QVariantList& values) {
    QSqlQuery query(db);
    if (!query.prepare(sql))
        RaiseStorageError(err::DatabaseFailure,
                          QString("%1 (%2): %3").arg(sql, db.databaseName(), query.lastError().text()));
    // Values bind in list order to the statement's placeholders.
    for (const QVariant& value : values) query.addBindValue(value);
    if (!query.exec())
        RaiseStorageError(err::DatabaseFailure,
                          QString("%1 (%2): %3").arg(sql, db.databaseName(), query.lastError().text()));
    return query;
}

void InTransaction(QSqlDatabase db, const std::function<void()>& work) {
    if (!db.transaction())
        RaiseStorageError(err::DatabaseFailure,
                          QString("Begin transaction (%1): %2").arg(db.databaseName(), db.lastError().text()));
    try {
        work();
        if (!db.commit())
            RaiseStorageError(err::DatabaseFailure,
                              QString("Commit (%1): %2").arg(db.databaseName(), db.lastError().text()));
    } catch (...) {
        // Any exception, a failed commit included, rolls the transaction back and is rethrown to
        // the caller.
        db.rollback();
        throw;
    }
}

}  // namespace kv
