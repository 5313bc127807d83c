/*
 * Stateless helpers the dialog calls before ImportTreeList; none of them writes to the project,
 * and only PrepareImportFolder changes the file system.
 */
#include "import/ImportDialogSupport.h"

#include <QDir>
#include <QFileInfo>

#include "common/KavarinError.h"
#include "import/FvsTranslation.h"
#include "import/LookupDatabases.h"

namespace kv {

QString PrepareImportFolder(const QString& programFolder) {
    const QString folder = QDir(programFolder).filePath("Import");
    QDir().mkpath(folder);
    // The mkpath result is not checked; isDir decides, so a file named Import also falls back to
    // the program folder.
    return QFileInfo(folder).isDir() ? folder : programFolder;
}

QStringList FvsVariantList(const QString& programFolder) {
    try {
        return FvsTranslateTable::Read(FvsTranslationPath(programFolder)).Variants();
    } catch (const KavarinError&) {
        // Any read error simply gives an empty list.
        return {};
    }
}

QString FvsColumnName(const QString& variant) { return "FVS" + variant.trimmed(); }

QString ChosenFilePath(const QString& folder, const QString& fileName) { return QDir(folder).filePath(fileName); }

std::optional<QString> ChosenFileProblem(const QString& folder, const QString& fileName, bool standardMode) {
    if (fileName.isEmpty())
        return standardMode ? QString("Please select a file to import") : QString("Please select a file to scan");
    // A directory of that name counts as missing.
    if (!QFileInfo(ChosenFilePath(folder, fileName)).isFile()) return QString("File does not exist, can't import");
    return std::nullopt;
}

}  // namespace kv
