// A new inventory, its notes, save and reopen, through the program as its
// users start it.
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTest>

#include "ProgramUnderTest.h"
#include "main_window/frmKV2.h"
#include "main_window/frmNotes.h"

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
    QTest::keyClicks(notes, "Thinned in 2019; {burn} plan");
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

TEST_F(ProjectPaths, OneVersionInTheSplashTheCaptionAndTheAboutBox) {
    program = std::make_unique<KavarinProgram>(QStringList{}, Home());
    ASSERT_TRUE(program->Start());
    EXPECT_EQ(Text("lblApp"), "Release 3.0.58");
    program.reset();

    StartWithNewProject("Version.kv3");
    Trigger("mnuSaveAs");  // cancelled: only the caption matters here
    Window().FormActivate();
    EXPECT_TRUE(Window().windowTitle().endsWith("  Ver. 3.0.58")) << Window().windowTitle().toStdString();
    Trigger("mnuAbout");
    EXPECT_EQ(Text("lblVersion"), "Version: 3.0.58");
}

}  // namespace
}  // namespace kv::test
