#pragma once
// A new work copy for one that cannot be used any more: another program
// changed it behind this one (a trigger added, a table's declaration
// rewritten), or it is damaged or gone. It is made from the last good state:
// the project file as this program last opened or saved it (the master for a
// project never saved), with every table the open work copy still holds as
// the program writes it carried over row by row as plain values, so that the
// tree list and everything else the window showed stays. A table the other
// program changed comes from the last good file instead, and nothing at all
// is read from a work copy that fails SQLite's integrity check.
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace kv {

// Builds the new file `target` (which must not exist) from the checked
// project file `base` and the open connection `refused` (whose file may be
// gone: the connection still reads it). Returns the tables carried from
// `refused`; raises a storage error when `target` cannot be built, leaving
// no file there.
QStringList BuildWorkCopyFrom(const QString& base, QSqlDatabase refused, const QString& target);

}  // namespace kv
