// The readers of the surface loading sources: every message names the file,
// and a load column that holds text or binary data is refused, naming the
// file, the table, the row and the column, never read as 0.
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <limits>

#include "common/KavarinError.h"
#include "project/StorageError.h"
#include "support/AnotherTool.h"
#include "support/FileBytes.h"
#include "support/SpecialFiles.h"
#include "surface_fire/store/SurfaceLoadingReaders.h"

namespace kv {
namespace {

class InventoryReaderTest : public ::testing::Test {
protected:
    // An inventory of one row; `tpabrk1` holds `oneHour` as given.
    QString Inventory(const QString& name, const QVariant& oneHour, bool withRow = true) {
        const QString path = dir.filePath(name);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "write-inventory");
            db.setDatabaseName(path);
            EXPECT_TRUE(db.open());
            QSqlQuery query(db);
            // Columns without a type keep what is written, as another tool may.
            EXPECT_TRUE(query.exec("CREATE TABLE InventoryArea (fuelbeddepthavg, tpaneedles, tpabrk1, tpabrk2, "
                                   "tpabrk3, tpabrk4, tpabrk5, tpabrk6, tpabrk7, locationname, Herbtonsperacre, "
                                   "Woodytonsperacre)"));
            if (withRow) {
                query.prepare("INSERT INTO InventoryArea VALUES (12, 0.5, ?, 2, 3, 1, 2, 3, 4, 'Ridge', 0.25, 1.5)");
                query.addBindValue(oneHour);
                EXPECT_TRUE(query.exec());
            }
        }
        QSqlDatabase::removeDatabase("write-inventory");
        return path;
    }
    std::string Failure(const QString& path) {
        LoadingBoxes boxes;
        try {
            ReadInventoryDatabase(path, true, boxes);
        } catch (const KavarinError& e) {
            return e.Description();
        }
        return "";
    }
    QTemporaryDir dir;
};

TEST_F(InventoryReaderTest, NumbersAndNumericTextAreRead) {
    for (const QVariant& oneHour : {QVariant(1.25), QVariant(QString("1.25"))}) {
        LoadingBoxes boxes;
        ReadInventoryDatabase(Inventory("good.ds3", oneHour), true, boxes);
        EXPECT_EQ(boxes.box[3].value_or(""), "1.25");
        EXPECT_EQ(boxes.box[0].value_or(""), "6.75");
        EXPECT_EQ(boxes.box[7].value_or(""), "0.25");
        EXPECT_EQ(boxes.name.value_or(""), "Ridge");
        QFile::remove(dir.filePath("good.ds3"));
    }
}

TEST_F(InventoryReaderTest, TextOrBinaryInALoadColumnIsRefusedWhereItIs) {
    const QString text = Inventory("text.ds3", QString("light"));
    EXPECT_EQ(Failure(text), (text + ": InventoryArea, row 1, column tpabrk1 holds the text \"light\", not a number")
                                 .toStdString());
    const QString blob = Inventory("blob.ds3", QByteArray("\x01\x02\x03", 3));
    EXPECT_EQ(Failure(blob), (blob + ": InventoryArea, row 1, column tpabrk1 holds binary data, not a number")
                                 .toStdString());
}

// A load must be one a fuel bed can have: never negative, never beyond
// anything the boxes can show.
TEST_F(InventoryReaderTest, LoadsOutOfRangeAreRefusedWhereTheyAre) {
    const struct {
        QVariant oneHour;
        const char* shown;
    } cases[] = {{-0.5, "-0.5"}, {1e300, "1e+300"}, {10000, "10000"}, {std::numeric_limits<double>::infinity(), "inf"}};
    int n = 0;
    for (const auto& c : cases) {
        const QString path = Inventory(QString("range%1.ds3").arg(++n), c.oneHour);
        EXPECT_EQ(Failure(path), (path + ": InventoryArea, row 1, column tpabrk1 holds " + c.shown +
                                  ", not a load in tons per acre from 0 to 9999")
                                     .toStdString());
    }
    LoadingBoxes boxes;
    ReadInventoryDatabase(Inventory("largest.ds3", 9999), true, boxes);
    EXPECT_EQ(boxes.box[3].value_or(""), "9999.00");

    const QString profile = dir.filePath("negative.pr3");
    QFile file(profile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\"Ridge\",0,0,1,2,3,0,4,0,0,0,-12,0.5,0,1\r\n");
    file.close();
    try {
        ReadPhotoSeriesProfile(profile, true, boxes);
        ADD_FAILURE();
    } catch (const KavarinError& e) {
        EXPECT_EQ(e.Description(),
                  (profile + ": field 12 holds -12, not a depth in inches from 0 to 9999").toStdString());
    }
}

// Written by another tool, an inventory may hold any plain tables, but
// nothing that decides what is read or runs: a view answering in place of a
// table, a trigger whatever the case of its recorded type, a generated
// column, a CHECK constraint, a conflict clause, a virtual table; and its
// pages must pass SQLite's own check. Each is refused under its own error,
// naming the file and what it holds, leaving no connection behind and the
// file as it was.
TEST_F(InventoryReaderTest, AnInventoryThatDeclaresMoreThanPlainDataIsRefused) {
    const QString closing = ". Kavarin reads a dead-and-down inventory only when its tables hold plain data.";
    const struct {
        const char* name;
        QStringList change;
        QString said;
        int32_t number;
    } cases[] = {
        {"a view",
         {"CREATE VIEW heavier AS SELECT tpabrk1 * 10 AS tpabrk1 FROM InventoryArea"},
         " cannot be opened: it carries SQL of its own, which would run on the data without your knowing (view "
         "\"heavier\"). A Kavarin file holds only tables and their indexes.",
         err::StoredSql},
        {"a trigger recorded as 'TRIGGER'",
         {"CREATE TRIGGER t AFTER INSERT ON InventoryArea BEGIN SELECT 1; END", "PRAGMA writable_schema = ON",
          "UPDATE sqlite_master SET type = 'TRIGGER' WHERE name = 't'"},
         " cannot be opened: it carries SQL of its own, which would run on the data without your knowing (trigger "
         "\"t\" on table InventoryArea). A Kavarin file holds only tables and their indexes.",
         err::StoredSql},
        {"a generated column",
         {"CREATE TABLE Sampled (a, heavier AS (a * 10))"},
         " cannot be opened: the column heavier of table Sampled is a generated column" + closing,
         err::ForeignSchema},
        {"a CHECK",
         {"CREATE TABLE Sampled (a, CHECK (a > 0))"},
         " cannot be opened: the table Sampled declares a CHECK constraint (\"CHECK(a > 0)\")" + closing,
         err::ForeignSchema},
        {"a conflict clause",
         {"CREATE TABLE Sampled (a UNIQUE ON CONFLICT REPLACE)"},
         " cannot be opened: the table Sampled declares a conflict clause (\"a UNIQUE ON CONFLICT REPLACE\")" +
             closing,
         err::ForeignSchema},
        {"a virtual table", {"CREATE VIRTUAL TABLE Notes USING fts4(body)"},
         " cannot be opened: it holds a virtual table \"Notes\" (module fts4)" + closing, err::ForeignSchema},
    };
    const QStringList connections = QSqlDatabase::connectionNames();
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Inventory(QString("crafted%1.ds3").arg(++n), 1.0);
        ASSERT_TRUE(test::RunWithAnotherTool(path, c.change));
        const QByteArray before = test::FileBytes(path);
        ASSERT_FALSE(before.isEmpty());
        LoadingBoxes boxes;
        try {
            ReadInventoryDatabase(path, true, boxes);
            ADD_FAILURE() << "the inventory was read";
        } catch (const KavarinError& e) {
            EXPECT_EQ(e.Number(), c.number);
            EXPECT_EQ(e.Description(), (path + c.said).toStdString());
        }
        EXPECT_FALSE(boxes.box[3].has_value());
        EXPECT_EQ(QSqlDatabase::connectionNames(), connections);
        EXPECT_EQ(test::FileBytes(path), before);
    }
}

// Other tables and indexes of the tool's are plain data, and are let be.
TEST_F(InventoryReaderTest, PlainTablesAndIndexesOfTheToolAreRead) {
    const QString path = Inventory("tool.ds3", 1.25);
    ASSERT_TRUE(test::RunWithAnotherTool(path, {"CREATE TABLE Transects (ID INTEGER PRIMARY KEY, Length REAL NOT NULL DEFAULT 0)",
                                    "CREATE INDEX TransectsByLength ON Transects (Length DESC)"}));
    LoadingBoxes boxes;
    ReadInventoryDatabase(path, true, boxes);
    EXPECT_EQ(boxes.box[3].value_or(""), "1.25");
}

TEST_F(InventoryReaderTest, EveryMessageNamesTheFile) {
    const QString empty = Inventory("empty.ds3", 1.0, false);
    EXPECT_EQ(Failure(empty), (empty + ": InventoryArea holds no row").toStdString());

    const QString notes = dir.filePath("notes.ds3");
    QFile file(notes);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("these are notes, not an inventory\n");
    file.close();
    EXPECT_EQ(QString::fromStdString(Failure(notes)).count(notes), 1) << Failure(notes);
    EXPECT_EQ(Failure(dir.filePath("gone.ds3")), (dir.filePath("gone.ds3") + ": the file does not exist").toStdString());

    const QString profile = dir.filePath("short.pro");
    QFile shortProfile(profile);
    ASSERT_TRUE(shortProfile.open(QIODevice::WriteOnly));
    shortProfile.write("\"Short\",1,2\r\n");
    shortProfile.close();
    LoadingBoxes boxes;
    try {
        ReadPhotoSeriesProfile(profile, false, boxes);
        ADD_FAILURE();
    } catch (const KavarinError& e) {
        EXPECT_EQ(e.Description(), (profile + ": Input past end of file").toStdString());
    }
    EXPECT_EQ(boxes.name.value_or(""), "Short");
}

// An inventory or a profile that is no regular file (a named pipe, a socket,
// a folder, a device through a link) is refused at once, naming it.
TEST_F(InventoryReaderTest, WhatIsNoRegularFileIsRefusedNamingItWithoutWaiting) {
    for (const char* name : {"stand.ds3", "stand.pro"}) {
        const std::vector<test::SpecialFile> files = test::MakeSpecialFiles(dir.filePath(name).toStdString(), name);
        const test::PipeWriterLater writer(files);
        for (const test::SpecialFile& file : files) {
            SCOPED_TRACE(name + (" as " + file.what));
            LoadingBoxes boxes;
            const QString path = QString::fromStdString(file.path);
            EXPECT_EQ(test::Refusal([&] {
                          if (path.endsWith(".ds3"))
                              ReadInventoryDatabase(path, true, boxes);
                          else
                              ReadPhotoSeriesProfile(path, true, boxes);
                      }),
                      file.Said());
        }
    }
}

}  // namespace
}  // namespace kv
