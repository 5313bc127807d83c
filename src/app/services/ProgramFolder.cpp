/*
 * Turns a name into a full path inside the program folder by joining it onto the project-level
 * folder.
 */
#include "app/services/ProgramFolder.h"

#include <QDir>

#include "project/ProgramFolder.h"

namespace kv {

QString WindowsProgramFolder() { return ProgramFolder(); }

QString ProgramFolderFile(const QString& name) { return QDir(WindowsProgramFolder()).filePath(name); }

}  // namespace kv
