// The titles a user reads: the main window's caption has one form whether a
// project was just created, opened or the window activated; every message
// box carries the program's title.
#include "ProgramUnderTest.h"
#include "StandFixture.h"
#include "main_window/KeyedToolBar.h"
#include "main_window/frmKV2.h"
#include "support/UserInput.h"

namespace kv::test {
namespace {

using Titles = ProgramUnderTest;

QString CaptionFor(const QString& path) { return "KV3 EXE (" + path + ")  Ver. 3.0.58"; }

TEST_F(Titles, OneCaptionForTheMainWindowAndOneTitleForEveryMessage) {
    const QString wide = DataFile("Wide.kv3");
    // A tree whose DBH is past 99 in: the crown calculation warns.
    CreateProjectWithTrees(wide, {StandTree("1", 1, "PSME", 120, 80, 10, "D")});
    frmKV2& window = StartWithNewProject("Titled.kv3");
    EXPECT_EQ(window.windowTitle().toStdString(), CaptionFor(DataFile("Titled.kv3")).toStdString());
    Activate(&window);
    EXPECT_EQ(window.windowTitle().toStdString(), CaptionFor(DataFile("Titled.kv3")).toStdString());

    // New over an existing file: "Save Changes?", then "... exists. Do you wish to replace it?".
    dialogs.answers = {MessageAnswer::No, MessageAnswer::Yes};
    dialogs.files.push_back({wide, QString()});
    Trigger("mnuNew");
    EXPECT_EQ(window.windowTitle().toStdString(), CaptionFor(wide).toStdString());

    dialogs.answers = {MessageAnswer::No};
    dialogs.files.push_back({wide, QString()});
    Trigger("mnuOpen");
    EXPECT_EQ(window.windowTitle().toStdString(), CaptionFor(wide).toStdString());
    dialogs.answers = {MessageAnswer::Yes};  // the DBH warning: go on
    Key("CalcCrown");
    Trigger("mnuLoadingGraph");  // no printer: a notice

    ASSERT_GE(dialogs.messages.size(), 4u);
    for (const MessageRequest& message : dialogs.messages)
        EXPECT_EQ(message.title.toStdString(), "KV") << message.text.toStdString();
}

}  // namespace
}  // namespace kv::test
