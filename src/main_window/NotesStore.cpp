#include "main_window/NotesStore.h"

#include <QSqlQuery>
#include <QVariant>

namespace kv {

SqlNotesStore::SqlNotesStore(std::function<QSqlDatabase()> connection)
    : connection_(std::move(connection)) {}

std::optional<QString> SqlNotesStore::ReadNotes() {
    QSqlDatabase db = connection_();
    if (!db.isOpen()) return std::nullopt;
    QSqlQuery query(db);
    if (!query.exec("SELECT Notes FROM BoundaryUnit") || !query.next()) return std::nullopt;
    const QVariant notes = query.value(0);
    if (notes.isNull()) return std::nullopt;
    return notes.toString();
}

bool SqlNotesStore::WriteNotes(const QString& notes) {
    QSqlDatabase db = connection_();
    if (!db.isOpen()) return false;
    QSqlQuery query(db);
    // The table holds the analysis area's one row.
    if (!query.prepare("UPDATE BoundaryUnit SET Notes = ?")) return false;
    query.addBindValue(notes);
    return query.exec();
}

}  // namespace kv
