#include "import/ui/ImportSession.h"

#include <QFileInfo>

#include "common/KavarinError.h"
#include "import/LookupDatabases.h"
#include "project/ProgramFolder.h"

namespace kv {

namespace {
// The name start-up gives the program-wide lookup connection.
const char* const kLookupConnection = "TreeClassLookupConnection";
}  // namespace

QSqlDatabase ImportSession::Lookup() const {
    const QString path = EnsureTreeClassLookup(Folder());
    if (QSqlDatabase::contains(kLookupConnection)) {
        QSqlDatabase db = QSqlDatabase::database(kLookupConnection);
        if (db.isOpen() && QFileInfo(db.databaseName()) == QFileInfo(path)) return db;
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(kLookupConnection);
    }
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", kLookupConnection);
    db.setDatabaseName(path);
    db.setConnectOptions("QSQLITE_OPEN_READWRITE");  // never creates an empty database
    if (!db.open())
        RaiseError(err::FileNotFound, ("Error unable to find file " + path).toStdString());
    return db;
}

QString ImportSession::Folder() const { return ProgramFolder(); }

}  // namespace kv
