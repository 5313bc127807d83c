/*
 * Supplies the session's program folder and its tree class lookup connection, reusing the named
 * connection when it is open on the file EnsureTreeClassLookup returns.
 */
#include "import/ui/ImportSession.h"

#include <QFileInfo>

#include "import/LookupDatabases.h"
#include "project/ProgramFolder.h"

namespace kv {

QSqlDatabase ImportSession::Lookup() const {
    const QString path = EnsureTreeClassLookup(Folder());
    if (QSqlDatabase::contains(TreeClassLookupConnection)) {
        QSqlDatabase db = QSqlDatabase::database(TreeClassLookupConnection, false);
        // A closed connection, or one on another file, is replaced through
        // OpenTreeClassLookupConnection.
        if (db.isOpen() && QFileInfo(db.databaseName()) == QFileInfo(path)) return db;
    }
    return OpenTreeClassLookupConnection(path);
}

QString ImportSession::Folder() const { return ProgramFolder(); }

}  // namespace kv
