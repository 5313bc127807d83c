#include "import/LookupDatabases.h"

#include <QDir>

#include "common/KavarinError.h"
#include "project/FileCopy.h"
#include "project/MasterDatabases.h"
#include "project/StoredSql.h"

// Resources of a static library must be registered by hand.
static void InitLookupResources() { Q_INIT_RESOURCE(import); }

namespace kv {

void WriteMissingLookupMasters(const QString& folder) {
    InitLookupResources();
    WriteMasterDatabaseWhenMissing(folder, FvsTranslationFileName);
    WriteMasterDatabaseWhenMissing(folder, TreeClassMasterFileName);
}

QString FvsTranslationPath(const QString& folder) {
    InitLookupResources();
    WriteMasterDatabaseWhenMissing(folder, FvsTranslationFileName);
    return QDir(folder).filePath(FvsTranslationFileName);
}

QString FindTreeClassLookup(const QString& folder) {
    const QDir dir(folder);
    for (const QString& entry : dir.entryList(QDir::Files))
        if (entry.compare(TreeClassLookupFileName, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
    return QString();
}

QString EnsureTreeClassLookup(const QString& folder) {
    const QString found = FindTreeClassLookup(folder);
    if (!found.isEmpty()) return found;
    const QString lookup = QDir(folder).filePath(TreeClassLookupFileName);
    WriteMissingLookupMasters(folder);
    CopyFileAtomically(QDir(folder).filePath(TreeClassMasterFileName), lookup);
    return lookup;
}

QSqlDatabase OpenTreeClassLookupConnection(const QString& path) {
    if (QSqlDatabase::contains(TreeClassLookupConnection))
        QSqlDatabase::removeDatabase(TreeClassLookupConnection);
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", TreeClassLookupConnection);
    db.setDatabaseName(path);
    db.setConnectOptions("QSQLITE_OPEN_READWRITE");  // never creates an empty database
    try {
        if (!db.open()) RaiseError(err::FileNotFound, ("Error unable to find file " + path).toStdString());
        GuardAgainstStoredSql(db, path);
    } catch (...) {
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(TreeClassLookupConnection);
        throw;
    }
    return db;
}

}  // namespace kv
