#pragma once
// Files that a run of the program leaves behind only when it is killed or
// fails part way: temporary files of our own naming, with the journals of
// those that are databases, and the journal of the work copy. The start-up
// removes them, and the open of a project those beside it; nothing else is
// touched.
#include <QString>
#include <QStringList>

namespace kv {

// Whether `fileName` (a name without folder) is one of our temporary files:
// "<name>.kvtmp-<letters or digits>", also with a database's -journal, -wal
// or -shm ending. Earlier versions named them "<name>.XXXXXX" (six random
// letters): in the program folder such names of the program's own files
// count, in the Data folder such names of project files (see the .cpp).
enum class FolderKind { ProgramFolder, DataFolder, Other };
bool IsOwnTemporaryFile(const QString& fileName, FolderKind folder);

// Removes our temporary files from the program folder and its Data and Logs
// folders, and the journal of the work copy; only at start-up, once no other
// instance runs and before any project is open. Returns what was removed.
QStringList RemoveStaleTemporaryFiles(const QString& programFolder);

// Removes what saves of `projectFile` that were killed part way left beside
// it, wherever it lies: only "<its name>.kvtmp-XXXXXX", also with a
// database's -journal, -wal or -shm ending, and none that a running save
// still writes. Returns what was removed.
QStringList RemoveStaleCopiesOf(const QString& projectFile);

}  // namespace kv
