#include "app/services/ProgramFolder.h"

#include <QDir>
#include <QStandardPaths>

namespace kv {

QString WindowsProgramFolder() {
    const QString home = qEnvironmentVariable("KAVARIN_HOME");
    if (!home.isEmpty()) return QDir::cleanPath(home);
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

QString ProgramFolderFile(const QString& name) { return QDir(WindowsProgramFolder()).filePath(name); }

}  // namespace kv
