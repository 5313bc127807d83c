#pragma once
// A new work copy for one that cannot be used any more: another program
// changed it behind this one (a trigger added, a table's declaration
// rewritten), or it is damaged or gone. It is made from the last good state:
// the project file as this program last opened or saved it (the master for a
// project never saved, also one made on the name of another project), with
// every table the open work copy still holds as the program writes it
// carried over row by row as plain values, so that the tree list and
// everything else the window showed stays. A table the other program changed
// comes from the last good file instead, and nothing at all is read from a
// work copy that fails SQLite's integrity check. The window's settings are
// written over what came, and so are the notes it keeps where the work
// copy's could not be carried.
#include <optional>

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

// What the new work copy holds and where each part came from, as the user
// reads it: the settings the window shows; the notes as the window kept them
// when `notesKept`; the rest as the refused work copy held it (the tables in
// `carried`) or as the project file `savedBase` was last saved, or, for a
// project never saved (no `savedBase`), none at all (the master template
// holds none).
QString RebuiltWorkCopyContents(const QStringList& carried, bool notesKept, const std::optional<QString>& savedBase);

}  // namespace kv
