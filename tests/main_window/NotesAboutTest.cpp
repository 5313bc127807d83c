// The notes editor on the work copy's analysis-area row, and the About box.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include "main_window/MainWindowFixture.h"
#include "main_window/NotesStore.h"
#include "main_window/frmAbout.h"
#include "main_window/frmNotes.h"
#include "support/UserInput.h"

namespace kv::test {
namespace {

// Gives the window an in-memory SQLite BoundaryUnit table with one row, and a SqlNotesStore
// reading it through the named connection; the store takes the last command slot while the other
// slots keep the fakes.
class NotesTest : public MainWindowTest {
protected:
    NotesTest() {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", kConnection);
        db.setDatabaseName(":memory:");
        db.open();
        QSqlQuery(db).exec("CREATE TABLE BoundaryUnit (ID INTEGER PRIMARY KEY, Notes TEXT)");
        // The row starts with NULL notes so a test can tell stored empty text from notes that were
        // never stored.
        QSqlQuery(db).exec("INSERT INTO BoundaryUnit (Notes) VALUES (NULL)");
        window->SetCommands({commands, commands, commands, commands, commands, commands, commands, store});
    }
    // The notes editor is deleted first, then the connection is closed and removed, so the next
    // test can add it again under the same name.
    ~NotesTest() override {
        if (window->NotesWindow()) delete window->NotesWindow();
        QSqlDatabase::database(kConnection).close();
        QSqlDatabase::removeDatabase(kConnection);
    }
    // Reads Notes from the first row, which is the only row the table holds.
    QVariant StoredNotes() {
        QSqlQuery query(QSqlDatabase::database(kConnection));
        query.exec("SELECT Notes FROM BoundaryUnit");
        query.next();
        return query.value(0);
    }
    frmNotes* Open() {
        window->OpenNotes();
        return window->NotesWindow();
    }

    static constexpr const char* kConnection = "notes_test";
    SqlNotesStore store{[] { return QSqlDatabase::database(kConnection); }};
};

// Text is written to the store when Close is clicked; processEvents lets the closed editor finish
// before a fresh Open reads the stored text back.
TEST_F(NotesTest, NewNotesAreStoredOnCloseAndShownAgain) {
    frmNotes* notes = Open();
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->windowTitle(), "Notes");
    EXPECT_EQ(notes->txtNotes->toPlainText(), "");
    notes->txtNotes->setPlainText("Thinned in 2019.");
    kv::test::Click(notes->cmdClose);
    EXPECT_EQ(StoredNotes().toString(), "Thinned in 2019.");
    QApplication::processEvents();
    EXPECT_EQ(Open()->txtNotes->toPlainText(), "Thinned in 2019.");
}

// Clearing notes that were stored writes an empty string rather than NULL.
TEST_F(NotesTest, EmptiedNotesAreStoredAsEmpty) {
    Open()->txtNotes->setPlainText("old");
    kv::test::Click(window->NotesWindow()->cmdClose);
    QApplication::processEvents();
    frmNotes* notes = Open();
    notes->txtNotes->clear();
    kv::test::Click(notes->cmdClose);
    EXPECT_EQ(StoredNotes().toString(), "");
    EXPECT_FALSE(StoredNotes().isNull());
}

// Both Save and closing the main window store the text still being typed before the save fake
// runs; the Yes answer to the close question leads to the second save.
TEST_F(NotesTest, NotesBeingEditedAreKeptBySaveAndByClosingTheWindow) {
    QVariant atSave;
    commands.SaveProjectFileFake = [&] { return atSave = StoredNotes(), true; };
    Open()->txtNotes->setPlainText("typed, not closed");
    ChooseMenuItem(window->mnuSave);
    EXPECT_EQ(atSave.toString(), "typed, not closed");

    window->NotesWindow()->txtNotes->setPlainText("typed before closing");
    dialogs.answers = {MessageAnswer::Yes};
    window->close();
    EXPECT_EQ(atSave.toString(), "typed before closing");
}

// Open and New replace the project's notes behind an editor left open; the editor then shows the
// new project's notes, and closing it stores what it shows instead of the earlier typing.
TEST_F(NotesTest, AnEditorLeftOpenShowsTheNotesOfANewOrOpenedProject) {
    auto replaceProject = [](const char* notes) {
        QSqlQuery query(QSqlDatabase::database(kConnection));
        query.prepare("UPDATE BoundaryUnit SET Notes = ?");
        query.addBindValue(notes ? QVariant(notes) : QVariant());
        query.exec();
        return true;
    };
    commands.SaveProjectFileFake = [] { return true; };
    commands.ChooseFileToOpenFake = [] { return std::optional<QString>("/data/other.kv3"); };
    commands.OpenProjectFileFake = [&](const QString&) { return replaceProject("other notes"); };
    commands.ChooseNewFileNameFake = [] { return std::optional<QString>("/data/new.kv3"); };
    commands.NewProjectFileFake = [&](const QString&) { return replaceProject(nullptr); };

    Open()->txtNotes->setPlainText("first project");
    dialogs.answers = {MessageAnswer::No};
    ChooseMenuItem(window->mnuOpen);
    EXPECT_EQ(window->NotesWindow()->txtNotes->toPlainText(), "other notes");
    kv::test::Click(window->NotesWindow()->cmdClose);
    EXPECT_EQ(StoredNotes().toString(), "other notes");

    Open()->txtNotes->setPlainText("typed");
    dialogs.answers = {MessageAnswer::No};
    ChooseMenuItem(window->mnuNew);
    EXPECT_EQ(window->NotesWindow()->txtNotes->toPlainText(), "");
}

// A second OpenNotes returns the same editor, and that editor isn't modal.
TEST_F(NotesTest, OpeningTwiceBringsTheSameEditorForward) {
    frmNotes* first = Open();
    EXPECT_EQ(Open(), first);
    EXPECT_FALSE(first->isModal());
}

// The About box is built without a parent, so it can be checked apart from the main window.
TEST(AboutBox, ShowsTitleAndVersion) {
    frmAbout about(nullptr);
    EXPECT_EQ(about.windowTitle(), "About KV");
    EXPECT_EQ(about.lblTitle->text(), "Kavarin");
    EXPECT_EQ(about.Label1->text(), QString(QChar(174)));
    EXPECT_EQ(about.Label3->text(), "Assessment of Potential Fire Behavior");
    EXPECT_EQ(about.cmdOK->text(), "OK");
    EXPECT_EQ(about.size(), QSize(5730 / 15, 3600 / 15));
    // The build's one version (the project's version in CMakeLists.txt).
    EXPECT_EQ(about.lblVersion->text(), "Version: 3.0.58");
}

}  // namespace
}  // namespace kv::test
