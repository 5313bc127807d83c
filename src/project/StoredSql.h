#pragma once
// A database of this program holds tables and their indexes, nothing more.
// A file can carry SQL of its own besides: a trigger runs on every change the
// program makes (and could rewrite the trees on each save), a view answers
// in place of a table. Neither ever runs here.
#include <QSqlDatabase>
#include <QString>

namespace kv {

// Switches triggers and views off on the open connection `db` to the file
// `path`, and refuses the file when it carries any: raises StoredSql naming
// the file and each trigger and view.
void GuardAgainstStoredSql(QSqlDatabase db, const QString& path);

}  // namespace kv
