/*
 * Resolves the program folder from KAVARIN_HOME, made absolute and cleaned, or else from Qt's
 * per-user data location.
 */
#include "project/ProgramFolder.h"

#include <QDir>
#include <QStandardPaths>

namespace kv {

QString ProgramFolder() {
    const QString home = qEnvironmentVariable("KAVARIN_HOME");
    if (!home.isEmpty()) return QDir::cleanPath(QDir(home).absolutePath());
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

QString ProgramFile(const QString& name) { return QDir(ProgramFolder()).filePath(name); }

}  // namespace kv
