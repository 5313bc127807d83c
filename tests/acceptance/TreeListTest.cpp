// A tree list typed by hand in the grid: the keys under it, the typing rules
// of its cells, its pop-up pickers and what the work copy keeps of them.
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QLineEdit>
#include <QStyle>


#include "TreeListPaths.h"

namespace kv::test {
namespace {

using TreeList = TreeListPaths;

TEST_F(TreeList, AddOnAnEmptyListGivesTreeOneOfPlotOne) {
    StartOnTheTreeList();
    MarkCrownCurrent();
    Click("cmdAdd");
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(Stored(0, grid::PlotID).toString(), "1");
    EXPECT_EQ(Stored(0, grid::TreeNum).toInt(), 1);
    EXPECT_EQ(Stored(0, grid::SpeciesCode).toString(), "?");
    EXPECT_EQ(Stored(0, grid::SpeciesText).toString(), "?");
    EXPECT_EQ(Stored(0, grid::CrownClass).toString(), "D");
    EXPECT_TRUE(Stored(0, grid::TreeClass).isNull());  // the table's own default
    for (int c = grid::CanopyNeedlesProportion; c <= grid::Canopy1000HourProportion; ++c)
        EXPECT_EQ(Stored(0, c).toDouble(), 1) << c;
    for (int c = grid::FuelBedNeedlesProportion; c <= grid::FuelBed1000HourProportion; ++c)
        EXPECT_EQ(Stored(0, c).toDouble(), 1) << c;
    for (int c : {grid::DBH, grid::Height, grid::CrownRatio, grid::TreesPerAcre, grid::CrownDia, grid::CutProportion,
                  grid::BolesLeftProportion, grid::RottenProportion})
        EXPECT_EQ(Stored(0, c).toDouble(), 0) << c;
    EXPECT_TRUE(CrownNeeded());
    // A new row's "?" is blue, without " (x)", and the status line asks for a species.
    EXPECT_EQ(Shown(0, grid::SpeciesText), "?");
    EXPECT_EQ(Cell(0, grid::SpeciesText).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));
    EXPECT_EQ(Status(), "Species not available in Kavarin are in marked in blue. Please select a valid species");
    EXPECT_EQ(Cell(0, grid::DBH).data(Qt::ToolTipRole).toString(), "Species Code: ?");
    EXPECT_EQ(Control<QWidget>("lblStatus_0")->toolTip(), " Records 1");
}

// Every rule of the cells as typed keys and what the work copy keeps.
TEST_F(TreeList, EachTypingRuleStoresWhatItSays) {
    StartOnTheTreeList();
    Click("cmdAdd");
    struct Case {
        int column;
        const char* keys;
        std::vector<std::pair<int, double>> stored;  // column and value after the edit
        const char* status = nullptr;                // the status line's message, when the rule shows one
    };
    const Case cases[] = {
        {grid::DBH, "1a2.3.4", {{grid::DBH, 12.34}}},         // a letter and a second point are swallowed
        {grid::TreeNum, "7x.", {{grid::TreeNum, 7}}},          // whole numbers take digits only
        {grid::TreeNum, "1234", {{grid::TreeNum, 123}}},       // three digits at most
        {grid::Height, "6.5", {{grid::Height, 65}}},           // three digit places
        {grid::TreesPerAcre, "12345.678", {{grid::TreesPerAcre, 12345.678}}},  // no entry limit
        {grid::CrownRatio, "1.5", {{grid::CrownRatio, 1}}, "Proportion can not be greater than 1, set to 1"},
        {grid::Canopy1HourProportion, "2", {{grid::Canopy1HourProportion, 2}}},
        {grid::RottenProportion, "1", {{grid::RottenProportion, 1}}},
        {grid::BolesLeftProportion, ".5", {{grid::BolesLeftProportion, 0.5}}},
        // The cut proportion acts on what is stored, not on "0" and "0." while typing.
        {grid::CutProportion, "0.4", {{grid::CutProportion, 0.4}, {grid::BolesLeftProportion, 0.5},
                                      {grid::RottenProportion, 1}}},
        {grid::CutProportion, "0", {{grid::CutProportion, 0}, {grid::BolesLeftProportion, 0},
                                    {grid::RottenProportion, 0}}},
    };
    for (const Case& c : cases) {
        TypeInto(0, c.column, c.keys, false);
        if (c.status) EXPECT_EQ(Status(), c.status) << c.keys;  // while typing: the next key clears it
        PressIn(Grid(), Qt::Key_Tab);
        Pump();
        for (const auto& [column, value] : c.stored) EXPECT_DOUBLE_EQ(Stored(0, column).toDouble(), value)
            << c.keys << " into column " << c.column << ", column " << column;
    }

    // The plot takes four characters of any kind.
    TypeInto(0, grid::PlotID, "AB7CD");
    EXPECT_EQ(Stored(0, grid::PlotID).toString(), "AB7C");
}

TEST_F(TreeList, FractionsAboveTheirLimitAreRefusedAndTheCellStaysInEdit) {
    StartOnTheTreeList();
    Click("cmdAdd");
    struct Case {
        int column;
        const char* keys;
        const char* message;
    };
    for (const Case& c : {Case{grid::Canopy1HourProportion, "2.05", "Proportion can not be greater than 2"},
                          Case{grid::RottenProportion, "1.1", "Proportion can not be greater than 1"},
                          Case{grid::FuelBed1000HourProportion, "3", "Proportion can not be greater than 1"},
                          Case{grid::DBH, ".", "\".\" is not a number; type a number or clear the cell"}}) {
        const double before = Stored(0, c.column).toDouble();
        const int beeps = dialogs.beeps;
        TypeInto(0, c.column, c.keys);
        ASSERT_NE(Grid()->OpenEditor(), nullptr) << c.keys;  // still in edit
        EXPECT_EQ(Grid()->currentIndex().column(), c.column);
        EXPECT_EQ(Status(), c.message);
        if (c.column != grid::DBH) EXPECT_EQ(dialogs.beeps, beeps + 1);
        EXPECT_EQ(Stored(0, c.column).toDouble(), before) << c.keys;
        PressIn(Grid(), Qt::Key_Escape);
        Pump();
        EXPECT_EQ(Grid()->OpenEditor(), nullptr);
    }
}

// Mended: a refused write of the work copy went unnoticed; the status line says so.
TEST_F(TreeList, WritesTheWorkCopyRefusesAreReported) {
    StartOnTheTreeList();
    Click("cmdAdd");
    // Another program holds the work copy for its own writes: the program's
    // writes wait their while and are refused.
    const QString other = "another-program";
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", other);
        db.setDatabaseName(Home() + "/KV_W_O_R_K.MDB");
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(QSqlQuery(db).exec("BEGIN IMMEDIATE"));
    }
    TypeInto(0, grid::DBH, "9");
    ClickCell(0, grid::Height);
    EXPECT_TRUE(Status().startsWith("The tree row could not be saved: ")) << Status().toStdString();
    EXPECT_TRUE(Status().contains("database is locked")) << Status().toStdString();
    EXPECT_EQ(Stored(0, grid::DBH).toDouble(), 0);

    Click("cmdAdd");
    EXPECT_TRUE(Status().startsWith("The tree could not be added: ")) << Status().toStdString();
    EXPECT_EQ(StoredRows(), 1);
    Click("cmdDup");
    EXPECT_EQ(Status(), "Can't duplicate. Select a plot first");
    QSqlDatabase::database(other, false).close();
    QSqlDatabase::removeDatabase(other);
    EXPECT_EQ(StoredRows(), 1);
}

TEST_F(TreeList, AutomaticCopiesFromFoliageWhileTyping) {
    StartOnTheTreeList();
    Click("cmdAdd");
    Click("chkAutoDup");
    Click("chkAutoDupSD");
    TypeInto(0, grid::CanopyNeedlesProportion, "0.5");
    for (int c = grid::CanopyNeedlesProportion; c <= grid::Canopy1000HourProportion; ++c)
        EXPECT_EQ(Stored(0, c).toDouble(), 0.5) << c;
    // 2.5 is refused; the copies keep the last text that did not exceed 2.
    TypeInto(0, grid::CanopyNeedlesProportion, "2.5");
    PressIn(Grid(), Qt::Key_Escape);
    Click("cmdSort");  // the row is saved when the grid is left
    ClickCell(0, grid::DBH);
    EXPECT_EQ(Stored(0, grid::CanopyNeedlesProportion).toDouble(), 0.5);
    for (int c = grid::Canopy1HourProportion; c <= grid::Canopy1000HourProportion; ++c)
        EXPECT_EQ(Stored(0, c).toDouble(), 2) << c;
    TypeInto(0, grid::FuelBedNeedlesProportion, ".3");
    for (int c = grid::FuelBedNeedlesProportion; c <= grid::FuelBed1000HourProportion; ++c)
        EXPECT_EQ(Stored(0, c).toDouble(), 0.3) << c;
}

TEST_F(TreeList, PickersWriteTheChosenValues) {
    StartOnTheTreeList();
    Click("cmdAdd");
    // Species: the name into the species column, the code into its hidden twin.
    Pick(0, grid::SpeciesText, "Douglas-fir");
    EXPECT_EQ(Stored(0, grid::SpeciesText).toString(), "Douglas-fir");
    EXPECT_EQ(Stored(0, grid::SpeciesCode).toString(), "PSME");
    EXPECT_FALSE(Control<QListWidget>("lstSpecies")->isVisible());
    EXPECT_EQ(Shown(0, grid::SpeciesText), "Douglas-fir");
    // Crown classes keep the blank after one-letter codes.
    Pick(0, grid::CrownClass, "CD - Co-dominant");
    EXPECT_EQ(Stored(0, grid::CrownClass).toString(), "CD");
    Pick(0, grid::CrownClass, "S  - Suppressed");
    EXPECT_EQ(Stored(0, grid::CrownClass).toString(), "S ");
    // A click beside the grid hides an open picker and writes nothing.
    QListWidget* open = OpenPicker(0, grid::CrownClass);
    ASSERT_NE(open, nullptr);
    ClickAt(Control<QWidget>("vse1_3"), QPoint(2, 2));
    EXPECT_FALSE(open->isVisible());
    EXPECT_EQ(Stored(0, grid::CrownClass).toString(), "S ");

    // Proportions open on the cell's value, halves to even.
    struct Open {
        const char* typed;
        int column;
        const char* list;
        int preselected;  // -1: nothing selected
    };
    for (const Open& o : {Open{"0.33", grid::CrownRatio, "lstProp", 7}, Open{".125", grid::CrownRatio, "lstProp", 2},
                          Open{"", grid::CutProportion, "lstProp", 0}, Open{"1.5", grid::Canopy10HourProportion,
                                                                               "lstPropCrwn", 30}}) {
        if (*o.typed) TypeInto(0, o.column, o.typed);
        QListWidget* list = OpenPicker(0, o.column);
        ASSERT_NE(list, nullptr) << o.typed;
        EXPECT_EQ(list->objectName(), o.list);
        EXPECT_EQ(list->currentRow(), o.preselected) << o.typed;
        PressIn(list, Qt::Key_Escape);  // writes nothing
        EXPECT_FALSE(list->isVisible());
    }
    EXPECT_EQ(Stored(0, grid::Canopy10HourProportion).toDouble(), 1.5);

    // A canopy fraction picked with the automatic copy goes into all five;
    // into another column only there.
    Click("chkAutoDup");
    Pick(0, grid::Canopy10HourProportion, "0.40");
    EXPECT_EQ(Stored(0, grid::Canopy10HourProportion).toDouble(), 0.4);
    EXPECT_EQ(Stored(0, grid::Canopy1HourProportion).toDouble(), 1);
    Pick(0, grid::CanopyNeedlesProportion, "1.20");
    for (int c = grid::CanopyNeedlesProportion; c <= grid::Canopy1000HourProportion; ++c)
        EXPECT_EQ(Stored(0, c).toDouble(), 1.2) << c;

    // With no cut the 1-hr and 10-hr depositions cannot change; the others can.
    MarkCrownCurrent();
    EXPECT_EQ(OpenPicker(0, grid::FuelBed1HourProportion), nullptr);
    EXPECT_EQ(Status(), "Can not change if Proportion Cut is 0");
    EXPECT_FALSE(CrownNeeded());
    Pick(0, grid::FuelBed100HourProportion, "0.25");
    EXPECT_EQ(Stored(0, grid::FuelBed100HourProportion).toDouble(), 0.25);
    EXPECT_TRUE(CrownNeeded());

    // A cut chosen as 0.00 also clears the boles left and the rotten part.
    Pick(0, grid::CutProportion, "0.50");
    Pick(0, grid::BolesLeftProportion, "0.60");
    Pick(0, grid::FuelBed1HourProportion, "0.35");  // now possible
    EXPECT_EQ(Stored(0, grid::FuelBed1HourProportion).toDouble(), 0.35);
    Pick(0, grid::CutProportion, "0.05");
    EXPECT_EQ(Stored(0, grid::BolesLeftProportion).toDouble(), 0.6);
    Pick(0, grid::CutProportion, "0.00");
    EXPECT_EQ(Stored(0, grid::BolesLeftProportion).toDouble(), 0);
    EXPECT_EQ(Stored(0, grid::RottenProportion).toDouble(), 0);
}

TEST_F(TreeList, ACanopyFractionBeyondTheListSelectsNothing) {
    StartOnTheTreeList();
    Click("cmdAdd");
    {
        QSqlQuery(Window().TreeList().Database()).exec("UPDATE EditTrees SET Canopy1HourProportion = 2.2");
    }
    Window().TreeList().Reload();
    QListWidget* list = OpenPicker(0, grid::Canopy1HourProportion);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->currentRow(), -1);
    EXPECT_EQ(Stored(0, grid::Canopy1HourProportion).toDouble(), 2.2);  // opening writes nothing
}

TEST_F(TreeList, PinyonAndJuniperShowTheCrownDiameterColumn) {
    StartOnTheTreeList();
    Click("cmdAdd");
    EXPECT_TRUE(Grid()->isColumnHidden(grid::CrownDia));
    Pick(0, grid::SpeciesText, "Douglas-fir");
    EXPECT_TRUE(Grid()->isColumnHidden(grid::CrownDia));
    // Pinyon and juniper are offered once the preferences list them.
    OfferPinyonAndJuniper();
    Pick(0, grid::SpeciesText, "Pinyon, Twonneedle");
    EXPECT_FALSE(Grid()->isColumnHidden(grid::CrownDia));
    EXPECT_EQ(Stored(0, grid::CrownDia).toDouble(), 0);
    TypeInto(0, grid::CrownDia, "8.5");
    EXPECT_EQ(Stored(0, grid::CrownDia).toDouble(), 8.5);
    // A new species list (after the preferences or the species editor) keeps it shown.
    OfferPinyonAndJuniper();
    EXPECT_FALSE(Grid()->isColumnHidden(grid::CrownDia));
    // On a row of another species the cursor moves on past the crown diameter.
    Click("cmdAdd");
    Pick(1, grid::SpeciesText, "Douglas-fir");
    ClickCell(1, grid::CrownDia);
    EXPECT_EQ(Grid()->currentIndex().column(), grid::CrownRatio);
    Pick(0, grid::SpeciesText, "Douglas-fir");
    EXPECT_TRUE(Grid()->isColumnHidden(grid::CrownDia));
}

TEST_F(TreeList, DuplicateDeleteAndDeleteAll) {
    StartOnTheTreeList();
    Click("cmdAdd");
    TypeInto(0, grid::TreeNum, "7");
    TypeInto(0, grid::PlotID, "3");
    TypeInto(0, grid::DBH, "9");
    Pick(0, grid::SpeciesText, "Pine, Ponderosa");
    Click("cmdDup");
    ASSERT_EQ(Rows(), 2);
    EXPECT_EQ(Stored(1, grid::PlotID).toString(), "3");
    EXPECT_EQ(Stored(1, grid::TreeNum).toInt(), 8);
    EXPECT_EQ(Stored(1, grid::DBH).toDouble(), 9);
    EXPECT_EQ(Stored(1, grid::SpeciesCode).toString(), "PIPO");
    EXPECT_NE(Stored(1, grid::ID), Stored(0, grid::ID));
    EXPECT_EQ(Grid()->currentIndex().row(), 1);
    // Add follows the current row: tree 8 again, at the end of the list.
    ClickCell(0, grid::DBH);
    Click("cmdAdd");
    ASSERT_EQ(Rows(), 3);
    EXPECT_EQ(Stored(2, grid::TreeNum).toInt(), 8);
    EXPECT_EQ(Stored(2, grid::PlotID).toString(), "3");

    // Delete removes the rows chosen through the row headings, without a question.
    ClickHeading("grdinput", 1, Qt::Vertical);
    Click("cmdDelete");
    EXPECT_EQ(StoredRows(), 2);
    EXPECT_EQ(Rows(), 2);
    EXPECT_TRUE(dialogs.messages.size() <= 1u);  // only the start's question

    // Delete All asks; No keeps every tree, Yes removes all of them.
    dialogs.answers = {MessageAnswer::No};
    Click("cmdDelAll");
    EXPECT_EQ(dialogs.messages.back().text, "Delete all Plots and Trees?");
    EXPECT_EQ(StoredRows(), 2);
    MarkCrownCurrent();
    dialogs.answers = {MessageAnswer::Yes};
    Click("cmdDelAll");
    EXPECT_EQ(StoredRows(), 0);
    EXPECT_EQ(Rows(), 0);
    EXPECT_TRUE(Enabled("mnuCalculateCrown"));
    EXPECT_TRUE(CrownNeeded());
}

TEST_F(TreeList, HeadingClicksSortAscendingThenDescendingInOneAlternation) {
    StartOnTheTreeList();
    for (const char* dbh : {"12", "8", "15"}) {
        Click("cmdAdd");
        TypeInto(Rows() - 1, grid::DBH, dbh);
    }
    auto click = [&](int column) { ClickHeading("grdinput", column); };
    auto dbhs = [&] {
        QStringList shown;
        for (int row = 0; row < Rows(); ++row) shown << Shown(row, grid::DBH);
        return shown;
    };
    click(grid::DBH);
    EXPECT_EQ(dbhs(), (QStringList{"8.0", "12.0", "15.0"}));
    EXPECT_EQ(Grid()->model()->headerData(grid::DBH, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(),
              QColor(Qt::blue));
    EXPECT_EQ(Grid()->currentIndex().column(), grid::DBH);
    click(grid::DBH);
    EXPECT_EQ(dbhs(), (QStringList{"15.0", "12.0", "8.0"}));
    click(grid::TreeNum);  // the direction goes on alternating: ascending
    EXPECT_EQ(Shown(0, grid::TreeNum), "1");
    EXPECT_EQ(Grid()->model()->headerData(grid::DBH, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(),
              QColor(Qt::black));

    // "Fit Columns" adds a column without a field; its heading sorts nothing.
    Click("chkViewAllCols");
    ASSERT_EQ(Grid()->Records()->columnCount(), grid::ColumnCount + 1);
    const QString before = dbhs().join(",");
    // The filler heading on the record's last line.
    click(Grid()->ShownCell(Grid()->Records()->index(0, grid::ColumnCount)).column());
    EXPECT_EQ(dbhs().join(","), before);
    EXPECT_EQ(Grid()->Records()->rowCount(), 3);  // the grid is still bound
    Click("chkViewAllCols");
    EXPECT_EQ(Grid()->model()->columnCount(), grid::ColumnCount);
}

// "Fit Columns" at the window's size: every field of a tree stands within
// the grid's width, the tree over two lines, with no sideways scroll bar and
// every heading and value whole; the trees are typed into and moved through
// as before. Unticked, the grid is as it was, also the second time.
TEST_F(TreeList, FitColumnsShowsEveryFieldOfATreeWithinTheGridsWidth) {
    StartOnTheTreeList();
    Window().resize(1280, 860);
    Pump();
    Click("cmdAdd");
    TypeInto(0, grid::DBH, "123.4");
    Click("cmdAdd");
    TreeGridView* grid = Grid();
    ASSERT_TRUE(grid->horizontalScrollBar()->isVisible()) << "the one-line layout already fits";
    auto layout = [grid] {
        QStringList columns{QString("heading %1").arg(grid->horizontalHeader()->height())};
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            columns << QString("%1:%2:%3").arg(grid->horizontalHeader()->logicalIndex(c)).arg(grid->columnWidth(c)).arg(grid->isColumnHidden(c));
        return columns;
    };
    const QStringList before = layout();

    for (int round = 0; round < 2; ++round) {
        Click("chkViewAllCols");
        EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
        const int right = grid->viewport()->width();
        for (int field = grid::PlotID; field < grid::ColumnCount; ++field) {
            if (grid->FieldHidden(field)) continue;
            const QRect cell = grid->CellRect(grid->Records()->index(0, field));
            EXPECT_TRUE(cell.isValid()) << "field " << field << " not shown";
            EXPECT_GE(cell.left(), 0) << field;
            EXPECT_LE(cell.right(), right) << field;
            // Wide enough for its heading and its widest value.
            EXPECT_GE(cell.width(), TreeGridColumnWidth(grid, field)) << field;
        }
        EXPECT_EQ(Shown(0, grid::DBH), "123.4");
        if (round == 0) Screenshot("fit-columns.png");

        // Typing and Tab work across the lines of a tree.
        TypeInto(1, grid::RottenProportion, "1");
        EXPECT_DOUBLE_EQ(Stored(1, grid::RottenProportion).toDouble(), 1);
        ClickCell(1, grid::Canopy1000HourProportion);
        PressIn(grid, Qt::Key_Tab);
        EXPECT_EQ(grid->CurrentCell().column(), grid::CutProportion);

        Click("chkViewAllCols");
        EXPECT_EQ(layout(), before) << "round " << round;
        EXPECT_TRUE(grid->horizontalScrollBar()->isVisible());
    }
}

// Every column of the tree list: a key typed into it, or its picker opened,
// marks the crown calculation needed.
TEST_F(TreeList, EveryEditOfATreeMarksTheCrownCalculationNeeded) {
    StartOnTheTreeList();
    Click("cmdAdd");
    OfferPinyonAndJuniper();
    Pick(0, grid::SpeciesText, "Pinyon, Twonneedle");  // the crown diameter column shows
    for (int column = grid::PlotID; column < grid::ColumnCount; ++column) {
        if (Grid()->isColumnHidden(column)) continue;
        MarkCrownCurrent();
        ClickCell(0, column);
        if (TreeGridColumns()[column].locked) {
            QListWidget* list = OpenPicker(0, column);
            ASSERT_NE(list, nullptr) << column;
            PressIn(list, Qt::Key_Escape);
        } else {
            TypeKeys("1", false);
            if (Grid()->OpenEditor()) PressIn(Grid(), Qt::Key_Escape);
        }
        Pump();
        EXPECT_TRUE(CrownNeeded()) << "column " << column;
    }
    // The keys under the grid.
    for (const char* key : {"cmdAdd", "cmdDup"}) {
        MarkCrownCurrent();
        Click(key);
        EXPECT_TRUE(CrownNeeded()) << key;
    }
    MarkCrownCurrent();
    ClickHeading("grdinput", 0, Qt::Vertical);
    Click("cmdDelete");
    EXPECT_TRUE(CrownNeeded());
}

TEST_F(TreeList, LongValuesAreShownWhole) {
    StartOnTheTreeList("Long.kv3");
    Click("chkAutoDup");
    Click("cmdAdd");
    TypeInto(0, grid::PlotID, "A12B");
    TypeInto(0, grid::TreeNum, "999");
    TypeInto(0, grid::DBH, "123.45");
    TypeInto(0, grid::Height, "250");
    TypeInto(0, grid::TreesPerAcre, "12345.678");
    TypeInto(0, grid::CanopyNeedlesProportion, "1.95");
    Pick(0, grid::SpeciesText, "Pine, Ponderosa");
    Pick(0, grid::CrownClass, "CD - Co-dominant");
    Click("cmdDup");
    OfferPinyonAndJuniper();
    Pick(1, grid::SpeciesText, "Pinyon, Twonneedle");
    TypeInto(1, grid::CrownDia, "8888");  // four digits: as many as the cell takes
    TypeInto(1, grid::DBH, "123456");    // six
    Window().resize(1600, 800);
    Pump();
    TreeGridView* grid = Grid();
    for (int row = 0; row < Rows(); ++row) {
        for (int column = grid::PlotID; column < grid::ColumnCount; ++column) {
            if (grid->isColumnHidden(column)) continue;
            const QString shown = Shown(row, column);
            // The cell's text margins, as the style draws them.
            const int margin = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
            const int needed = grid->fontMetrics().horizontalAdvance(shown) + margin;
            EXPECT_LE(needed, grid->columnWidth(column)) << shown.toStdString() << " in column " << column;
        }
    }
    QHeaderView* header = grid->horizontalHeader();
    for (int column = grid::PlotID; column < grid::ColumnCount; ++column) {
        if (grid->isColumnHidden(column)) continue;
        for (const QString& line : TreeGridColumns()[column].captionLines)
            EXPECT_LT(header->fontMetrics().horizontalAdvance(line), grid->columnWidth(column))
                << line.toStdString();
    }
    EXPECT_GE(header->height(), header->fontMetrics().lineSpacing() * 4);
    Screenshot("grid-long-values.png", Control<QWidget>("tabAnalysisArea"));
}

}  // namespace
}  // namespace kv::test
