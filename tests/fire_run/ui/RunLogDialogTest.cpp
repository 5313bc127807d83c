// The run log dialog: choosing an existing log or a new one, stopping, and
// the checks of the prefix and number when it closes.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include "fire_run/store/RunLog.h"
#include "fire_run/ui/frmFBRuns.h"
#include "project/Database.h"
#include "project/MasterDatabases.h"
#include "support/ScriptedDialogs.h"
#include "support/UserInput.h"

namespace kv::test {
namespace {

// Each test gets a fresh temporary home holding the master databases and an empty Logs folder. The
// dialog reads and writes the shared state member, so a test sees the dialog's effect by checking
// that member directly.
class RunLogDialogTest : public ::testing::Test {
protected:
    // LogWithRuns copies the master log from this home, so it must be written before any test
    // builds a log. The Logs folder must exist because both file requests are expected to start
    // there.
    RunLogDialogTest() {
        WriteMissingMasterDatabases(settings.Home());
        QDir(settings.Home()).mkpath("Logs");
    }

    // The callback passed to the dialog records every path it is asked to replace and returns
    // replaceAnswer, so a test can agree to or refuse an overwrite. The dialog is shown so that
    // isVisible later tells whether a close went through.
    std::unique_ptr<frmFBRuns> Open() {
        auto dialog = std::make_unique<frmFBRuns>(state, settings.Home(), [this](const QString& path) {
            replaceAsked << path;
            return replaceAnswer;
        });
        dialog->show();
        return dialog;
    }
    QString LogPath(const QString& name) const { return settings.Home() + "/Logs/" + name; }
    // A log whose runs carry the given identifiers, in order.
    QString LogWithRuns(const QString& name, const QStringList& runIds) {
        // The file is removed first because QFile::copy does not overwrite an existing file.
        const QString path = LogPath(name);
        QFile::remove(path);
        QFile::copy(QDir(settings.Home()).filePath(MasterLogFileName), path);
        // Owner read and write are set so the copy can be written whatever permissions the master
        // file carries.
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        Database db(path, ConnectionRules{DatabaseKind::RunLog});
        // One FBAreaResults row is inserted per identifier, in list order, so the last identifier
        // is the log's last run.
        for (const QString& id : runIds) db.Exec("INSERT INTO FBAreaResults (runID) VALUES (?)", {id});
        return path;
    }
    // Queues the answer to the next scripted file dialog. An empty path acts as a cancelled
    // choice, as the cancel cases below use it.
    void Choose(const QString& path) { dialogs.files.push_back({path, QString()}); }
    // Returns the message box texts in the order they were shown, which lets a whole sequence of
    // warnings be compared at once.
    QStringList Messages() const {
        QStringList texts;
        for (const MessageRequest& m : dialogs.messages) texts << m.text;
        return texts;
    }

    TemporarySettings settings;
    ScriptedDialogs dialogs;
    RunLogState state;
    QStringList replaceAsked;
    // Defaults to yes, so choosing an existing file for a new log replaces it unless a test sets
    // this to false.
    bool replaceAnswer = true;
};

// With no log chosen, the file box shows "Logging Off" and cannot be edited, and the identifier
// fields show prefix "RUN" and number 0.
TEST_F(RunLogDialogTest, ShowsTheLoggingStateWhenItOpens) {
    auto dialog = Open();
    EXPECT_EQ(dialog->objectName(), "frmFBRuns");
    EXPECT_EQ(dialog->windowTitle(), "Fire Behavior Output Logging");
    EXPECT_EQ(dialog->txtFile->text(), "Logging Off");
    EXPECT_TRUE(dialog->txtFile->isReadOnly());
    EXPECT_EQ(dialog->txtPrefix->text(), "RUN");
    EXPECT_EQ(dialog->txtIncrement->text(), "0");
}

// Continuing a log takes the prefix and the number after its last run.
TEST_F(RunLogDialogTest, AppendingContinuesAfterTheLastRun) {
    // The last run, "RUN-0041", splits at its dash into prefix "RUN" and number 41, and the next
    // number is 41 + 1 = 42. The earlier "OLD-0003" does not set the prefix.
    const QString path = LogWithRuns("Ridge.mdb", {"OLD-0003", "RUN-0041"});
    auto dialog = Open();
    Choose(path);
    kv::test::Click(dialog->cmdBrowse);
    ASSERT_FALSE(dialogs.fileRequests.empty());
    EXPECT_EQ(dialogs.fileRequests.back().caption, "Open Existing Fire Behavior Results Log File");
    EXPECT_EQ(dialogs.fileRequests.back().folder, settings.Home() + "/Logs");
    EXPECT_TRUE(state.FireRunLogOpen);
    EXPECT_EQ(dialog->txtFile->text(), path);
    EXPECT_EQ(dialog->txtPrefix->text(), "RUN");
    EXPECT_EQ(dialog->txtIncrement->text(), "42");
    EXPECT_EQ(state.RunLogFile, "Logging Off");  // stored only at the close

    // Closing copies the file, prefix and number into the state; until then only the dialog's
    // fields change.
    kv::test::Click(dialog->cmdClose);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(state.RunLogFile, path);
    EXPECT_EQ(state.RunIdPrefix, "RUN");
    EXPECT_EQ(state.NextRunNumber, 42);
}

// A log with no runs has no last identifier to read, so the prefix and number typed before
// browsing stay as they are.
TEST_F(RunLogDialogTest, AppendingToALogWithoutRunsKeepsTheIdentifier) {
    const QString path = LogWithRuns("Empty.mdb", {});
    auto dialog = Open();
    dialog->txtPrefix->setText("PLOT");
    dialog->txtIncrement->setText("7");
    Choose(path);
    kv::test::Click(dialog->cmdBrowse);
    EXPECT_TRUE(state.FireRunLogOpen);
    EXPECT_EQ(dialog->txtPrefix->text(), "PLOT");
    EXPECT_EQ(dialog->txtIncrement->text(), "7");
}

// A file that is not a log, a log whose last run has no number, and a
// cancelled choice all turn logging off, even when a log was in use.
TEST_F(RunLogDialogTest, RefusedOrCancelledAppendTurnsLoggingOff) {
    // A plain text file given a log's extension, so it is refused for what it contains rather than
    // for its name.
    QFile text(LogPath("notes.mdb"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a database");
    text.close();
    const QString other = LogPath("Other.mdb");
    // A real database that lacks the FBAreaResults table, so it is still not accepted as a log.
    CreateDatabaseFromScript(other, "CREATE TABLE Runs (runID TEXT);\n");
    // "RUNX" has no dash, so no run number can be split from it.
    const QString odd = LogWithRuns("Odd.mdb", {"RUNX"});

    struct Case {
        QString path;
        QString message;
    };
    // The last case stands for a cancelled choice: logging turns off and no message is shown.
    for (const Case& c : {Case{LogPath("notes.mdb"), "The file selected is not a Kavarin log file"},
                          Case{other, "The file selected is not a Kavarin log file"},
                          Case{odd, "The last run of the log file is identified as \"RUNX\", which is "
                                    "not a prefix, a dash and a run number."},
                          Case{QString(), QString()}}) {
        // Every case starts with logging on and a stored log, so each check shows that the failure
        // itself turned logging off.
        state.FireRunLogOpen = true;
        state.RunLogFile = "earlier.mdb";
        dialogs.messages.clear();
        auto dialog = Open();
        Choose(c.path);
        kv::test::Click(dialog->cmdBrowse);
        EXPECT_FALSE(state.FireRunLogOpen) << c.path.toStdString();
        EXPECT_EQ(dialog->txtFile->text(), "Logging Off");
        // The log is named, and was left as it was.
        EXPECT_EQ(Messages(), c.message.isEmpty() ? QStringList()
                                                  : QStringList{"Unable to open " + c.path + "\n" + c.message +
                                                                "\nThe file was left as it was."});
        if (!c.message.isEmpty()) {
            EXPECT_EQ(dialogs.messages.back().icon, MessageIcon::Exclamation);
        }
        // The stored log stays until the dialog stores another.
        kv::test::Click(dialog->cmdClose);
        EXPECT_EQ(state.RunLogFile, "earlier.mdb");
    }
}

// The proposal fills the first gap among the logs of the folder Logs.
TEST_F(RunLogDialogTest, NewLogIsACopyOfTheMasterUnderTheFirstFreeName) {
    // Logs 1 and 3 exist, so the first unused number is 2, and that name is proposed.
    LogWithRuns("KavarinFBLog1.mdb", {});
    LogWithRuns("KavarinFBLog3.mdb", {});
    auto dialog = Open();
    const QString path = LogPath("KavarinFBLog2.mdb");
    Choose(path);
    kv::test::Click(dialog->cmdNew);
    const FileChoiceRequest& request = dialogs.fileRequests.back();
    EXPECT_EQ(request.proposedName, "KavarinFBLog2.mdb");
    EXPECT_EQ(request.caption, "Create New Fire Behavior Results Log File, Save as ...");
    EXPECT_EQ(request.folder, settings.Home() + "/Logs");
    // The replace callback is asked even though this file did not exist yet, so the dialog asks
    // for any chosen path.
    EXPECT_EQ(replaceAsked, QStringList{path});
    EXPECT_TRUE(state.FireRunLogOpen);
    EXPECT_EQ(dialog->txtFile->text(), path);
    // The new log holds the master's tables, which shows it was made as a copy of the master.
    Database db(path, ConnectionRules{DatabaseKind::RunLog, true});
    EXPECT_TRUE(db.HasTable("FBAreaResults"));
    EXPECT_TRUE(db.HasTable("FBTreeEffects"));
}

// Replacing an existing file needs a Yes, and then the runs in it are gone.
TEST_F(RunLogDialogTest, NewLogOverAnExistingFileOnlyWhenAgreed) {
    const QString path = LogWithRuns("Ridge.mdb", {"RUN-0001"});
    auto dialog = Open();
    // Refusing the replacement turns logging off and leaves the file on disk untouched; the query
    // below still runs against its FBAreaResults table.
    replaceAnswer = false;
    Choose(path);
    kv::test::Click(dialog->cmdNew);
    EXPECT_FALSE(state.FireRunLogOpen);
    EXPECT_EQ(dialog->txtFile->text(), "Logging Off");
    {
        Database db(path, ConnectionRules{DatabaseKind::RunLog, true});
        EXPECT_EQ(db.Exec("SELECT COUNT(*) FROM FBAreaResults").next(), true);
    }

    // Agreeing to the replacement swaps the file for a fresh master copy, so the earlier run
    // "RUN-0001" is gone and the count is 0.
    replaceAnswer = true;
    Choose(path);
    kv::test::Click(dialog->cmdNew);
    EXPECT_TRUE(state.FireRunLogOpen);
    Database db(path, ConnectionRules{DatabaseKind::RunLog, true});
    QSqlQuery count = db.Exec("SELECT COUNT(*) FROM FBAreaResults");
    ASSERT_TRUE(count.next());
    EXPECT_EQ(count.value(0).toInt(), 0);
}

// Cancelling the new log leaves logging as it was; a missing master turns
// it off with the message.
TEST_F(RunLogDialogTest, NewLogCancelledOrWithoutMaster) {
    const QString path = LogWithRuns("Ridge.mdb", {});
    auto dialog = Open();
    Choose(path);
    kv::test::Click(dialog->cmdBrowse);
    ASSERT_TRUE(state.FireRunLogOpen);
    // Cancelling the save-as choice keeps the log opened just above, unlike a cancelled Browse,
    // which turns logging off.
    Choose(QString());
    kv::test::Click(dialog->cmdNew);
    EXPECT_TRUE(state.FireRunLogOpen);
    EXPECT_EQ(dialog->txtFile->text(), path);

    // With the master log gone, a new log cannot be made. The message is shown with no icon, and
    // no file is created at the chosen path.
    QFile::remove(QDir(settings.Home()).filePath(MasterLogFileName));
    Choose(LogPath("New.mdb"));
    kv::test::Click(dialog->cmdNew);
    EXPECT_FALSE(state.FireRunLogOpen);
    EXPECT_EQ(dialog->txtFile->text(), "Logging Off");
    EXPECT_EQ(Messages(), QStringList{"Unable to create new file due to\rmissing master Log File database."});
    EXPECT_EQ(dialogs.messages.back().icon, MessageIcon::None);
    EXPECT_FALSE(QFile::exists(LogPath("New.mdb")));
}

// Stopping resets the stored state at once; the close then stores nothing.
TEST_F(RunLogDialogTest, StopLoggingResetsTheState) {
    state.FireRunLogOpen = true;
    state.RunLogFile = "old.mdb";
    state.RunIdPrefix = "ABC";
    state.NextRunNumber = 17;
    auto dialog = Open();
    // Stopping resets the stored file, prefix and number at once, but the prefix field keeps
    // showing "ABC".
    kv::test::Click(dialog->cmdStop);
    EXPECT_FALSE(state.FireRunLogOpen);
    EXPECT_EQ(dialog->txtFile->text(), "Logging Off");
    EXPECT_EQ(dialog->txtPrefix->text(), "ABC");
    EXPECT_EQ(state.RunLogFile, "Logging Off");
    EXPECT_EQ(state.RunIdPrefix, "RUN");
    EXPECT_EQ(state.NextRunNumber, 1);
    // A blank prefix would fail the close checks while logging is on. With logging off, the close
    // neither warns nor stores anything.
    dialog->txtPrefix->setText("");
    kv::test::Click(dialog->cmdClose);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(state.RunIdPrefix, "RUN");
}

// Every failing check warns, in order; the dialog stays open until they pass.
TEST_F(RunLogDialogTest, ClosingChecksThePrefixAndNumber) {
    const QString path = LogWithRuns("Ridge.mdb", {});
    struct Case {
        const char* prefix;
        const char* number;
        QStringList warnings;
        int stored;
    };
    // A blank number fails both the blank check and the number check, so three warnings appear in
    // order. The upper bound is one below the largest int. "2.5" becomes 2 and " 3.5 " becomes 4,
    // so halves round to the even neighbour and surrounding spaces are ignored. "1,234" is read
    // with its group separator as 1234. A prefix of only spaces is not blank and is stored as
    // typed.
    const std::vector<Case> cases = {
        {"", "", {"Prefix must not be blank", "Increment must not be blank", "Increment must be a valid number"}, 0},
        {"A-B", "5", {"Prefix must not contain a dash '-'  "}, 0},
        {"RUN", "ten", {"Increment must be a valid number"}, 0},
        {"RUN", "2147483647", {"Increment must be from -2147483648 to 2147483646"}, 0},
        {"  ", "2.5", {}, 2},
        {"RUN", " 3.5 ", {}, 4},
        {"RUN", "1,234", {}, 1234},
    };
    for (const Case& c : cases) {
        auto dialog = Open();
        Choose(path);
        // A log is opened first because the close checks apply only while logging is on, as the
        // stop test shows.
        kv::test::Click(dialog->cmdBrowse);
        dialogs.messages.clear();
        dialog->txtPrefix->setText(c.prefix);
        dialog->txtIncrement->setText(c.number);
        dialog->close();  // the window's close box checks as Close does
        EXPECT_EQ(Messages(), c.warnings) << c.prefix << "|" << c.number;
        // Any warning keeps the dialog open, and the state is stored only when every check passes.
        EXPECT_EQ(dialog->isVisible(), !c.warnings.isEmpty());
        if (c.warnings.isEmpty()) {
            EXPECT_EQ(state.NextRunNumber, c.stored);
            EXPECT_EQ(state.RunIdPrefix, c.prefix);
        } else {
            EXPECT_EQ(dialogs.messages.back().icon, MessageIcon::Exclamation);
        }
        // Hides a dialog that failing checks kept open before the next case opens its own.
        dialog->hide();
    }
}

}  // namespace
}  // namespace kv::test
