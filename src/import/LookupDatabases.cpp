#include "import/LookupDatabases.h"

#include <QDir>
#include <QFileInfo>

#include "project/FileCopy.h"
#include "project/MasterDatabases.h"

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

QString EnsureTreeClassLookup(const QString& folder) {
    const QString lookup = QDir(folder).filePath(TreeClassLookupFileName);
    if (!QFileInfo::exists(lookup)) {
        WriteMissingLookupMasters(folder);
        CopyFileAtomically(QDir(folder).filePath(TreeClassMasterFileName), lookup);
    }
    return lookup;
}

}  // namespace kv
