/*
 * Builds master databases from SQL text held as Qt resources under ":/masters/", and writes a
 * missing master into a folder. A master is built under a unique temporary name and renamed into
 * place, so the target name only ever holds a complete file. The resources must be registered
 * before the first read, which MasterScript does on each call.
 */
#include "project/MasterDatabases.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include "project/Database.h"
#include "project/FileCopy.h"
#include "project/StorageError.h"

// Resources of a static library must be registered by hand.
static void InitMasterResources() { Q_INIT_RESOURCE(project); }

namespace kv {

QString MasterScript(const QString& masterFileName) {
    InitMasterResources();
    // The resource is named by the file's base name, not the whole name: "MasterKV3.Mdb" gives
    // ":/masters/MasterKV3.sql".
    const QString base = QFileInfo(masterFileName).completeBaseName();
    QFile file(":/masters/" + base + ".sql");
    if (!file.open(QIODevice::ReadOnly))
        RaiseStorageError(err::MasterMissing,
                          QString("The program holds no master database %1.").arg(masterFileName));
    return QString::fromUtf8(file.readAll());
}

void WriteMasterDatabaseWhenMissing(const QString& folder, const QString& masterFileName) {
    const QString target = QDir(folder).filePath(masterFileName);
    if (QFileInfo::exists(target)) return;
    const QString script = MasterScript(masterFileName);
    // Built under a temporary name and renamed, so that a master is never
    // found half-built.
    QString building;
    {
        QTemporaryFile temp(QDir(folder).filePath(masterFileName + TemporaryNameMark + "XXXXXX"));
        temp.setAutoRemove(false);
        if (!temp.open())
            RaiseStorageError(err::FileFailure,
                              QString("Unable to write %1: %2").arg(target, temp.errorString()));
        building = temp.fileName();
    }
    // The temporary file only reserved a unique name, so it is removed and the database is built
    // from nothing at that name.
    QFile::remove(building);
    try {
        CreateDatabaseFromScript(building, script);
    } catch (...) {
        QFile::remove(building);
        throw;
    }
    if (!QFile::rename(building, target)) {
        QFile::remove(building);
        // A failed rename still counts as success when a master appeared at the target meanwhile;
        // the leftover temporary file is removed either way.
        if (!QFileInfo::exists(target))
            RaiseStorageError(err::FileFailure, QString("Unable to write %1.").arg(target));
    }
}

void WriteMissingMasterDatabases(const QString& folder) {
    WriteMasterDatabaseWhenMissing(folder, MasterProjectFileName);
    WriteMasterDatabaseWhenMissing(folder, MasterLogFileName);
}

}  // namespace kv
