/*
 * Reads and writes the analysis area notes through a connection fetched anew for each call, and
 * keeps a copy of the last value read or stored; a failure comes back as text for the caller to
 * show.
 */
#include "main_window/NotesStore.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace kv {

namespace {

// The database's own words ("database or disk is full"), else the driver's.
QString Cause(const QSqlError& error) {
    return error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
}

}  // namespace

SqlNotesStore::SqlNotesStore(std::function<QSqlDatabase()> connection)
    : connection_(std::move(connection)) {}

std::optional<QString> SqlNotesStore::ReadNotes() {
    // Cleared first, so a failed or Null read leaves nothing kept.
    kept_.reset();
    QSqlDatabase db = connection_();
    if (!db.isOpen()) return std::nullopt;
    QSqlQuery query(db);
    if (!query.exec("SELECT Notes FROM BoundaryUnit") || !query.next()) return std::nullopt;
    const QVariant notes = query.value(0);
    if (notes.isNull()) return std::nullopt;
    kept_ = notes.toString();
    return kept_;
}

std::optional<QString> SqlNotesStore::WriteNotes(const QString& notes) {
    QSqlDatabase db = connection_();
    if (!db.isOpen()) return QString("no project is open");
    QSqlQuery query(db);
    // The table holds the analysis area's one row.
    if (!query.prepare("UPDATE BoundaryUnit SET Notes = ?")) return Cause(query.lastError());
    query.addBindValue(notes);
    if (!query.exec()) return Cause(query.lastError());
    // An update that matched no row is still a failure, because nothing was stored.
    if (query.numRowsAffected() == 0) return QString("the project has no analysis area row to hold them");
    // Updated only after the row really changed, so a failed write keeps the earlier copy.
    kept_ = notes;
    return std::nullopt;
}

}  // namespace kv
