#pragma once
// Files that never appear half-written: the new content goes to a temporary
// file of our own naming in the target's folder ("<target>.kvtmp-XXXXXX"),
// is put on disk (a scratch file only handed to the system), and only then
// renamed over the target. A run that is
// killed part way leaves the target as it was and, at worst, a temporary
// file that the next start-up removes (StaleFiles.h).
#include <functional>
#include <memory>

#include <QByteArray>
#include <QString>

class QFile;
class QTemporaryFile;

namespace kv {

// What every temporary name of ours holds between the target's name and
// its random part.
inline const QString TemporaryNameMark = QStringLiteral(".kvtmp-");

// The points a save passes; tests make a save fail after any of them.
enum class SaveStep {
    SettingsWritten,    // the main window's settings are in the work copy
    ConnectionClosed,   // the work copy is closed and complete in its file
    CopyWritten,        // the temporary copy holds every byte, not yet renamed
    CopyRenamed,        // the copy has replaced the target
    WorkCopyReopened,
};
using SaveStepHook = std::function<void(SaveStep)>;

// Whether the new content is on disk before it replaces the target. Every
// file a user keeps is; a scratch file the program replaces before it is
// ever read again after a crash (the work copy) need only survive the
// program: after the rename it is whole for every reader, and only a crash
// of the system could leave it short.
enum class Durability { OnDisk, ForThisRun };

// One file replaced in one rename. Failures raise FileFailure naming the
// target and giving the system's reason; until Commit the target is
// untouched, and an uncommitted temporary file is removed when the object
// goes. A target the user may not write (read-only) is refused before
// anything is written. From its creation to its rename the temporary file
// is held (see RemoveUnlessBeingWritten), so that the clean-up of another
// run of the program never takes it away.
class AtomicFile {
public:
    explicit AtomicFile(QString target, Durability durability = Durability::OnDisk);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    void Write(const QByteArray& bytes);
    // The rest of the open file `source`; raises FileFailure naming both.
    void WriteRestOf(QFile& source);
    // On disk (as the durability asks), then renamed over the target.
    void Commit();
    QString TemporaryPath() const;

private:
    QString target_;
    Durability durability_;
    std::unique_ptr<QTemporaryFile> file_;
    int holdDescriptor_ = -1;
};

// Removes a temporary file of ours that a killed run left behind. One that a
// run of the program is writing now (an AtomicFile holds it) stays, and so
// does one that cannot be checked. True when it was removed.
bool RemoveUnlessBeingWritten(const QString& path);

// Renames `from` over `to` in one step (an existing `to` is replaced);
// raises FileFailure naming both when it cannot.
void RenameOver(const QString& from, const QString& to);

// Replaces (or creates) `target` with `bytes`.
void WriteFileAtomically(const QString& target, const QByteArray& bytes);

// Raises FileFailure naming both files when the copy cannot be made; the
// target is then as it was.
void CopyFileAtomically(const QString& source, const QString& target,
                        const SaveStepHook& hook = {}, Durability durability = Durability::OnDisk);

}  // namespace kv
