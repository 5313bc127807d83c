// Start-up against the real main window: every control it fills is found,
// the start dialog opens a new inventory on its tree list, and what the user
// typed comes back when the project is opened again.
#include <QComboBox>
#include <QListWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>

#include "ProgramUnderTest.h"
#include "app/frmEntrance.h"
#include "app/services/TreeGridLayout.h"
#include "main_window/ProgramState.h"
#include "main_window/frmKV2.h"

namespace kv::test {
namespace {

using StartUpPaths = ProgramUnderTest;

TEST_F(StartUpPaths, StartUpFillsTheMainWindowAndOffersTheStartDialog) {
    program = std::make_unique<KavarinProgram>(QStringList{}, Home());
    dialogs.answers = {MessageAnswer::Yes};  // Super User Mode
    ASSERT_TRUE(program->Start());
    Pump(3200);  // the splash hands over on its own
    // Only the Super User question: every control was found and every step ran.
    ASSERT_EQ(dialogs.messages.size(), 1u) << dialogs.messages.back().text.toStdString();
    EXPECT_TRUE(Program().SuperUserMode);
    EXPECT_EQ(Control<QListWidget>("lstPropCrwn")->count(), 41);
    EXPECT_EQ(Text("cboMoistContent"), " 105");
    EXPECT_EQ(Text("cboWindReduce"), ".3");
    EXPECT_EQ(Control<QComboBox>("cboFireCarry")->count(), 4);
    EXPECT_EQ(Control<QTreeWidget>("lstView")->columnCount(), 38);
    EXPECT_EQ(Control<QTreeWidget>("lstTreeEffects")->columnCount(), 20);
    EXPECT_GT(Control<QListWidget>("lstSpecies")->count(), 50);
    EXPECT_TRUE(Control<QTableView>("grdinput")->tabKeyNavigation());
    // The crown results' pages as a new window starts.
    EXPECT_EQ(Text("cboCrownFireMOdel"), "Fixed - Van Wagner");
    EXPECT_FALSE(Enabled("cboCanopyBaseHeightPlay"));
    auto* stats = Control<QTabWidget>("tabStats");
    EXPECT_EQ(stats->currentIndex(), 0);
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(stats->isTabEnabled(i));
    EXPECT_NE(FindControl<frmEntrance>("frmEntrance"), nullptr);
    EXPECT_FALSE(Window().isVisible());
}

TEST_F(StartUpPaths, ANewInventoryFromTheStartDialogOpensTheMainWindowOnTheTreeList) {
    frmKV2& window = StartWithNewProject("Stand A.kv3");
    ASSERT_EQ(dialogs.messages.size(), 1u) << dialogs.messages.back().text.toStdString();
    EXPECT_EQ(FindControl<frmEntrance>("frmEntrance"), nullptr);
    auto* grid = Control<QTableView>("grdinput");
    ASSERT_NE(grid->model(), nullptr);
    EXPECT_EQ(grid->model()->columnCount(), 25);
    EXPECT_EQ(grid->model()->headerData(grid::TreeNum, Qt::Horizontal).toString(), " \n\nTree\nNo.");
    EXPECT_TRUE(grid->isColumnHidden(grid::CrownDia));
    EXPECT_TRUE(window.windowTitle().contains(DataFile("Stand A.kv3")));
    // The new project offers the default fuel model set to choose from.
    EXPECT_FALSE(Text("cboFuelModelSet").isEmpty());
    EXPECT_GT(Control<QTreeWidget>("lstView")->topLevelItemCount(), 0);
    Screenshot("grdinput.png", grid);
}

TEST_F(StartUpPaths, SavedSettingsComeBackWhenTheProjectIsOpened) {
    StartWithNewProject("Ridge.kv3");
    Type("txtName", "North Ridge");
    Choose("cboEastWest", "Northwest Pacific Coast");
    Type("txtWS", "23");
    Key("Save");
    CloseMainWindow(MessageAnswer::No);
    program.reset();

    StartWithProject(DataFile("Ridge.kv3"));
    EXPECT_EQ(Text("txtName"), "North Ridge");
    EXPECT_EQ(Text("cboEastWest"), "Northwest Pacific Coast");
    EXPECT_EQ(Text("txtWS").trimmed(), "23");
}

}  // namespace
}  // namespace kv::test
