// A tree list of three plots typed by hand (Add, typing, the pickers,
// Duplicate, Delete) gives the crown calculation the same canopy values as
// the same trees imported from a file.
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>

#include "TreeListPaths.h"
#include "import/ui/frmImport.h"

namespace kv::test {
namespace {

using HandTypedList = TreeListPaths;

struct Tree {
    const char* plot;
    const char* dbh;
    const char* species;      // as the picker lists it
    const char* code;         // as an import file names it
    const char* height;
    const char* crownRatio;
    const char* perAcre;
    const char* crownClass;   // as the picker lists it
    const char* classCode;    // as an import file names it
};
const Tree kPlotOne{"1", "12.5", "Douglas-fir", "PSME", "80", ".4", "25", "CD - Co-dominant", "CD"};
const Tree kPlotTwo{"2", "10", "Pine, Ponderosa", "PIPO", "70", ".5", "20", "S  - Suppressed", "S"};
const Tree kPlotThree{"3", "15", "Fir, Grand", "ABGR", "90", ".6", "30", "D  - Dominant", "D"};

const char* const kCanopyBoxes[] = {"txtStandHeight", "txtCanopyHeight_0", "txtCanopyHeight_1",
                                    "txtAreaCBD", "txtAreaCBDMetric", "txtAvgCrownFuel"};

class HandTyped : public TreeListPaths {
protected:
    // The last row becomes tree 1 of the tree's plot with its values.
    void TypeTree(const Tree& t) {
        const int row = Rows() - 1;
        TypeInto(row, grid::PlotID, t.plot);
        TypeInto(row, grid::TreeNum, "1");
        TypeInto(row, grid::DBH, t.dbh);
        TypeInto(row, grid::Height, t.height);
        TypeInto(row, grid::CrownRatio, t.crownRatio);
        TypeInto(row, grid::TreesPerAcre, t.perAcre);
        Pick(row, grid::SpeciesText, t.species);
        Pick(row, grid::CrownClass, t.crownClass);
    }
    QStringList CanopyValues() {
        Key("CalcCrown");
        QStringList values;
        for (const char* box : kCanopyBoxes) values << Text(box);
        return values;
    }
    static QByteArray ImportLine(const Tree& t, int tree) {
        return QString("2,%1,%2,%3,%4,%5,0,%6,%7,0,%8,1,1,1,1,1,0,1,1,1,1,1,0,0\r\n")
            .arg(t.plot)
            .arg(tree)
            .arg(t.dbh, t.code, t.height, t.crownRatio, t.perAcre, t.classCode)
            .toUtf8();
    }
};

TEST_F(HandTyped, ThreePlotsTypedByHandAreCalculatedLikeTheSameTreesImported) {
    StartOnTheTreeList("ByHand.kv3");
    Click("cmdAdd");
    TypeTree(kPlotOne);
    ClickCell(0, grid::DBH);
    Click("cmdDup");       // tree 2 of plot 1
    Click("cmdAdd");
    TypeTree(kPlotTwo);
    Click("cmdDup");       // tree 2 of plot 2
    Click("cmdAdd");
    TypeTree(kPlotThree);
    Click("cmdAdd");       // one too many: deleted again
    ASSERT_EQ(Rows(), 6);
    ClickHeading("grdinput", 5, Qt::Vertical);
    Click("cmdDelete");
    ASSERT_EQ(StoredRows(), 5);

    const std::pair<int, std::vector<QString>> expected[] = {
        {0, {"1", "1", "PSME", "CD"}}, {1, {"1", "2", "PSME", "CD"}}, {2, {"2", "1", "PIPO", "S "}},
        {3, {"2", "2", "PIPO", "S "}}, {4, {"3", "1", "ABGR", "D "}}};
    for (const auto& [row, values] : expected) {
        EXPECT_EQ(Stored(row, grid::PlotID).toString(), values[0]) << row;
        EXPECT_EQ(Stored(row, grid::TreeNum).toString(), values[1]) << row;
        EXPECT_EQ(Stored(row, grid::SpeciesCode).toString(), values[2]) << row;
        EXPECT_EQ(Stored(row, grid::CrownClass).toString(), values[3]) << row;
    }
    EXPECT_DOUBLE_EQ(Stored(3, grid::DBH).toDouble(), 10);
    EXPECT_DOUBLE_EQ(Stored(4, grid::CrownRatio).toDouble(), 0.6);
    const QStringList typed = CanopyValues();
    EXPECT_EQ(Status(), "Completed Crown Weight and Surface Depostion Calculation");
    EXPECT_FALSE(typed[0].isEmpty());
    Key("Save");

    // The same trees from a Standard import file, into a new project.
    const QString folder = QDir(Home()).filePath("Import");
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath("same.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("KV,STD,03.01\r\n1,Imported,Org,2024-05-01,0,Me\r\n" + ImportLine(kPlotOne, 1) +
               ImportLine(kPlotOne, 2) + ImportLine(kPlotTwo, 1) + ImportLine(kPlotTwo, 2) +
               ImportLine(kPlotThree, 1));
    file.close();
    dialogs.answers = {MessageAnswer::No};  // "Save Changes?"
    dialogs.files = {FileChoice{DataFile("Imported.kv3"), QString()}};
    Trigger("mnuNew");
    ASSERT_EQ(StoredRows(), 0);
    dialogs.answers = {MessageAnswer::Yes};  // "5 records ready for import."
    dialogs.modalSteps.push_back([this](QDialog& d) {
        auto& dialog = static_cast<frmImport&>(d);
        const QList<QListWidgetItem*> found = dialog.filDDW->findItems("same.txt", Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        ClickItem(dialog.filDDW, dialog.filDDW->model()->index(dialog.filDDW->row(found.front()), 0));
        Click(dialog.cmdImport);
    });
    Trigger("mnuImport");
    ASSERT_EQ(StoredRows(), 5);
    EXPECT_EQ(CanopyValues(), typed);
}

// A DBH typed with too many digits keeps the first six (123456 in); the
// crown equations cannot weigh such a tree, and the message names it.
TEST_F(HandTyped, ATreeTheEquationsCannotWeighIsNamedByPlotAndTree) {
    StartOnTheTreeList("Wide.kv3");
    Click("cmdAdd");
    TypeTree(kPlotOne);
    Click("cmdAdd");
    TypeTree({"2", "123456789012", "Douglas-fir", "PSME", "80", ".4", "25", "CD - Co-dominant", "CD"});
    ASSERT_DOUBLE_EQ(Stored(1, grid::DBH).toDouble(), 123456);
    dialogs.answers = {MessageAnswer::Yes};  // the DBH warning: go on
    Key("CalcCrown");
    EXPECT_EQ(Status(), "Compute KV: You have an error in Plot:2 Tree: 1, Overflow");
}

}  // namespace
}  // namespace kv::test
