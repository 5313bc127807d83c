// Appending fire behaviour runs to a log made from the master log.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "common/KavarinError.h"
#include "fire_run/store/RunLog.h"
#include "project/Database.h"
#include "project/MasterDatabases.h"
#include "project/StorageError.h"
#include "support/CraftedDatabase.h"
#include "support/FileBytes.h"
#include "support/InterruptedWrites.h"
#include "support/SpecialFiles.h"

namespace kv::test {
namespace {

// Each test gets a fresh temporary folder holding the master databases and a Logs folder with a
// new log made from the master log. The state points at that log and is marked open. SetUp must
// write the master databases before CreateNewLog, since NewLogsAndContinuedLogs shows that
// CreateNewLog fails once the master log is gone.
class RunLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        WriteMissingMasterDatabases(dir.path());
        QDir(dir.path()).mkpath("Logs");
        // ProposeNewLogName gives only a file name inside Logs, so it is joined to the folder path
        // here.
        state.RunLogFile = QDir(dir.path()).filePath("Logs/" + ProposeNewLogName(dir.path() + "/Logs"));
        ASSERT_TRUE(CreateNewLog(dir.path(), state.RunLogFile));
        state.FireRunLogOpen = true;
    }

    // A run as the window shows it, with padded numbers, "N/C" in several spellings, a thousands
    // separator and two tree rows. The logging conversions checked below each start from one of
    // these texts.
    static FireRunShown ComputedRun() {
        FireRunShown s;
        s.AreaName = "Ridge";
        s.Organization = "District 4";
        s.DateTaken = "06/01/2024";
        // The leading "d: " is not logged: FuelModel reads "GR2 Low load, dry climate grass", and
        // "D: 10 Timber" becomes "10 Timber".
        s.FuelModelCaption = "d: GR2 Low load, dry climate grass";
        s.CBHUsed = "12.5";
        // Logged instead of CBHUsed only in fire-only mode or when OverrideCBH is set; both cases
        // read 20.
        s.ManualCBH = " 20";
        s.CanopyCeilingHeight = "N/C";
        s.BasalArea = 123.4;
        s.CriticalBulkDensity = "0.0069";
        // Logged as CanopyBulkDensitykgm3 "0.0993", that is 0.0062 lb/ft3 x 16.0185 = 0.09931
        // rounded to four places.
        s.CBDUsed = "0.0062";
        s.Slope = "30";
        s.SurfaceRateOfSpread = "4.56";
        s.SurfaceFlameLength = "2.1";
        // Logged padded to eight characters as "    0.45"; cleared, it is logged as "-99".
        s.CanopyFuelLoadingForCrowning = "0.45";
        s.CrownRateOfSpread = "n/c";
        s.FireFlameLength = "N/C ";
        s.RateOfActiveCrowning = "40.2";
        s.ProbabilityOfIgnition = "55";
        s.SpotDistanceSurface = "0.1";
        s.SpotDistanceTrees = "N/C";
        s.CrownFractionMethod = "RMRS RP-29";
        s.CrownFractionBurned = "0.35";
        s.MaxRateOfSpread = "N/C";
        s.TorchingIndex = "25.3";
        s.CrowningIndex = "31";
        s.FireType = "Passive";
        s.Hours = "2";
        // The comma is dropped on logging, giving EllipticalFireSize 1234.5.
        s.FireSizeAcres = "1,234.5";
        // Twenty columns per tree row; only the ones set here are checked. Column 9 "N/A" is
        // logged as CrownVolumeScorched "-99", while " 12" keeps its blank. Column 12 "AB" is
        // logged padded to "AB  ".
        QStringList tree(20);
        tree[0] = "1"; tree[1] = "    7"; tree[2] = "  12.3"; tree[3] = "Douglas-fir"; tree[4] = "80";
        tree[5] = "0.40"; tree[6] = "   100.000"; tree[7] = "CD"; tree[8] = " 45"; tree[9] = "N/A";
        tree[12] = "PSME";
        QStringList second = tree;
        second[9] = " 12";
        second[12] = "AB";
        s.TreeEffects = {tree, second};
        return s;
    }

    // What the log holds, read by another tool.
    QVariant Value(const QString& sql) {
        // An invalid QVariant is returned when the query yields no row, so toInt reads 0 and
        // toString reads empty. A failed open is only a nonfatal failure.
        QVariant value;
        EXPECT_TRUE(WorkWithAnotherTool(state.RunLogFile, [&](QSqlDatabase db) {
            QSqlQuery q(sql, db);
            if (q.next()) value = q.value(0);
        }));
        return value;
    }

    // QTemporaryDir removes the folder and every log in it when the fixture is destroyed.
    QTemporaryDir dir;
    RunLogState state;
};

// Numbers are padded to four digits, but 10000 keeps all five rather than being cut.
TEST_F(RunLogTest, RunIdentifiersKeepAllDigits) {
    EXPECT_EQ(RunIdentifier("RUN", 0), "RUN-0000");
    EXPECT_EQ(RunIdentifier("RUN", 7), "RUN-0007");
    EXPECT_EQ(RunIdentifier("RUN", 9999), "RUN-9999");
    EXPECT_EQ(RunIdentifier("RUN", 10000), "RUN-10000");
}

// The first run takes the current NextRunNumber, giving RUN-0000, and leaves it at 1. The second
// run gets RUN-0001, which LastRunIdentifier then reports.
TEST_F(RunLogTest, AppendsTheShownRunWithNotComputedAsMinus99) {
    FireRunShown run = ComputedRun();
    LogFireBehaviorRun(state, run);
    EXPECT_EQ(state.NextRunNumber, 1);
    EXPECT_EQ(Value("SELECT runID FROM FBAreaResults").toString(), "RUN-0000");
    EXPECT_EQ(Value("SELECT FuelModel FROM FBAreaResults").toString(), "GR2 Low load, dry climate grass");
    // Zero because OverrideCBH is left unset, so CBHUsed 12.5 is the base logged.
    EXPECT_EQ(Value("SELECT OverideCBHUsed FROM FBAreaResults").toInt(), 0);
    EXPECT_DOUBLE_EQ(Value("SELECT CanopyBaseHeight FROM FBAreaResults").toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(Value("SELECT CanopyCeilingHeight FROM FBAreaResults").toDouble(), -99);
    EXPECT_DOUBLE_EQ(Value("SELECT BasalArea FROM FBAreaResults").toDouble(), 123.4);
    EXPECT_EQ(Value("SELECT CanopyBulkDensitykgm3 FROM FBAreaResults").toString(), "0.0993");
    EXPECT_EQ(Value("SELECT CanopyFuelLoadingForCrowning FROM FBAreaResults").toString(), "    0.45");
    EXPECT_DOUBLE_EQ(Value("SELECT ResultantROS FROM FBAreaResults").toDouble(), -99);
    // Only the exact text "N/C" counts: with a trailing blank it reads 0.
    EXPECT_DOUBLE_EQ(Value("SELECT ResultantFL FROM FBAreaResults").toDouble(), 0);
    EXPECT_DOUBLE_EQ(Value("SELECT SpottingDistanceFromTorchingTrees FROM FBAreaResults").toDouble(), -99);
    EXPECT_DOUBLE_EQ(Value("SELECT MaxRateOfSpread FROM FBAreaResults").toDouble(), -99);
    EXPECT_DOUBLE_EQ(Value("SELECT EllipticalFireSize FROM FBAreaResults").toDouble(), 1234.5);

    // Both tree rows are written under the run's identifier, numbered 1 and 2 in the order given.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM FBTreeEffects WHERE runID = 'RUN-0000'").toInt(), 2);
    EXPECT_EQ(Value("SELECT SpeciesCode FROM FBTreeEffects WHERE ID = 2").toString(), "AB  ");
    EXPECT_EQ(Value("SELECT CrownVolumeScorched FROM FBTreeEffects WHERE ID = 1").toString(), "-99");
    EXPECT_EQ(Value("SELECT CrownVolumeScorched FROM FBTreeEffects WHERE ID = 2").toString(), " 12");
    EXPECT_EQ(Value("SELECT TreeNum FROM FBTreeEffects WHERE ID = 1").toString(), "    7");
    EXPECT_EQ(Value("SELECT ProbabiltyOfMortality FROM FBTreeEffects WHERE ID = 1").toString(), " 45");

    LogFireBehaviorRun(state, run);
    EXPECT_EQ(Value("SELECT runID FROM FBAreaResults WHERE ID = 2").toString(), "RUN-0001");
    EXPECT_EQ(LastRunIdentifier(state.RunLogFile), std::optional<QString>("RUN-0001"));
}

// In fire-only mode the manual base " 20" is logged and no tree rows are written, even though the
// run holds two. The second half shows that OverrideCBH alone also logs the manual base when
// CBHUsed is "N/C".
TEST_F(RunLogTest, FireOnlyRunLogsTheManualBaseAndNoTrees) {
    FireRunShown run = ComputedRun();
    run.FireOnlyMode = true;
    run.CanopyFuelLoadingForCrowning.clear();
    LogFireBehaviorRun(state, run);
    EXPECT_DOUBLE_EQ(Value("SELECT CanopyBaseHeight FROM FBAreaResults").toDouble(), 20);
    EXPECT_EQ(Value("SELECT CanopyFuelLoadingForCrowning FROM FBAreaResults").toString(), "-99");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM FBTreeEffects").toInt(), 0);

    run = ComputedRun();
    run.OverrideCBH = true;
    run.CBHUsed = "N/C";
    run.TreeEffects.clear();
    LogFireBehaviorRun(state, run);
    EXPECT_DOUBLE_EQ(Value("SELECT CanopyBaseHeight FROM FBAreaResults WHERE ID = 2").toDouble(), 20);
    EXPECT_EQ(Value("SELECT OverideCBHUsed FROM FBAreaResults WHERE ID = 2").toInt(), 1);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM FBTreeEffects").toInt(), 0);
}

// Empty area, organization and date become "Untitled", "Not Entered" and the given day as
// MM/dd/yyyy, so 3 July 2024 gives "07/03/2024". The tree rows carry the filled name too. A single
// blank is not empty and is kept.
TEST_F(RunLogTest, EmptyIdentificationIsFilledAndLogged) {
    FireRunShown run = ComputedRun();
    run.AreaName.clear();
    run.Organization.clear();
    run.DateTaken.clear();
    run.FuelModelCaption = "D: 10 Timber";
    LogFireBehaviorRun(state, run, QDate(2024, 7, 3));
    EXPECT_EQ(Value("SELECT AreaName || '|' || Organization || '|' || DateTaken FROM FBAreaResults").toString(),
              "Untitled|Not Entered|07/03/2024");
    EXPECT_EQ(Value("SELECT DISTINCT AreaName FROM FBTreeEffects").toString(), "Untitled");
    EXPECT_EQ(Value("SELECT FuelModel FROM FBAreaResults").toString(), "10 Timber");
    FireRunShown blanks = ComputedRun();
    blanks.AreaName = " ";
    FillEmptyIdentification(blanks, QDate(2024, 7, 3));
    EXPECT_EQ(blanks.AreaName, " ");
}

// With the tree table dropped, writing the tree rows fails. No area row remains either, so the run
// is written whole or not at all, and the number 41 is kept for the next try. A log file that does
// not exist also throws without moving the number.
TEST_F(RunLogTest, FailedAppendWritesNothingAndKeepsTheNumber) {
    state.NextRunNumber = 41;
    ASSERT_TRUE(RunWithAnotherTool(state.RunLogFile, {"DROP TABLE FBTreeEffects"}));
    FireRunShown run = ComputedRun();
    EXPECT_THROW(LogFireBehaviorRun(state, run), KavarinError);
    EXPECT_EQ(state.NextRunNumber, 41);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM FBAreaResults").toInt(), 0);

    state.RunLogFile = QDir(dir.path()).filePath("Logs/gone.mdb");
    EXPECT_THROW(LogFireBehaviorRun(state, run), KavarinError);
    EXPECT_EQ(state.NextRunNumber, 41);
}

TEST_F(RunLogTest, TheLastNumberIsRefusedBeforeAnythingIsWritten) {
    // The largest int32 value; the test shows this number is refused before any row is written.
    state.NextRunNumber = 2147483647;
    FireRunShown run = ComputedRun();
    EXPECT_THROW(LogFireBehaviorRun(state, run), KavarinError);
    EXPECT_EQ(state.NextRunNumber, 2147483647);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM FBAreaResults").toInt(), 0);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM FBTreeEffects").toInt(), 0);
}

// A log that declares more than the program's own tables: logging never
// reports a run it did not write (a conflict clause on the area's name
// dropped the row "Untitled" while the run number moved on), and choosing
// it to continue is refused as well, naming what it declares; the file is
// left as it is.
TEST_F(RunLogTest, ALogDeclaringMoreThanTheProgramsTablesIsRefused) {
    // Each case edits the master log's schema text while crafting, then runs statements through
    // another tool. It also holds the text the refusal must contain and the error number expected,
    // which differs for the trigger case.
    const struct {
        const char* name;
        TextReplacements script;
        QStringList afterwards;
        const char* finding;
        int32_t number;
    } cases[] = {
        {"a name kept once",
         {{"  AreaName TEXT,\n  Organization TEXT,\n  DateTaken TEXT,\n  FuelModel",
           "  AreaName TEXT UNIQUE ON CONFLICT IGNORE,\n  Organization TEXT,\n  DateTaken TEXT,\n  FuelModel"}},
         {"INSERT INTO FBAreaResults (runID, AreaName) VALUES ('RUN-0040', 'Untitled')"},
         "the column AreaName of table FBAreaResults is declared \"AreaName TEXT UNIQUE ON CONFLICT IGNORE\" where "
         "Kavarin declares \"AreaName TEXT\"",
         err::ForeignSchema},
        {"a CHECK",
         {{"  EllipticalFireSize DOUBLE\n);", "  EllipticalFireSize DOUBLE,\n  CHECK (FireType <> 'Active')\n);"}},
         {},
         "the table FBAreaResults declares \"CHECK(FireType <> 'Active')\"",
         err::ForeignSchema},
        {"a virtual table for the tree effects",
         {},
         {"DROP TABLE FBTreeEffects", "CREATE VIRTUAL TABLE FBTreeEffects USING fts4(runID, AreaName)"},
         "it holds a virtual table \"FBTreeEffects\" (module fts4)",
         err::ForeignSchema},
        {"a trigger recorded as 'TRIGGER'",
         {},
         {"CREATE TRIGGER forget AFTER INSERT ON FBAreaResults BEGIN DELETE FROM FBAreaResults; END",
          "PRAGMA writable_schema = ON", "UPDATE sqlite_master SET type = 'TRIGGER' WHERE name = 'forget'"},
         "trigger \"forget\" on table FBAreaResults",
         err::StoredSql},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new file per case, so one case's edits cannot reach the next.
        state.RunLogFile = QDir(dir.path()).filePath(QString("Logs/crafted%1.mdb").arg(++n));
        CraftFromScript(state.RunLogFile, MasterLogFileName, c.script);
        ASSERT_TRUE(RunWithAnotherTool(state.RunLogFile, c.afterwards));
        // Taken before either call, to show afterwards that neither the refused append nor the
        // refused choice wrote to the file.
        const QByteArray before = FileBytes(state.RunLogFile);
        ASSERT_FALSE(before.isEmpty());
        state.NextRunNumber = 41;
        try {
            LogFireBehaviorRun(state, ComputedRun());
            ADD_FAILURE() << "the run was logged";
        } catch (const KavarinError& e) {
            EXPECT_EQ(e.Number(), c.number);
            // The refusal names the log file first, then what it declares.
            EXPECT_TRUE(QString::fromStdString(e.Description()).startsWith(state.RunLogFile + " cannot be opened: "))
                << e.Description();
            EXPECT_NE(e.Description().find(c.finding), std::string::npos) << e.Description();
        }
        EXPECT_EQ(state.NextRunNumber, 41);
        // Choosing the log to continue is refused with the same finding, not only writing into it.
        try {
            LastRunIdentifier(state.RunLogFile);
            ADD_FAILURE() << "the log was taken to continue";
        } catch (const KavarinError& e) {
            EXPECT_NE(e.Description().find(c.finding), std::string::npos) << e.Description();
        }
        EXPECT_EQ(FileBytes(state.RunLogFile), before);
    }
}

// A lone KavarinFBLog3.mdb does not make the proposal go past it: 2 is proposed. A log just
// created holds no run, so no last identifier exists.
TEST_F(RunLogTest, NewLogsAndContinuedLogs) {
    const QString logs = QDir(dir.path()).filePath("Logs");
    // Opening for writing is enough to leave an empty file with that name; the temporary QFile
    // closes it.
    QFile(QDir(logs).filePath("KavarinFBLog3.mdb")).open(QIODevice::WriteOnly);
    EXPECT_EQ(ProposeNewLogName(logs), "KavarinFBLog2.mdb");
    EXPECT_EQ(LastRunIdentifier(state.RunLogFile), std::nullopt);

    const QString letter = QDir(logs).filePath("letter.mdb");
    QFile file(letter);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a database at all, just words");
    file.close();
    // Any bytes that are not a database give this fixed message, without the file name.
    try {
        LastRunIdentifier(letter);
        FAIL() << "a letter was taken for a log";
    } catch (const KavarinError& e) {
        EXPECT_EQ(e.Description(), "The file selected is not a Kavarin log file");
    }
    // Without the master log no new log can be made, and CreateNewLog reports false rather than
    // throwing.
    QFile::remove(QDir(dir.path()).filePath(MasterLogFileName));
    EXPECT_FALSE(CreateNewLog(dir.path(), QDir(logs).filePath("new.mdb")));
}

// A log that is no regular file (a named pipe, a socket, a folder, a device
// through a link) is refused at once, naming it, when it is chosen and when a
// run is written into it.
TEST_F(RunLogTest, ALogThatIsNoRegularFileIsRefusedNamingItWithoutWaiting) {
    const std::vector<SpecialFile> files = MakeSpecialFiles(dir.filePath("special").toStdString(), "Log.mdb");
    const PipeWriterLater writer(files);
    for (const SpecialFile& file : files) {
        SCOPED_TRACE(file.what);
        // A copy per file leaves the fixture's own state pointing at the real log.
        RunLogState special = state;
        special.RunLogFile = QString::fromStdString(file.path);
        // Refusal yields what the thrown error says, compared with the wording each special file
        // expects.
        EXPECT_EQ(Refusal([&] { LastRunIdentifier(special.RunLogFile); }), file.Said());
        EXPECT_EQ(Refusal([&] { LogFireBehaviorRun(special, ComputedRun(), QDate(2024, 6, 1)); }), file.Said());
    }
}

// A run whose writing stopped part way left a journal beside the log: the
// log is the program's own, written in place, and choosing it to append to
// rolls that write back, as logging the next run does.
TEST_F(RunLogTest, TheJournalOfAStoppedRunIsRolledBackWhenTheLogIsChosen) {
    // Read before logging, because logging advances NextRunNumber past this run.
    const QString last = RunIdentifier(state.RunIdPrefix, state.NextRunNumber);
    LogFireBehaviorRun(state, ComputedRun(), QDate(2024, 6, 1));
    const QByteArray logged = FileBytes(state.RunLogFile);
    LeaveHotJournal(state.RunLogFile);

    // Choosing the log rolls the journal back: the journal is gone and the file holds exactly the
    // bytes it had once the run was logged.
    EXPECT_EQ(LastRunIdentifier(state.RunLogFile), std::optional<QString>(last));
    EXPECT_FALSE(QFileInfo::exists(state.RunLogFile + "-journal"));
    EXPECT_EQ(FileBytes(state.RunLogFile), logged);
}

}  // namespace
}  // namespace kv::test
