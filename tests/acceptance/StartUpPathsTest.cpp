// Start-up against the real main window: every control it fills is found,
// the start dialog opens a new inventory on its tree list, and what the user
// typed comes back when the project is opened again.
#include <QComboBox>
#include <QListWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>

#include <QFile>
#include <QSqlQuery>
#include <QVariant>

#include "ProgramUnderTest.h"
#include "main_window/ProgramState.h"
#include "main_window/frmKV2.h"
#include "main_window/views/TreeGridLayout.h"
#include "project/Database.h"
#include "startup/frmEntrance.h"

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
    EXPECT_TRUE(Window().State().SuperUserMode);
    EXPECT_EQ(Control<QListWidget>("lstPropCrwn")->count(), 41);
    EXPECT_EQ(Text("cboMoistContent"), " 105");
    EXPECT_EQ(Text("cboWindReduce"), ".3");
    EXPECT_EQ(Control<QComboBox>("cboFireCarry")->count(), 4);
    EXPECT_EQ(Control<QTreeWidget>("lstView")->columnCount(), 38);
    EXPECT_EQ(Control<QTreeWidget>("lstTreeEffects")->columnCount(), 20);
    EXPECT_GT(Control<QListWidget>("lstSpecies")->count(), 50);
    EXPECT_TRUE(Control<QTableView>("grdinput")->tabKeyNavigation());

    // The lists of the Inputs page and their first choices.
    auto items = [this](const char* name) {
        QStringList texts;
        if (auto* combo = FindControl<QComboBox>(name))
            for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
        if (auto* list = FindControl<QListWidget>(name))
            for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
        return texts;
    };
    EXPECT_EQ(items("lstPropCrwn")[3], "0.15");
    EXPECT_EQ(items("lstPropCrwn").last(), "2.00");
    EXPECT_EQ(items("lstProp").size(), 21);
    EXPECT_EQ(items("lstCrownClass"),
              (QStringList{"D  - Dominant", "CD - Co-dominant", "I  - Intermediate", "S  - Suppressed"}));
    EXPECT_EQ(Text("cboCBDAdjust"), "1.000");
    EXPECT_EQ(items("cboCBDAdjust").size(), 51);
    EXPECT_EQ(Text("cboCBHAdjust"), "1.000");
    EXPECT_EQ(items("cboCBHAdjust").size(), 31);
    EXPECT_EQ(Text("cboSlope_0"), " 0");
    EXPECT_EQ(items("cboRunMean"), items("cboRunMeanCBD"));
    EXPECT_EQ(items("cboRunMean").first(), " 3");
    EXPECT_EQ(items("cboRunMean").last(), " 29");
    EXPECT_EQ(items("cboBioAdjust_2").size(), 11);
    EXPECT_EQ(items("cboCrownProp")[3], " .3");
    EXPECT_EQ(items("cboTip"), (QStringList{"0", "4", "5", "6"}));
    EXPECT_EQ(items("cboActivity").size(), 6);
    EXPECT_EQ(items("cboPreDomSpecies").last(), "Douglas-fir, Grand Fir, Lodgepole Pine, Larch & Spruce");
    // Super User Mode offers grass and brush before the other carriers.
    EXPECT_EQ(Control<QComboBox>("cboFireCarry")->currentData().toInt(), 1);
    EXPECT_FALSE(items("lstSpecies").contains("Pinyon, Singleleaf"));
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
    ShowPagesOf("cboEastWest");
    Choose("cboEastWest", "Northwest Pacific Coast");
    // Without trees the fire pages open with the canopy entered by hand.
    dialogs.answers.push_back(MessageAnswer::Yes);
    ShowPagesOf("txtWS");
    Type("txtWS", "23");
    Key("Save");
    CloseMainWindow(MessageAnswer::No);
    program.reset();

    StartWithProject(DataFile("Ridge.kv3"));
    EXPECT_EQ(Text("txtName"), "North Ridge");
    EXPECT_EQ(Text("cboEastWest"), "Northwest Pacific Coast");
    EXPECT_EQ(Text("txtWS").trimmed(), "23");
}

// A project with trees named on the command line opens on its tree list.
TEST_F(StartUpPaths, AProjectWithTreesNamedOnTheCommandLineOpensOnItsTreeList) {
    StartWithNewProject("Trees.kv3");
    Key("Save");
    CloseMainWindow(MessageAnswer::No);
    program.reset();
    {
        Database db(DataFile("Trees.kv3"));
        for (int tree = 1; tree <= 3; ++tree)
            db.Exec(QString("INSERT INTO EditTrees (PlotID, TreeNum, SpeciesCode, DBH, Height, CrownRatio, "
                            "TreesPerAcre, CrownClass) VALUES ('1', %1, 'PSME', 10, 60, 0.5, 20, 'D')")
                        .arg(tree));
    }
    StartWithProject(DataFile("Trees.kv3"));
    Pump(100);
    ASSERT_NE(Control<QTableView>("grdinput")->model(), nullptr);
    EXPECT_EQ(Control<QTableView>("grdinput")->model()->rowCount(), 3);
}

// A file that passes every check but whose environment the window cannot
// take: the window was half filled from it when the load failed, and must
// show the open project again as the user left it; a save then writes that
// project, never the refused file.
TEST_F(StartUpPaths, ARefusedOpenLeavesTheWindowAndTheProjectAsTheyWere) {
    const QString chosen = DataFile("Ridge.kv3");
    frmKV2& window = StartWithNewProject("Ridge.kv3");
    Type("txtName", "North Ridge");
    dialogs.answers.push_back(MessageAnswer::Yes);  // the canopy entered by hand
    ShowPagesOf("txtWS");
    Type("txtWS", "23");
    Key("Save");

    const QString refused = DataFile("Refused.kv3");
    ASSERT_TRUE(QFile::copy(chosen, refused));
    {
        Database db(refused);
        db.Exec("UPDATE BoundaryUnit SET Name = 'Refused stand'");
        db.Exec("UPDATE Environment SET FuelMoist1Hour = NULL");
    }
    const QByteArray refusedBytes = [&] {
        QFile f(refused);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    const QString caption = window.windowTitle();
    ShowPagesOf("txtName");
    Type("txtName", "Typed, not saved");
    ShowPagesOf("txtWS");
    Type("txtWS", "7");

    dialogs.messages.clear();
    dialogs.answers = {MessageAnswer::No};  // "Save Changes?"
    dialogs.files = {FileChoice{refused, QString()}};
    Trigger("mnuOpen");
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_TRUE(dialogs.messages[1].text.startsWith("Unable to open " + refused))
        << dialogs.messages[1].text.toStdString();
    EXPECT_EQ(Text("txtName"), "Typed, not saved");
    EXPECT_EQ(Text("txtWS").trimmed(), "7");
    EXPECT_EQ(window.windowTitle(), caption);

    Key("Save");
    QFile after(refused);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), refusedBytes);
    Database saved(chosen, Database::Mode::ReadOnly);
    QSqlQuery name = saved.Exec("SELECT Name FROM BoundaryUnit");
    ASSERT_TRUE(name.next());
    EXPECT_EQ(name.value(0).toString(), "Typed, not saved");
}

}  // namespace
}  // namespace kv::test
