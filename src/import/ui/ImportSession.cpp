#include "import/ui/ImportSession.h"

#include <QFileInfo>

#include "common/KavarinError.h"
#include "import/LookupDatabases.h"
#include "project/ProgramFolder.h"

namespace kv {

QSqlDatabase ImportSession::Lookup() const {
    const QString path = EnsureTreeClassLookup(Folder());
    if (QSqlDatabase::contains(TreeClassLookupConnection)) {
        QSqlDatabase db = QSqlDatabase::database(TreeClassLookupConnection);
        if (db.isOpen() && QFileInfo(db.databaseName()) == QFileInfo(path)) return db;
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(TreeClassLookupConnection);
    }
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", TreeClassLookupConnection);
    db.setDatabaseName(path);
    db.setConnectOptions("QSQLITE_OPEN_READWRITE");  // never creates an empty database
    if (!db.open())
        RaiseError(err::FileNotFound, ("Error unable to find file " + path).toStdString());
    return db;
}

QString ImportSession::Folder() const { return ProgramFolder(); }

}  // namespace kv
