// Changing project through File > New and File > Open: nothing of the
// project before is shown afterwards, on any page or in any menu.
#include <QComboBox>
#include <QTreeWidget>

#include "ProgramUnderTest.h"
#include "StandFixture.h"
#include "main_window/KeyedToolBar.h"
#include "main_window/frmKV2.h"

namespace kv::test {
namespace {

class ProjectChange : public ProgramUnderTest {
protected:
    // Writes a project of three trees in two plots, plot 1 holding two of them, at DataFile(name),
    // and returns that path for StartWithProject or a later File > Open.
    QString StandPath(const QString& name) {
        const QString path = DataFile(name);
        CreateProjectWithTrees(path, {StandTree("1", 1, "PSME", 14.2, 80, 160, "D"),
                                      StandTree("1", 2, "PIPO", 9.5, 52, 260, "CD"),
                                      StandTree("2", 1, "ABGR", 8.3, 40, 300, "D")});
        return path;
    }

    // Every box, list and caption that a crown calculation fills.
    void ExpectNoCrownResults(const char* step) {
        SCOPED_TRACE(step);
        // Every box must read empty. The box name is streamed into the failure so that it says
        // which box still holds a result.
        for (const char* box : {"txtStandHeight", "txtCanopyHeight_0", "txtCanopyHeight_1", "txtAreaCBD",
                                "txtAreaCBDMetric", "txtAvgCrownFuel", "txtPlotStandHeight", "txtPlotCanopyBaseHeight",
                                "txtPlotCanopyCeilingHeight", "txtPlotCBD", "txtPlotAvgCrownFuel", "txtAvgCBD",
                                "txtCBDUsed", "txtCBHUsed", "txtCritCBD", "txtTorchingIndex", "txtROS"})
            EXPECT_EQ(Text(box), "") << box;
        // The plot list and the base height list must hold no items at all, not merely show no
        // text.
        EXPECT_EQ(Control<QComboBox>("cboPlot")->count(), 0);
        EXPECT_EQ(Control<QComboBox>("cboCanopyBaseHeightPlay")->count(), 0);
        // The menu item must be back to its plain caption; CalculateBoth checks that a crown run
        // changes it.
        EXPECT_EQ(Window().mnuBulkDensityGraph->text(), "Print Bulk Density Graph");
        EXPECT_EQ(Text("lblBURpt"), "");
        EXPECT_TRUE(Window().CrownCalculationNeeded());
    }
    // Runs the crown calculation, then the fire calculation with the first fuel model of the list.
    // The test stops at the first step whose results stay empty, and the failure carries the
    // status line.
    void CalculateBoth() {
        Key("CalcCrown");
        ASSERT_FALSE(Window().CrownCalculationNeeded()) << Status().toStdString();
        ASSERT_NE(Text("txtAvgCBD"), "");
        ASSERT_GT(Control<QComboBox>("cboCanopyBaseHeightPlay")->count(), 0);
        ASSERT_NE(Window().mnuBulkDensityGraph->text(), "Print Bulk Density Graph");
        // A fuel model clicked on its page, then the fire calculation.
        ShowPage("tabMain", 2);
        ShowPage("tabCrownFire", 1);
        ASSERT_GT(Control<QTreeWidget>("lstView")->topLevelItemCount(), 0);
        ClickRow("lstView", 0);
        Key("CalcFire");
        ASSERT_NE(Text("txtROS"), "") << Status().toStdString();
    }
};

TEST_F(ProjectChange, NewAndOpenShowNothingOfTheProjectBefore) {
    StartWithProject(StandPath("First.kv3"), true);  // the restricted defaults shown too
    // The second project is written before any run, so the later File > Open finds it.
    const QString second = StandPath("Second.kv3");
    CalculateBoth();

    // Each answer and file is queued before its menu item. File > New asks "Save Changes?" about
    // the calculated project (No), then takes Empty.kv3 from the file dialog.
    dialogs.answers.push_back(MessageAnswer::No);  // "Save Changes?"
    dialogs.files.push_back({DataFile("Empty.kv3"), QString()});
    Trigger("mnuNew");
    ASSERT_TRUE(Window().windowTitle().contains("Empty.kv3")) << Window().windowTitle().toStdString();
    ExpectNoCrownResults("after New");

    dialogs.answers.push_back(MessageAnswer::No);
    dialogs.files.push_back({DataFile("First.kv3"), QString()});
    Trigger("mnuOpen");
    // First.kv3 is opened and calculated again, so that opening Second.kv3 has results to clear.
    CalculateBoth();
    dialogs.answers.push_back(MessageAnswer::No);
    dialogs.files.push_back({second, QString()});
    Trigger("mnuOpen");
    ASSERT_TRUE(Window().windowTitle().contains("Second.kv3")) << Window().windowTitle().toStdString();
    ExpectNoCrownResults("after Open");
}

}  // namespace
}  // namespace kv::test
