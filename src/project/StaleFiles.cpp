#include "project/StaleFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <functional>

#include "project/Database.h"
#include "project/FileCopy.h"
#include "project/ProjectDatabase.h"

namespace kv {

namespace {

// The files of the program folder that the program itself writes.
const QStringList ProgramFiles{"KV_W_O_R_K.MDB",   "MasterKV3.Mdb",  "KV3FBLogMaster.mdb", "TMKFileList3.txt",
                               "addspecies3.txt",  "MyFuelModels.TMX", "LUTreeClass3.mdb", "MasterTreeClass3.mdb",
                               "LU_TMK3.MDB"};

const QString DatabaseEnding = QStringLiteral("(-journal|-wal|-shm)?");

bool OwnNaming(const QString& name) {
    static const QRegularExpression pattern("^.+" + QRegularExpression::escape(TemporaryNameMark) +
                                            "[A-Za-z0-9]+" + DatabaseEnding + "$");
    return pattern.match(name).hasMatch();
}

// Earlier versions left "<file>.XXXXXX" (six random letters) behind. In the
// Data folder a user may keep "<name>.kv3.Backup" and the like, so there
// only names with a capital letter after the first and a small letter
// somewhere count: a word someone typed hardly looks like "bZkBgW".
bool EarlierNaming(const QString& name, FolderKind folder) {
    static const QRegularExpression sixLetters("^(.+)\\.([A-Za-z]{6})" + DatabaseEnding + "$");
    const QRegularExpressionMatch match = sixLetters.match(name);
    if (!match.hasMatch()) return false;
    const QString base = match.captured(1);
    const QString random = match.captured(2);
    if (folder == FolderKind::ProgramFolder) return ProgramFiles.contains(base) || base == "kvconvert";
    if (folder != FolderKind::DataFolder) return false;
    if (base != "kvconvert" && !base.endsWith(".kv3", Qt::CaseInsensitive)) return false;
    return random.mid(1) != random.mid(1).toLower() && random != random.toUpper();
}

void RemoveMatching(const QString& folder, const std::function<bool(const QString&)>& matches,
                    QStringList& removed) {
    static const QRegularExpression sideEnding("(-journal|-wal|-shm)$");
    QStringList sides;
    for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (info.isSymLink() || !matches(info.fileName())) continue;
        const QString path = info.absoluteFilePath();
        if (sideEnding.match(path).hasMatch())
            sides << path;
        else if (RemoveUnlessBeingWritten(path))
            removed << path;
    }
    // A database's side file goes once the database is gone, and stays
    // while a running save still writes it.
    for (const QString& side : sides)
        if (!QFileInfo::exists(QString(side).remove(sideEnding)) && QFile::remove(side)) removed << side;
}

void RemoveIn(const QString& folder, FolderKind kind, QStringList& removed) {
    RemoveMatching(folder, [kind](const QString& name) { return IsOwnTemporaryFile(name, kind); }, removed);
}

}  // namespace

bool IsOwnTemporaryFile(const QString& fileName, FolderKind folder) {
    return OwnNaming(fileName) || EarlierNaming(fileName, folder);
}

QStringList RemoveStaleTemporaryFiles(const QString& programFolder) {
    QStringList removed;
    const QDir folder(programFolder);
    // The work copy is replaced before it is ever opened again; its journal
    // belongs to what a killed run left in it, and must never be rolled back
    // into anything.
    for (const QString& side : DatabaseSideFiles(folder.filePath(WorkCopyFileName)))
        if (QFileInfo::exists(side) && QFile::remove(side)) removed << side;
    RemoveIn(programFolder, FolderKind::ProgramFolder, removed);
    RemoveIn(folder.filePath("Data"), FolderKind::DataFolder, removed);
    RemoveIn(folder.filePath("Logs"), FolderKind::Other, removed);
    return removed;
}

QStringList RemoveStaleCopiesOf(const QString& projectFile) {
    const QFileInfo project(projectFile);
    const QRegularExpression copyOfIt("^" + QRegularExpression::escape(project.fileName() + TemporaryNameMark) +
                                      "[A-Za-z0-9]{6}" + DatabaseEnding + "$");
    QStringList removed;
    RemoveMatching(project.absolutePath(), [&](const QString& name) { return copyOfIt.match(name).hasMatch(); },
                   removed);
    return removed;
}

}  // namespace kv
