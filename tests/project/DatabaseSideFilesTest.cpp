// What lies beside a database and what its header asks for are looked at
// before SQLite opens it, for every kind the program reads. The program never
// writes a write-ahead log: a -wal beside a file, or a header that asks for
// one, is refused naming the file, and nothing is written or left beside it.
// A journal of an unfinished change is refused beside a file the program only
// reads; beside a run log or the tree class lookup, which the program writes
// in place, it is the trace of the program's own write, and SQLite's rollback
// makes the file whole again.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "common/KavarinError.h"
#include "project/Database.h"
#include "project/MasterDatabases.h"
#include "project/ProjectDatabase.h"
#include "support/AnotherTool.h"
#include "support/FileBytes.h"
#include "support/InterruptedWrites.h"

namespace kv::test {
namespace {

// A database as one of the program's readers opens it.
struct Reader {
    const char* name;
    QString master;  // the file copied to make one; empty: an inventory of another tool
    DatabaseKind kind;
    bool readOnly;
    bool journalIsOwn;  // a journal beside it comes from the program's own write
};

const Reader kReaders[] = {
    {"a project at File > Open", MasterProjectFileName, DatabaseKind::Project, true, false},
    {"an inventory", QString(), DatabaseKind::Inventory, true, false},
    {"the FVS translation table", FvsTranslationFileName, DatabaseKind::FvsTranslation, true, false},
    {"a run log a run is written into", MasterLogFileName, DatabaseKind::RunLog, false, true},
    {"a run log chosen to append to", MasterLogFileName, DatabaseKind::RunLog, true, true},
    {"the tree class lookup", TreeClassMasterFileName, DatabaseKind::TreeClassLookup, false, true},
};

enum class Trace { WriteAheadLogBeside, HeaderSaysWriteAheadLog, HotJournal };

const struct {
    const char* name;
    Trace trace;
} kTraces[] = {{"a -wal beside it", Trace::WriteAheadLogBeside},
               {"a header that says write-ahead log", Trace::HeaderSaysWriteAheadLog},
               {"a journal of an unfinished change beside it", Trace::HotJournal}};

// The file and every side file SQLite may keep beside it, as bytes; a file
// that is not there reads as "none".
QMap<QString, QByteArray> Snapshot(const QString& path) {
    QMap<QString, QByteArray> bytes;
    for (const QString& name : {path, path + "-journal", path + "-wal", path + "-shm"})
        bytes[name] = QFileInfo::exists(name) ? FileBytes(name) : QByteArray("none");
    return bytes;
}

class DatabaseSideFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        for (const QString& master : {MasterProjectFileName, MasterLogFileName, TreeClassMasterFileName,
                                      FvsTranslationFileName})
            WriteMasterDatabaseWhenMissing(dir.path(), master);
    }
    QString Make(const Reader& reader, const QString& name) {
        const QString path = dir.filePath(name);
        if (!reader.master.isEmpty()) {
            EXPECT_TRUE(QFile::copy(dir.filePath(reader.master), path));
            QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        } else {
            EXPECT_TRUE(RunWithAnotherTool(path, {"CREATE TABLE InventoryArea (fuelbeddepthavg, tpaneedles, tpabrk1, "
                                                  "locationname)",
                                                  "INSERT INTO InventoryArea VALUES (12, 0.5, 1, 'Ridge')"}));
        }
        return path;
    }
    // Opens `path` as `reader` does and reads it; the refusal's text, empty
    // when it opened.
    static QString Open(const Reader& reader, const QString& path) {
        try {
            if (reader.kind == DatabaseKind::Project) {
                CheckProjectFile(path);
            } else {
                Database db(path, ConnectionRules{reader.kind, reader.readOnly, true});
                db.Tables();
            }
        } catch (const KavarinError& e) {
            return QString::fromStdString(e.Description());
        }
        return QString();
    }
    QTemporaryDir dir;
};

TEST_F(DatabaseSideFiles, EachKindIsRefusedOrRolledBackAsItsWritesSayAndNothingIsLeftBeside) {
    int n = 0;
    for (const Reader& reader : kReaders) {
        for (const auto& trace : kTraces) {
            SCOPED_TRACE(std::string(reader.name) + " with " + trace.name);
            const QString path = Make(reader, QString("file%1.db").arg(++n));
            const QByteArray whole = FileBytes(path);
            QString side;
            switch (trace.trace) {
                case Trace::WriteAheadLogBeside:
                    LeaveWriteAheadLog(path);
                    side = path + "-wal";
                    break;
                case Trace::HeaderSaysWriteAheadLog:
                    ASSERT_TRUE(SetWriteAheadLogMode(path));
                    break;
                case Trace::HotJournal:
                    LeaveHotJournal(path);
                    side = path + "-journal";
                    break;
            }
            const QMap<QString, QByteArray> before = Snapshot(path);

            const QString said = Open(reader, path);

            if (trace.trace == Trace::HotJournal && reader.journalIsOwn) {
                EXPECT_EQ(said, "");
                EXPECT_FALSE(QFileInfo::exists(side));
                EXPECT_TRUE(FileBytes(path) == whole) << "not rolled back whole";
            } else {
                EXPECT_TRUE(said.startsWith(path + " cannot be opened: ")) << said.toStdString();
                if (!side.isEmpty()) {
                    EXPECT_TRUE(said.contains("beside it lies " + side)) << said.toStdString();
                }
                const QMap<QString, QByteArray> after = Snapshot(path);
                for (const QString& name : before.keys())
                    EXPECT_TRUE(after[name] == before[name]) << name.toStdString() << " is not as it was";
            }
            EXPECT_FALSE(QFileInfo::exists(path + "-shm"));
            if (trace.trace != Trace::WriteAheadLogBeside) {
                EXPECT_FALSE(QFileInfo::exists(path + "-wal"));
            }
        }
    }
}

}  // namespace
}  // namespace kv::test
