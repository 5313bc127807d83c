// A new inventory, its notes, save and reopen, through the program as its
// users start it.
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRadioButton>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QPointer>

#include "ProgramUnderTest.h"
#include "main_window/frmKV2.h"
#include "main_window/frmNotes.h"
#include "StandFixture.h"
#include "support/FileSizeLimit.h"
#include "support/UserInput.h"

namespace kv::test {
namespace {

using ProjectPaths = ProgramUnderTest;

TEST_F(ProjectPaths, ANewInventoryOpensTheMainWindowOnItsFile) {
    frmKV2& window = StartWithNewProject("North.kv3");
    EXPECT_TRUE(window.windowTitle().contains(DataFile("North.kv3"))) << window.windowTitle().toStdString();
    EXPECT_EQ(Text("txtName"), "Untitled");
    EXPECT_TRUE(Enabled("mnuCalculateCrown"));
    Screenshot("new-project.png");
}

TEST_F(ProjectPaths, NotesTypedAreKeptBySaveAndShownWhenTheProjectIsOpenedAgain) {
    StartWithNewProject("Notes.kv3");
    Click("cmdNotes");
    auto* notes = Control<QPlainTextEdit>("txtNotes");
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->toPlainText(), "");  // a new project has no notes
    Type("txtNotes", "Thinned in 2019; {burn} plan");
    Key("Save");
    EXPECT_TRUE(QFileInfo::exists(DataFile("Notes.kv3")));
    CloseMainWindow(MessageAnswer::No);
    program.reset();

    StartWithProject(DataFile("Notes.kv3"));
    Click("cmdNotes");
    notes = Control<QPlainTextEdit>("txtNotes");
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->toPlainText(), "Thinned in 2019; {burn} plan");
}

// Notes that cannot be stored (the disk is full) are not lost with the
// editor: it stays open with them and says why; once there is room, its
// Close stores them and the project keeps them.
TEST_F(ProjectPaths, NotesThatCannotBeStoredStayInTheOpenEditor) {
    StartWithNewProject("Full.kv3");
    Click("cmdNotes");
    // The editor deletes itself once it closes.
    QPointer<frmNotes> editor = Window().NotesWindow();
    ASSERT_TRUE(editor);
    // Notes longer than the whole work copy cannot fit into it unless it grows.
    const QString workCopy = Home() + "/KV_W_O_R_K.MDB";
    const qint64 size = QFileInfo(workCopy).size();
    ASSERT_GT(size, 0) << workCopy.toStdString();
    QString text;
    while (text.size() <= size) text += "Plot 3 burnt in the prescribed fire of May 2019; crowns scorched.\n";
    QGuiApplication::clipboard()->setText(text);  // copied from the user's field notes
    Click(editor->txtNotes);
    PressIn(editor->txtNotes, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(editor->txtNotes->toPlainText(), text);

    const std::size_t before = dialogs.messages.size();
    {
        FileSizeLimit full(size);
        Click(editor->cmdClose);
    }
    ASSERT_EQ(dialogs.messages.size(), before + 1);
    const QString message = dialogs.messages.back().text;
    const QString said = "The notes could not be saved: ", kept = ".\nThey are kept in the Notes window.";
    EXPECT_TRUE(message.startsWith(said) && message.endsWith(kept)) << message.toStdString();
    EXPECT_GT(message.size(), said.size() + kept.size()) << "no cause named";
    ASSERT_EQ(Window().NotesWindow(), editor.data());
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->txtNotes->toPlainText(), text);

    Click(editor->cmdClose);
    EXPECT_EQ(dialogs.messages.size(), before + 1);
    EXPECT_FALSE(editor && editor->isVisible());
    Key("Save");
    CloseMainWindow(MessageAnswer::No);
    program.reset();
    StartWithProject(DataFile("Full.kv3"));
    Click("cmdNotes");
    EXPECT_EQ(Window().NotesWindow()->txtNotes->toPlainText(), text);
}

TEST_F(ProjectPaths, OneVersionInTheSplashTheCaptionAndTheAboutBox) {
    program = std::make_unique<KavarinProgram>(QStringList{}, Home());
    ASSERT_TRUE(program->Start());
    EXPECT_EQ(Text("lblApp"), "Release 3.0.58");
    program.reset();

    StartWithNewProject("Version.kv3");
    Trigger("mnuSaveAs");  // cancelled: only the caption matters here
    // The user goes to another program's window and comes back.
    QWidget other;
    other.show();
    Activate(&other);
    Activate(&Window());
    EXPECT_TRUE(Window().windowTitle().endsWith("  Ver. 3.0.58")) << Window().windowTitle().toStdString();
    Trigger("mnuAbout");
    EXPECT_EQ(Text("lblVersion"), "Version: 3.0.58");
}

// A version 2 project whose surface deposition differs from the proportion
// cut: the notice shows before the converted copy opens, the inputs are
// previewed, and "leave as is" sets only the uncut trees' deposition to 1.
TEST_F(ProjectPaths, AVersion2ProjectWithOldDepositionValuesOpensThroughTheNotice) {
    frmKV2& window = StartWithNewProject("Blank.kv3");
    auto makeVersion2Project = [this](const QString& name, std::initializer_list<std::tuple<int, double, double>> trees) {
        QList<TreeRow> rows;
        for (auto [number, cut, deposition] : trees) {
            rows << StandTree("1", number, "PSME", 10, 50, 20, "D", cut);
            rows.last().FuelBed = {deposition, deposition, deposition, deposition, deposition};
        }
        CreateProjectWithTrees(DataFile(name), rows);
        return DataFile(name);
    };
    const QString old = makeVersion2Project("Ridge.kvi", {{1, 0.5, 0.3}, {2, 0.0, 0.0}});

    QString noticeTitle;
    bool previewed = false;
    dialogs.modalSteps.push_back([&](QDialog& notice) {
        noticeTitle = notice.windowTitle();
        auto* cont = notice.findChild<QPushButton*>("cmdOK");
        EXPECT_FALSE(cont->isEnabled());  // only after the inputs were shown
        dialogs.modalSteps.push_front([&](QDialog& preview) {
            previewed = preview.objectName() == "sfrmViewRpt";
            Click(preview.findChild<QPushButton*>("cmdCancel"));
        });
        Click(notice.findChild<QPushButton*>("cmdView"));
        Click(notice.findChild<QRadioButton*>("optLeave"));
        Click(cont);
    });
    dialogs.answers.push_back(MessageAnswer::No);  // "Save Changes?"
    dialogs.files.push_back({old, QString()});
    Trigger("mnuOpen");

    EXPECT_EQ(noticeTitle, "Important Notice");
    EXPECT_TRUE(previewed);
    EXPECT_TRUE(dialogs.modalSteps.empty());
    const QString copy = DataFile("C_Ridge.kv3");
    EXPECT_TRUE(window.windowTitle().contains(copy)) << window.windowTitle().toStdString();
    Database opened(copy, Database::Mode::ReadOnly);
    QSqlQuery trees = opened.Exec("SELECT TreeNum, FuelBedNeedlesProportion, FuelBed1000HourProportion "
                                  "FROM EditTrees ORDER BY TreeNum");
    QList<QList<double>> rows;
    while (trees.next()) rows.append({trees.value(0).toDouble(), trees.value(1).toDouble(), trees.value(2).toDouble()});
    EXPECT_EQ(rows, (QList<QList<double>>{{1, 0.3, 0.3}, {2, 1, 1}}));

    // A version 2 project whose deposition already agrees opens without it.
    const QString agreeing = makeVersion2Project("Agrees.kvi", {{1, 0.5, 0.5}, {2, 0.0, 0.0}});
    const int modalRuns = dialogs.modalRuns;
    dialogs.answers.push_back(MessageAnswer::No);
    dialogs.files.push_back({agreeing, QString()});
    Trigger("mnuOpen");
    EXPECT_EQ(dialogs.modalRuns, modalRuns);
    EXPECT_TRUE(window.windowTitle().contains(DataFile("C_Agrees.kv3")));
}

}  // namespace
}  // namespace kv::test
