#include "import/LookupDatabases.h"

#include <QDir>
#include <QFileInfo>

#include "common/KavarinError.h"
#include "project/FileCopy.h"
#include "project/GuardedConnection.h"
#include "project/MasterDatabases.h"
#include "project/StorageError.h"

namespace kv {

void WriteMissingLookupMasters(const QString& folder) {
    WriteMasterDatabaseWhenMissing(folder, FvsTranslationFileName);
    WriteMasterDatabaseWhenMissing(folder, TreeClassMasterFileName);
}

QString FvsTranslationPath(const QString& folder) {
    WriteMasterDatabaseWhenMissing(folder, FvsTranslationFileName);
    return QDir(folder).filePath(FvsTranslationFileName);
}

QString FindTreeClassLookup(const QString& folder) {
    const QDir dir(folder);
    // Whatever of that name is there (a named pipe or a folder too) is the
    // lookup, and is refused as such when it is opened: a new lookup never
    // takes its place.
    for (const QFileInfo& entry : dir.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        if (entry.exists() && entry.fileName().compare(TreeClassLookupFileName, Qt::CaseInsensitive) == 0)
            return entry.filePath();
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
    CloseConnection(TreeClassLookupConnection);
    // The scenario windows write it: its pages are checked as a project's.
    const ConnectionRules rules{DatabaseKind::TreeClassLookup, false, true};
    try {
        return OpenGuardedConnection(TreeClassLookupConnection, path, rules);
    } catch (const KavarinError& e) {
        // A file that is there but refused says why; one that cannot be
        // opened at all is reported missing.
        if (e.Number() == err::FileFailure || e.Number() == err::NotAProjectFile)
            RaiseError(err::FileNotFound, ("Error unable to find file " + path).toStdString());
        throw;
    }
}

}  // namespace kv
