// Logging the run shown on the main window: the log chosen in the run log
// dialog from the menu, the key "Log" after a completed calculation, and a
// log that cannot be written.
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

#include "FireRunWindowFixture.h"
#include "fire_run/ui/frmFBRuns.h"
#include "main_window/ProgramState.h"
#include "model/BoundaryUnit.h"
#include "project/Database.h"
#include "project/MasterDatabases.h"
#include "support/NamedControl.h"
#include "support/UserInput.h"

namespace kv::test {
namespace {

class LogShownRunTest : public FireRunWindowTest {
protected:
    LogShownRunTest() {
        WriteMissingMasterDatabases(settings.Home());
        NamedControl<QLabel>(*window, "lblModelSelected_0")->setText("2 - Timber (grass and understory)");
        program.CurrentBoundaryUnit->BoundaryUnitOutput.BasalArea = 123.4;
    }
    // Starts a new log at `path` in the run log dialog opened from the menu.
    void StartNewLog(const QString& path) {
        dialogs.files.push_back({path, QString()});
        dialogs.modalSteps.push_back([](QDialog& dialog) {
            auto& runs = static_cast<frmFBRuns&>(dialog);
            kv::test::Click(runs.cmdNew);
            kv::test::Click(runs.cmdClose);
        });
        ChooseMenuItem(window->mnuLog);
    }
    QString LogPath() const { return settings.Home() + "/Logs/KavarinFBLog1.mdb"; }
};

TEST_F(LogShownRunTest, EachCalculationIsLoggedOnceWithItsShownResults) {
    StartNewLog(LogPath());
    EXPECT_TRUE(program.RunLog.FireRunLogOpen);
    EXPECT_EQ(program.RunLog.RunLogFile, LogPath());
    EXPECT_EQ(window->mnuLog->text(), "Fire Behavior Logging (On)");
    EXPECT_FALSE(Key("Log")->isEnabled());  // waits for a completed calculation

    window->findChild<QLineEdit*>("txtName")->clear();
    window->findChild<QLineEdit*>("txtDate")->clear();
    window->findChild<QLineEdit*>("txtOrg")->setText("District 4");
    commands.CalculateFireCommand();
    ASSERT_TRUE(Key("Log")->isEnabled());
    ChooseMenuItem(Key("Log"));
    EXPECT_FALSE(Key("Log")->isEnabled());
    EXPECT_EQ(StatusText(), "Logged to file: " + LogPath());
    EXPECT_EQ(program.RunLog.NextRunNumber, 1);
    // The stand-ins of the empty identification boxes are the log's alone.
    EXPECT_EQ(window->findChild<QLineEdit*>("txtName")->text(), "");
    EXPECT_EQ(window->findChild<QLineEdit*>("txtDate")->text(), "");

    window->SetFireCalcState(0);
    commands.CalculateFireCommand();
    ChooseMenuItem(Key("Log"));
    EXPECT_EQ(program.RunLog.NextRunNumber, 2);

    Database db(LogPath(), ConnectionRules{DatabaseKind::RunLog, true});
    QSqlQuery area = db.Exec(
        "SELECT runID, AreaName, Organization, FuelModel, CanopyBaseHeight, CanopyCeilingHeight, "
        "BasalArea, SurRateOfSpread, ResultantROS, FireType, CrownFractionBurned, "
        "ProbabilityOfIgnition, EllipticalFireSize FROM FBAreaResults ORDER BY ID");
    ASSERT_TRUE(area.next());
    const QVariantList first = {"RUN-0000", "Untitled", "District 4", "2 - Timber (grass and understory)",
                                4.0, 60.0, 123.4, 26.5, 28.8, "Passive Crown Fire", 0.42, 74.0, 160.24};
    for (int i = 0; i < first.size(); ++i) EXPECT_EQ(area.value(i).toString(), first[i].toString()) << i;
    ASSERT_TRUE(area.next());
    EXPECT_EQ(area.value(0).toString(), "RUN-0001");
    EXPECT_EQ(area.value(1).toString(), "Untitled");
    EXPECT_FALSE(area.next());

    QSqlQuery trees = db.Exec(
        "SELECT PlotID, TreeNum, SpeciesCode, ProbabiltyOfMortality FROM FBTreeEffects "
        "WHERE runID = 'RUN-0000' ORDER BY rowid");
    const std::vector<QStringList> expected = {
        {"1", "1", "PSME", "89"}, {"1", "2", "PIPO", "97"}, {"2", "3", "ABGR", "100"}};
    for (const QStringList& row : expected) {
        ASSERT_TRUE(trees.next());
        for (int i = 0; i < row.size(); ++i) EXPECT_EQ(trees.value(i).toString(), row[i]);
    }
    EXPECT_FALSE(trees.next());
}

// A log that is gone: the user is told, the number stays, and the status
// line does not claim the run was logged.
TEST_F(LogShownRunTest, LogThatCannotBeWrittenIsReported) {
    StartNewLog(LogPath());
    ASSERT_TRUE(QFile::remove(LogPath()));
    commands.CalculateFireCommand();
    ChooseMenuItem(Key("Log"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages.back().text.startsWith("The run was not logged.\r"));
    EXPECT_EQ(dialogs.messages.back().text.count(LogPath()), 1) << dialogs.messages.back().text.toStdString();
    EXPECT_EQ(dialogs.messages.back().icon, MessageIcon::Exclamation);
    EXPECT_EQ(program.RunLog.NextRunNumber, 0);
    EXPECT_FALSE(QFile::exists(LogPath()));  // never created in its place
    QApplication::processEvents();
    EXPECT_EQ(StatusText(), "The run was not logged");
}

}  // namespace
}  // namespace kv::test
