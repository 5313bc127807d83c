// "Surface Fuel Model": the surface fuels table and the fuel model list.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "main_window/Controls.h"
#include "main_window/frmKV2.h"

namespace kv {

using namespace controls;

namespace {

// Column order of the table by box index, with the column captions.
constexpr int kColumnIndex[10] = {8, 0, 1, 2, 3, 4, 5, 6, 7, 9};
// Gives the caption for a box index. Any index not listed, which in the table is only 9, gets
// "Woody". Through kColumnIndex, slot 0 shows index 8, so "with Foliage" comes first, then indices
// 0 to 7, then 9 last.
const char* ColumnCaption(int index) {
    switch (index) {
        case 8: return "0-3\" Loading with Foliage";
        case 0: return "0-3\" Loading w/o Foliage";
        case 1: return "Fuelbed Bulk Depth (ft)";
        case 2: return "Foliage";
        case 3: return "1 Hour";
        case 4: return "10 Hour";
        case 5: return "100 Hour";
        case 6: return "1000 Hour";
        case 7: return "Herb";
        default: return "Woody";
    }
}
// The fuel model row puts some indices under other columns: 9 under "1000
// Hour", 6 under "Herb", 7 under "Woody".
int FuelModelIndexUnder(int columnIndex) {
    // Swaps only 6, 7 and 9, so each txtFMSurf index 0 to 9 gets exactly one box. For example, the
    // column showing index 6 ("1000 Hour") holds txtFMSurf[9], and the "Woody" column (index 9)
    // holds txtFMSurf[7].
    switch (columnIndex) {
        case 6: return 9;
        case 7: return 6;
        case 9: return 7;
        default: return columnIndex;
    }
}

}  // namespace

QWidget* frmKV2::BuildSurfaceFuelTab() {
    auto* tab = new QWidget;
    tab->setObjectName("tabSurfaceFuelModel");

    auto* table = Frame("freSurfaceFuels", QString());
    auto* grid = new QGridLayout(table);
    grid->setHorizontalSpacing(4);
    grid->addWidget(Caption("Surface Fuel Characteristics:"), 0, 0);
    auto* header = Caption("Loading (tons per acre)");
    header->setAlignment(Qt::AlignCenter);
    // The header spans columns 1 to 10, over all ten data columns; column 0 keeps the row
    // captions.
    grid->addWidget(header, 0, 1, 1, 10);

    // Captions the fuel model row (grid row 5) and starts with a prompt; word wrap lets longer
    // text fit in the caption column.
    lblModelSelected[0] = Caption("Please Select Fuel Model", ArrayName("lblModelSelected", 0));
    lblModelSelected[0]->setWordWrap(true);
    QWidget* rowCaptions[4] = {Caption("From  Crowns, Boles + Tops"),
                               Caption("Current Surface Fuel Profile"),
                               Caption("Total Dead Down Woody Fuel"), lblModelSelected[0]};
    // The row captions go in grid rows 2 to 5, below the column captions in row 1.
    for (int row = 0; row < 4; ++row) grid->addWidget(rowCaptions[row], 2 + row, 0);

    for (int slot = 0; slot < 10; ++slot) {
        const int index = kColumnIndex[slot];
        // Column 0 holds the row captions, so slot 0 (index 8) lands in column 1 and slot 9 (index
        // 9) in column 10.
        const int column = 1 + slot;
        auto* caption = Caption(ColumnCaption(index));
        caption->setWordWrap(true);
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        grid->addWidget(caption, 1, column);

        // Herb (7) and Woody (9) get no crowns box, so txtKVSurf[7] and txtKVSurf[9] are never set
        // here and those cells of row 2 stay empty.
        if (index != 7 && index != 9) {
            txtKVSurf[index] = Display(ArrayName("txtKVSurf", index));
            grid->addWidget(txtKVSurf[index], 2, column);
        }
        txtDDWSurf[index] = Number(ArrayName("txtDDWSurf", index));
        // Both 0-3" loading columns (indices 0 and 8) are locked in the profile row, while the
        // other columns take typed numbers.
        if (index == 0 || index == 8) Lock(txtDDWSurf[index]);
        grid->addWidget(txtDDWSurf[index], 3, column);
        txtTotSurf[index] = Display(ArrayName("txtTotSurf", index));
        grid->addWidget(txtTotSurf[index], 4, column);

        const int modelIndex = FuelModelIndexUnder(index);
        txtFMSurf[modelIndex] =
            Display(ArrayName("txtFMSurf", modelIndex), modelIndex == 8 ? " " : QString());
        grid->addWidget(txtFMSurf[modelIndex], 5, column);
        grid->setColumnStretch(column, 1);
    }

    txtDDWPCFile = Display("txtDDWPCFile", "None");
    txtDDWPCFile->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Removes any cap on the width of the file box, so it can use the stretch of 1 it gets in the
    // source row.
    txtDDWPCFile->setMaximumWidth(QWIDGETSIZE_MAX);
    cmdDDW = PictureButton("cmdDDW", "Use an External Data Source for the Surface Profile");
    cmdClear = Button("cmdClear", "Clear", "Clear Loaded Surface Values");
    cmdSuggestFBD = Button("cmdSuggestFBD", "!", "Press to suggest a calculated Fuel Bed Depth");
    cmdSuggestFBD->setFixedWidth(30);
    // The button is placed in the row but starts hidden, so it takes no room until it is shown.
    cmdSuggestFBD->hide();
    auto* source = new QHBoxLayout;
    source->addWidget(Caption("Profile Source"));
    source->addWidget(txtDDWPCFile, 1);
    source->addWidget(cmdDDW);
    source->addWidget(cmdClear);
    source->addWidget(cmdSuggestFBD);
    // The source row spans all 11 grid columns in row 6, under the fuel model row.
    grid->addLayout(source, 6, 0, 1, 11);

    // The fuel model list with its set, filter and commands.
    lstView = ReportList("lstView");
    // With sorting off, the list keeps the order its rows are given until code sorts it. Clickable
    // header sections still report clicks.
    lstView->setSortingEnabled(false);
    lstView->header()->setSectionsClickable(true);

    cboFuelModelSet = Combo("cboFuelModelSet", false);
    cboFuelModelSet->setMinimumContentsLength(16);
    auto* filter = Frame("freFMDisplay", "Fuel Model Category Display Filter");
    auto* filterRow = new QHBoxLayout(filter);
    // Entry 0 is a placeholder so that check box i matches chkFMDisplay[i] for 1 to 4;
    // chkFMDisplay[0] is never set here.
    const char* categories[] = {"", "Grass", "Shrub", "Timber/Litter", "Slash"};
    for (int i = 1; i <= 4; ++i) {
        chkFMDisplay[i] = Check(ArrayName("chkFMDisplay", i), categories[i], true);
        filterRow->addWidget(chkFMDisplay[i]);
    }
    cmdDefaultSort = Button("cmdDefaultSort", "Default Fuel Models Sort",
                            "Sort Fuel Models by Kavarin Defaults");
    cmdSmartFind = Button("cmdSmartFind", "Suggest Fuel Models",
                          "Find Fuel Models w/Similar Characteristics");

    auto* listBar = new QHBoxLayout;
    listBar->addWidget(Caption("Fuel Model Set"));
    listBar->addWidget(cboFuelModelSet);
    listBar->addWidget(filter);
    listBar->addStretch();
    listBar->addWidget(cmdDefaultSort);
    listBar->addWidget(cmdSmartFind);

    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(table);
    layout->addLayout(listBar);
    // Stretch 1 gives the fuel model list all the height the table and bar leave.
    layout->addWidget(lstView, 1);
    return tab;
}

}  // namespace kv

namespace kv {

// The fuel models in the order of their set ("Seq"), as "Default Fuel Models
// Sort" leaves them.
void frmKV2::ResetFuelModelOrder() {
    constexpr int kSeqColumn = 37;
    // Ascending order puts the lowest Seq first; with sorting disabled, this order holds until the
    // next explicit sort.
    lstView->sortItems(kSeqColumn, Qt::AscendingOrder);
}

}  // namespace kv
