#include "project/DatabaseFileCheck.h"

#include <cerrno>

#include <unistd.h>

#include <QByteArray>
#include <QFile>

#include "common/InputFile.h"
#include "project/Database.h"
#include "project/FileIdentity.h"
#include "project/StorageError.h"

namespace kv {

namespace {

// The first bytes of every SQLite database, and the places of its write and
// read format versions: 2 in either means a write-ahead log.
const QByteArray SqliteMagic("SQLite format 3", 16);
constexpr int WriteVersionByte = 18;
constexpr int ReadVersionByte = 19;
constexpr char WriteAheadLogVersion = 2;

// The start of the file, read from a descriptor opened as every input file is.
// Empty when it cannot be read: SQLite then says why it cannot open it.
QByteArray HeaderOf(const QString& path) {
    const int fd = OpenInputFile(QFile::encodeName(path).toStdString());
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            RaiseStorageError(err::FileFailure, QString("The file %1 does not exist.").arg(path));
        return {};
    }
    QByteArray header(100, '\0');
    ssize_t count = -1;
    do {
        count = ::read(fd, header.data(), header.size());
    } while (count < 0 && errno == EINTR);
    ::close(fd);
    header.truncate(count < 0 ? 0 : static_cast<int>(count));
    return header;
}

// Whether a journal beside a file of `kind` comes from a write of the
// program's own. A project the user opens is checked for one before
// (CheckProjectFile); one opened for writing is the work copy or a master.
bool JournalIsOwn(DatabaseKind kind, bool readOnly) {
    switch (kind) {
        case DatabaseKind::RunLog:
        case DatabaseKind::TreeClassLookup:
        case DatabaseKind::Building:
            return true;
        case DatabaseKind::Project:
            return !readOnly;
        case DatabaseKind::FvsTranslation:
        case DatabaseKind::Inventory:
            return false;
    }
    return false;
}

}  // namespace

bool CheckDatabaseFile(const QString& path, DatabaseKind kind, bool readOnly) {
    const QByteArray header = HeaderOf(path);
    if (header.startsWith(SqliteMagic) && header.size() > ReadVersionByte &&
        (header[WriteVersionByte] == WriteAheadLogVersion || header[ReadVersionByte] == WriteAheadLogVersion))
        RaiseStorageError(err::WriteAheadLog,
                          QString("%1 cannot be opened: its header says that its changes are kept in a write-ahead "
                                  "log beside it, which Kavarin never writes; another program has set it so. Set it "
                                  "back to a rollback journal (journal mode DELETE) in that program, and open the "
                                  "file again.")
                              .arg(path));
    // SQLite keeps them beside the file a link names, not beside the link.
    const QString named = FileNamedBy(path);
    const QString log = named + "-wal";
    if (SideFileHoldsChange(log))
        RaiseStorageError(err::UnfinishedChange,
                          QString("%1 cannot be opened: beside it lies %2, a write-ahead log, which Kavarin never "
                                  "writes: it holds changes another program has not yet written into the file. Let "
                                  "that program finish with the file (it writes them in as it closes it), or, if "
                                  "they do not belong to this file, move %2 to another folder; then open the file "
                                  "again.")
                              .arg(path, log));
    const QString journal = named + "-journal";
    if (!SideFileHoldsChange(journal)) return false;
    if (JournalIsOwn(kind, readOnly)) return readOnly;
    RaiseStorageError(err::UnfinishedChange,
                      QString("%1 cannot be opened: beside it lies %2, left by a program that stopped while it was "
                              "changing the file. Kavarin only reads this file and cannot tell whether that "
                              "unfinished change belongs to it. If it does, open the file once in the program that "
                              "wrote it, which undoes the change; if not, move %2 to another folder. Then open the "
                              "file again.")
                          .arg(path, journal));
}

}  // namespace kv
