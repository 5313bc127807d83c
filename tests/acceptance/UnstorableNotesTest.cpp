// Notes that cannot be stored (a full disk, a file size limit) stop every
// command that would save or leave the project: Save, Save As, New, Open and
// closing the program. The notes stay in their editor, a message says why,
// and nothing reports success or goes on without them.
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include "ProgramUnderTest.h"
#include "StandFixture.h"
#include "main_window/frmKV2.h"
#include "main_window/frmNotes.h"
#include "project/FileIdentity.h"
#include "support/FileSizeLimit.h"
#include "support/UserInput.h"

namespace kv::test {
namespace {

const QString kNotSaved = "The notes could not be saved: ";
const QString kKept = ".\nThey are kept in the Notes window.";

class UnstorableNotes : public ProgramUnderTest {
protected:
    qint64 WorkCopySize() const { return QFileInfo(Home() + "/KV_W_O_R_K.MDB").size(); }

    // The Notes window opened and the user's field notes pasted into it:
    // twice as long as the whole work copy, which cannot hold them unless
    // it grows.
    frmNotes* OpenNotesWithLongText() {
        Click("cmdNotes");
        frmNotes* editor = Window().NotesWindow();
        if (!editor) return nullptr;
        while (notes.size() <= 2 * WorkCopySize())
            notes += "Plot 3 burnt in the prescribed fire of May 2019; crowns scorched.\n";
        QGuiApplication::clipboard()->setText(notes);
        Click(editor->txtNotes);
        PressIn(editor->txtNotes, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(editor->txtNotes->toPlainText(), notes);
        return editor;
    }

    QString notes;
};

TEST_F(UnstorableNotes, StopSaveSaveAsNewOpenAndClosingWithTheNotesInTheirEditor) {
    QPointer<frmKV2> window = &StartWithNewProject("Field.kv3");
    Key("Save");  // the project file as it stands, without notes
    // A save would put a new file in its place, even of the same bytes.
    const std::optional<FileIdentity> saved = FileIdentity::Of(DataFile("Field.kv3"));
    ASSERT_TRUE(saved);
    CreateProjectWithTrees(DataFile("Other.kv3"), {StandTree("1", 1, "PSME", 12, 60, 150, "D")});
    const QString caption = window->windowTitle();
    frmNotes* editor = OpenNotesWithLongText();
    ASSERT_NE(editor, nullptr);

    const struct {
        const char* command;
        QString menuItem;
        QString fileChosen;  // what the file dialog answers, were it asked
        bool asksForTheFileFirst;
    } cases[] = {
        {"Save", "mnuSave", QString(), false},
        {"Save As", "mnuSaveAs", DataFile("Copy.kv3"), true},
        {"New", "mnuNew", DataFile("Fresh.kv3"), false},
        {"Open", "mnuOpen", DataFile("Other.kv3"), false},
        {"Exit", "mnuExit", QString(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        dialogs.messages.clear();
        dialogs.fileRequests.clear();
        dialogs.files.clear();
        if (!c.fileChosen.isEmpty()) dialogs.files.push_back({c.fileChosen, QString()});
        {
            FileSizeLimit full(WorkCopySize());
            Trigger(c.menuItem);
        }
        // Only the editor's message: no "Save Changes?", no save reported.
        ASSERT_FALSE(dialogs.messages.empty());
        EXPECT_EQ(dialogs.messages.size(), 1u) << dialogs.messages.back().text.toStdString();
        const QString message = dialogs.messages.front().text;
        EXPECT_TRUE(message.startsWith(kNotSaved) && message.endsWith(kKept)) << message.toStdString();
        EXPECT_EQ(dialogs.fileRequests.size(), c.asksForTheFileFirst ? 1u : 0u);
        ASSERT_FALSE(window.isNull()) << "the program ended";
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowTitle(), caption);
        ASSERT_EQ(window->NotesWindow(), editor);
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(editor->txtNotes->toPlainText(), notes);
        EXPECT_EQ(FileIdentity::Of(DataFile("Field.kv3")), saved);
        if (!c.fileChosen.isEmpty() && c.fileChosen != DataFile("Other.kv3")) {
            EXPECT_FALSE(QFileInfo::exists(c.fileChosen));
        }
    }

    // With room on the disk again, Save keeps the notes with the project.
    dialogs.messages.clear();
    Key("Save");
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front().text.toStdString();
    CloseMainWindow(MessageAnswer::No);
    program.reset();
    StartWithProject(DataFile("Field.kv3"));
    Click("cmdNotes");
    ASSERT_NE(Window().NotesWindow(), nullptr);
    EXPECT_EQ(Window().NotesWindow()->txtNotes->toPlainText(), notes);
}

// Started under a file size limit (`ulimit -f`), a write past it raises
// SIGXFSZ, which ends a process unless it is ignored. The program ignores it
// itself, so the notes fail to store as on a full disk. The test leaves the
// signal as the system sets it, in a child process of its own.
TEST_F(UnstorableNotes, UnderAFileSizeLimitClosingThemGivesTheMessageAndTheProgramGoesOn) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    StartWithNewProject("Limited.kv3");
    QPointer<frmNotes> editor = OpenNotesWithLongText();
    ASSERT_FALSE(editor.isNull());
    const rlim_t limit = static_cast<rlim_t>(WorkCopySize());

    const auto closeUnderTheLimit = [&] {
        rlimit bound{};
        getrlimit(RLIMIT_FSIZE, &bound);
        bound.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &bound);
        const std::size_t before = dialogs.messages.size();
        Click(editor->cmdClose);
        const bool told = dialogs.messages.size() == before + 1;
        if (told) std::fprintf(stderr, "%s\n", qPrintable(dialogs.messages.back().text));
        const bool kept = !editor.isNull() && editor->isVisible() && editor->txtNotes->toPlainText() == notes;
        std::fprintf(stderr, kept ? "notes kept\n" : "notes lost\n");
        std::fflush(stderr);
        std::_Exit(told && kept ? 0 : 1);
    };
    EXPECT_EXIT(closeUnderTheLimit(), ::testing::ExitedWithCode(0),
                "The notes could not be saved: [^\n]+\nThey are kept in the Notes window.\nnotes kept");
}

}  // namespace
}  // namespace kv::test
