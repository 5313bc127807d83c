// The surface deposition notice and its version 2 inputs report, on a
// project database of their own.
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "DocumentContents.h"
#include "FixtureArea.h"
#include "import/TreeRow.h"
#include "project/Database.h"
#include "project/MasterDatabases.h"
#include "reports/Version2Inputs.h"
#include "reports/frmWeightsWarn.h"
#include "support/UserInput.h"

namespace kv {
namespace {

using test::RowTexts;

// Every tree shares the same measurements. Only the plot, tree number, species code, cut
// proportion and one fuel bed value vary, and that fuel bed value is copied into all five size
// classes.
TreeRow Tree(const QString& plot, double number, const QString& species, double cut, double fuelBed) {
    TreeRow row;
    row.PlotID = plot;
    row.TreeNum = number;
    row.DBH = 10.25;
    row.SpeciesCode = species;
    row.Height = 44;
    row.CrownRatio = 0.5;
    row.TreesPerAcre = 12.5;
    row.CrownClass = "CD";
    row.Canopy = {1, 1, 1, 0.5, 0.25};
    row.CutProportion = cut;
    row.FuelBed = {fuelBed, fuelBed, fuelBed, fuelBed, fuelBed};
    row.BolesLeftProportion = 0.4;
    row.RottenProportion = 0.1;
    return row;
}

class Version2InputsTest : public test::FixtureReportTest {
protected:
    void SetUp() override {
        CreateDatabaseFromScript(path, MasterScript(MasterProjectFileName));
        Database db(path);
        // Plot " 3 " with its blanks and plot "3" stay separate trees, and the lower-case code
        // with braces is kept as given.
        AppendTreeRow(db.Handle(), Tree(" 3 ", 1, "psme {x}", 0.5, 0.2));
        AppendTreeRow(db.Handle(), Tree("3", 2, "PIPO", 0, 0.3));
        AppendTreeRow(db.Handle(), Tree("4", 1, "ABGR", 0, 0.3));
        // The NULL is written with SQL after appending, giving plot 4 a tree with no cut value.
        db.Exec("UPDATE EditTrees SET CutProportion = NULL WHERE PlotID = '4'");
    }
    // Reads the five fuel bed proportions of the first tree whose PlotID equals the argument
    // exactly, or returns an empty list when none matches.
    QList<double> FuelBedOf(const QString& plot) {
        Database db(path);
        QSqlQuery q = db.Exec("SELECT FuelBedNeedlesProportion, FuelBed1HourProportion, FuelBed10HourProportion, "
                              "FuelBed100HourProportion, FuelBed1000HourProportion FROM EditTrees WHERE PlotID = ?",
                              {plot});
        QList<double> values;
        if (q.next())
            for (int i = 0; i < 5; ++i) values << q.value(i).toDouble();
        return values;
    }
    QString path = settings.Home() + "/old.kv3";
};

TEST_F(Version2InputsTest, ReportListsTheTreeTableWithTheCodesAsStored) {
    std::vector<TreeRow> rows;
    {
        Database db(path);
        rows = ReadEditTreesRows(db.Handle());
    }
    // The rows go to the report together with the path, which reappears in the "File: " paragraph.
    ComposeVersion2Inputs(rows, path);
    Reports().surface.EndDocument();
    const ReportDocument& document = Reports().surface.Document();
    EXPECT_TRUE(document.page.landscape);
    EXPECT_TRUE(document.headerText.isEmpty());
    EXPECT_EQ(test::Paragraphs(document),
              (QStringList{"Kavarin - Version 2 Input Values before conversion of Surface Deposition values", " ",
                           "File: " + path, " "}));
    const ReportTable& t = *test::Tables(document).at(0);
    ASSERT_EQ(t.Rows(), 6);
    EXPECT_EQ(t.At(1, 1).text, "Plots and Trees");
    EXPECT_EQ(t.At(2, 16).text, "Surface Deposition Remaining on the Ground");
    EXPECT_EQ(t.At(2, 16).columnSpan, 8);
    // Columns 6 and 9 have no width, and their cells in row 4 are empty.
    EXPECT_EQ(t.ColumnWidth(6), 0);
    EXPECT_EQ(t.ColumnWidth(9), 0);
    // Rows 1 to 3 are headings, so row 4 is the first tree: its DBH of 10.25 reads " 10.3", and
    // its species code keeps its case and braces.
    EXPECT_EQ(RowTexts(t, 4), (QStringList{"3    ", "    1", " 10.3", "psme {x}", "  44", "", "0.50", "  12.500", "",
                                           "CD", "1.00", "1.00", "1.00", "0.50", "0.25", "0.50", "0.20", "0.20", "0.20",
                                           "0.20", "0.20", "0.40", "0.10"}));
    EXPECT_EQ(t.At(6, 16).text, "0.00");  // no proportion cut reads as 0
}

TEST_F(Version2InputsTest, ContinueComesAfterTheReportAndResetsOnlyUncutTrees) {
    frmWeightsWarn window(path);
    kv::test::ShowWindow(&window);
    EXPECT_EQ(window.windowTitle(), "Important Notice");
    auto* ok = window.findChild<QPushButton*>("cmdOK");
    // Before the report is viewed, OK and Frame2 are disabled and setting to ones is the chosen
    // option.
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_FALSE(window.findChild<QGroupBox*>("Frame2")->isEnabled());
    EXPECT_TRUE(window.findChild<QRadioButton*>("optSettoOnes")->isChecked());

    int previews = 0;
    // The preview that cmdView opens is rejected at once, and the counter shows that exactly one
    // opened.
    dialogs.modalSteps.push_back([&](QDialog& preview) {
        EXPECT_EQ(preview.objectName(), "sfrmViewRpt");
        ++previews;
        preview.reject();
    });
    kv::test::Click(window.findChild<QPushButton*>("cmdView"));
    EXPECT_EQ(previews, 1);
    // Viewing the report enables OK even though the preview was rejected.
    EXPECT_TRUE(ok->isEnabled());

    // With optLeave chosen, only the tree whose cut is 0 is reset to ones.
    window.findChild<QRadioButton*>("optLeave")->setChecked(true);
    kv::test::Click(ok);
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(FuelBedOf(" 3 "), (QList<double>{0.2, 0.2, 0.2, 0.2, 0.2}));  // cut 0.5: kept
    EXPECT_EQ(FuelBedOf("3"), (QList<double>{1, 1, 1, 1, 1}));             // cut 0
    EXPECT_EQ(FuelBedOf("4"), (QList<double>{0.3, 0.3, 0.3, 0.3, 0.3}));    // no cut value: kept
}

TEST_F(Version2InputsTest, SettingToOnesChangesEveryTree) {
    {
        Database db(path);
        // Called directly with true, without the notice window, the reset sets every tree to ones
        // whatever its cut, including the tree with NULL.
        ResetSurfaceDeposition(db, true);
    }
    for (const QString& plot : {QString(" 3 "), QString("3"), QString("4")})
        EXPECT_EQ(FuelBedOf(plot), (QList<double>{1, 1, 1, 1, 1})) << plot.toStdString();
}

}  // namespace
}  // namespace kv
