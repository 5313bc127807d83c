/*
 * Looks for the fuel model program in the program folder, where the file must also be executable,
 * and then on the search path.
 */
#include "startup/FuelModelProgram.h"

#include <QFileInfo>
#include <QStandardPaths>

#include "project/ProgramFolder.h"

namespace kv {

QString FindFuelModelProgram() {
    for (const char* name : {"Quorlin3", "Quorlin3.exe"}) {
        const QFileInfo local(ProgramFile(name));
        if (local.isFile() && local.isExecutable()) return local.absoluteFilePath();
    }
    // The search path is tried only after both names failed in the program folder, and the first
    // name found there wins.
    for (const char* name : {"Quorlin3", "Quorlin3.exe"}) {
        const QString found = QStandardPaths::findExecutable(name);
        if (!found.isEmpty()) return found;
    }
    return QString();
}

}  // namespace kv
