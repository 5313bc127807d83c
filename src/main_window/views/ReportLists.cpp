/*
 * Holds the column tables of two report lists, applies such a table to a QTreeWidget, maps visible
 * columns to hidden sort-key columns, sorts on heading clicks and fills the fire pages' fixed
 * combo boxes. LayOutReportList writes each column's caption, alignment and key, storing the key
 * as Qt::UserRole data on the header item, converts twips to pixels and hides zero-width columns.
 * ColumnByKey later finds a column through that stored key. KeyedHeadingSort maps a clicked
 * heading to its key column with the function it is given, sorts by that column and alternates the
 * one order it keeps; SortAgain repeats the last sort after the rows change.
 */
#include "main_window/views/ReportLists.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTreeWidget>

namespace kv {
namespace {

// Twips become pixels by integer division: a 3250-twip column is 216 pixels, and any width under
// 15 twips gives 0 and a hidden column.
constexpr int kTwipsPerPixel = 15;
const Qt::Alignment L = Qt::AlignLeft | Qt::AlignVCenter;
const Qt::Alignment R = Qt::AlignRight | Qt::AlignVCenter;
const Qt::Alignment C = Qt::AlignHCenter | Qt::AlignVCenter;

}  // namespace

const std::vector<ListColumn>& FuelModelListColumns() {
    // The key is the first text and the caption the second; they can differ ("Live Woody" is
    // captioned "Live Shrub"), and ColumnByKey matches only the key. Each visible column k in 0 to
    // 18 has its key column at k + 19: "Total" at 3 sorts by "Tot Sort" at 22.
    static const std::vector<ListColumn> columns = {
        {"Name", "Fuel Model", 3250, L},
        {"Wt. % Diff.", "Wt. % Diff.", 650, R},
        {"ID", "ID", 0, L},
        {"Total", "Total", 600, R},
        {"Fuelbed Depth", "Fuelbed Depth", 600, R},
        {"1-hr", "1-hr", 600, R},
        {"10-hr", "10-hr", 600, R},
        {"100-hr", "100-hr", 600, R},
        {"Live Herb", "Live Herb", 600, R},
        {"Live Woody", "Live Shrub", 950, R},
        {"1-hr SA/V", "1-hr SA/V", 690, R},
        {"Live Herb SA/V", "Live Herb SA/V", 910, R},
        {"Live Woody SA/V", "Live Shrub SA/V", 910, R},
        {"Moist. of Extinction", "Moist. of Extinction", 910, R},
        {"Dead Heat Content", "Dead Heat Content", 700, R},
        {"Herb Heat Content", "Herb Heat Content", 700, R},
        {"Woody Heat Content", "Shrub Heat Content", 700, R},
        {"Fuel Cat", "Fuel Model Category", 1400, L},
        {"", "Herb Type", 1000, L},
        {"Desc Sort", "Desc Sort", 0, L},
        {"Score Sort", "Score Sort", 0, L},
        {"ID Sort", "ID Sort", 0, L},
        {"Tot Sort", "Tot Sort", 0, L},
        {"BD Sort", "BD Sort", 0, L},
        {"1hr Sort", "1hr Sort", 0, L},
        {"10hr Sort", "10hr Sort", 0, L},
        {"100 Sort", "100 Sort", 0, L},
        {"LH Sort", "LH Sort", 0, L},
        {"LW Sort", "LW Sort", 0, L},
        {"SV1 Sort", "SV1 Sort", 0, L},
        {"SVH Sort", "SVH Sort", 0, L},
        {"SVW Sort", "SVW Sort", 0, L},
        {"MOE Sort", "MOE Sort", 0, L},
        {"HCD Sort", "HCD Sort", 0, L},
        {"HCLH Sort", "HCLH Sort", 0, L},
        {"HCLW Sort", "HCLW Sort", 0, L},
        {"FC Sort", "FC Sort", 0, L},
        {"Seq", "Seq", 0, L},
    };
    return columns;
}

const std::vector<ListColumn>& TreeEffectsListColumns() {
    // Here too the key can differ from the caption: "DBH" is shown as "Dia".
    static const std::vector<ListColumn> columns = {
        {"Plot ID", "Plot ID", 700, L},
        {"Tree No.", "Tree No.", 820, R},
        {"DBH", "Dia", 540, R},
        {"Species", "Species", 1500, L},
        {"Height", "Height", 840, R},
        {"Crown Ratio", "Crown Ratio", 1050, R},
        {"Trees Remaining per Acre", "Trees Remaining per Acre", 2200, R},
        {"Struct. Stage", "Struct. Stage", 1180, C},
        {"Prob. Mortality(%)", "Prob. Mortality(%)", 1700, R},
        {"Crown Volume Scorch(%)", "Crown Volume Scorch(%)", 2100, R},
        {"sTree", "sTree", 0, R},
        {"sDBH", "sDBH", 0, R},
        {"sSpecies", "sSpecies", 0, R},
        {"sHeight", "sHeight", 0, R},
        {"sCR", "sCR", 0, R},
        {"sSS", "sSS", 0, R},
        {"sTPA", "sTPA", 0, R},
        {"sCVS", "sCVS", 0, R},
        {"sPM", "sPM", 0, R},
        {"sPlot", "sPlot", 0, R},
    };
    return columns;
}

void LayOutReportList(QTreeWidget* list, const std::vector<ListColumn>& columns) {
    // Without root decoration a flat list has no indentation for expand marks.
    list->setRootIsDecorated(false);
    list->setColumnCount(static_cast<int>(columns.size()));
    auto* header = new QTreeWidgetItem;
    for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
        header->setText(i, columns[i].caption);
        header->setData(i, Qt::UserRole, columns[i].key);
        header->setTextAlignment(i, columns[i].align);
    }
    list->setHeaderItem(header);
    // With stretching off, the last column keeps the width given rather than filling the view.
    list->header()->setStretchLastSection(false);
    for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
        const int width = columns[i].widthTwips / kTwipsPerPixel;
        list->setColumnHidden(i, width == 0);
        if (width > 0) list->setColumnWidth(i, width);
    }
    // Every heading whole before any row comes.
    FitReportListColumns(list);
}

void FitReportListColumns(QTreeWidget* list) {
    for (int column = 0; column < list->columnCount(); ++column) {
        if (list->isColumnHidden(column)) continue;
        const int width = list->columnWidth(column);
        // Fitting to contents can shrink a column, so the earlier width is put back when it was
        // wider: a 216-pixel column whose texts need 180 stays at 216.
        list->resizeColumnToContents(column);
        if (list->columnWidth(column) < width) list->setColumnWidth(column, width);
    }
}

int FuelModelSortColumn(int clicked) {
    if (clicked < 0 || clicked > 18) return -1;
    // For 18 both branches give 37, the "Seq" column.
    return clicked == 18 ? 37 : clicked + 19;  // herb type sorts by the load order
}

int TreeEffectsSortColumn(int clicked) {
    // "Plot ID" at 0 sorts by "sPlot" at 19; columns 1 to 9 sort by 10 to 18, so "Tree No." at 1
    // uses "sTree" at 10.
    if (clicked == 0) return 19;
    if (clicked >= 1 && clicked <= 9) return clicked + 9;
    return -1;
}

KeyedHeadingSort::KeyedHeadingSort(QTreeWidget* list, std::function<int(int)> keyOf)
    : list_(list), keyOf_(std::move(keyOf)) {
    list_->setSortingEnabled(false);
    list_->header()->setSectionsClickable(true);
    // The lambda calls through this object for as long as the list's header exists, which is why
    // copying is deleted and why this object must outlive the header's clicks.
    QObject::connect(list_->header(), &QHeaderView::sectionClicked, list_,
                     [this](int column) { HeadingClicked(column); });
}

void KeyedHeadingSort::SortBy(int keyColumn, Qt::SortOrder order) {
    key_ = keyColumn;
    order_ = order;
    list_->sortItems(keyColumn, order);
}

void KeyedHeadingSort::SortAgain() {
    // key_ stays empty until the first SortBy, so nothing is sorted before any heading is clicked
    // or any sort is set.
    if (key_) list_->sortItems(*key_, order_);
}

void KeyedHeadingSort::HeadingClicked(int column) {
    const int key = keyOf_(column);
    if (key < 0) return;
    // order_ starts ascending, so the first click sorts descending; a click on another heading
    // flips the same order.
    SortBy(key, order_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder);
}

int ColumnByKey(const QTreeWidget* list, const QString& key) {
    const QTreeWidgetItem* header = list->headerItem();
    // Only a list given its header by LayOutReportList has keys here; any other list yields -1.
    for (int i = 0; i < list->columnCount(); ++i)
        if (header->data(i, Qt::UserRole).toString() == key) return i;
    return -1;
}

void FillFireCarry(QComboBox* combo, bool superUserMode) {
    combo->clear();
    // In Super User Mode the list starts with Grass, so index 0 is value 1; otherwise index 0 is
    // Timber Litter, value 3. The numbers travel as item data.
    if (superUserMode) {
        combo->addItem("1 - Grass", 1);
        combo->addItem("2 - Brush", 2);
    }
    combo->addItem("3 - Timber Litter", 3);
    combo->addItem("4 - Slash", 4);
    combo->setCurrentIndex(0);
}

void FillShading(QComboBox* combo) {
    combo->clear();
    for (int percent = 0; percent <= 100; percent += 10) combo->addItem(QString::number(percent));
    // The items run 0, 10, … 100, so index 5 chooses "50".
    combo->setCurrentIndex(5);
}

// These items carry no data; only their text or index tells them apart.
void FillSpeciesSpot(QComboBox* combo) {
    combo->clear();
    for (const char* text : {"Engelmann Spruce", "Douglas fir, Subapline Fir", "Hemlock",
                             "Ponderosa Pine, Lodgepole Pine", "White Pine", "Balsam Fir, Grand Fir",
                             "Slash Pine, Longleaf Pine", "Pond Pine, Shortleaf Pine", "Loblolly Pine"})
        combo->addItem(text);
    combo->setCurrentIndex(0);
}

void FillCanopyDownWind(QComboBox* combo) {
    combo->clear();
    // Open is 0 and Closed 1 in the item data, matching their indexes.
    combo->addItem("Open", 0);
    combo->addItem("Closed", 1);
    combo->setCurrentIndex(0);
}

}  // namespace kv
