#pragma once
// The columns of the fuel model list and the tree effects list, with their
// hidden sort-key columns, and the fixed drop-down lists of the fire pages.
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QTreeWidget;

namespace kv {

struct ListColumn {
    QString key;      // name of the column in the list (empty: none)
    QString caption;
    int widthTwips;   // 0: a hidden column
    Qt::Alignment align;
};

const std::vector<ListColumn>& FuelModelListColumns();    // lstView, 38 columns
const std::vector<ListColumn>& TreeEffectsListColumns();  // lstTreeEffects, 20 columns

// Gives a list its columns: header captions, widths (hidden when 0) and
// alignment; each header section keeps its key as Qt::UserRole data.
void LayOutReportList(QTreeWidget* list, const std::vector<ListColumn>& columns);

// Widens each shown column to its caption and the texts of its rows, so
// that nothing is cut off; no column gets narrower than it is.
void FitReportListColumns(QTreeWidget* list);

// The zero-based column whose key texts sort the rows when the header of the
// zero-based visible column `clicked` is clicked; -1 for a hidden column.
int FuelModelSortColumn(int clicked);
int TreeEffectsSortColumn(int clicked);

// The headings of a list whose visible columns sort by hidden key columns:
// a click on a heading sorts the rows by that column's key, as text, and
// flips the list's one order (a click on another heading flips it too).
// Qt's own sorting stays off: it would sort again on every row written, and
// switching it off also stops the header taking clicks.
class KeyedHeadingSort {
public:
    // `keyOf` gives the key column of a clicked column, -1 for none.
    KeyedHeadingSort(QTreeWidget* list, std::function<int(int)> keyOf);
    KeyedHeadingSort(const KeyedHeadingSort&) = delete;
    KeyedHeadingSort& operator=(const KeyedHeadingSort&) = delete;
    // Sorted by code: that key and order, which the next click flips.
    void SortBy(int keyColumn, Qt::SortOrder order);
    // The rows refilled: sorted again as last chosen, if ever.
    void SortAgain();

private:
    void HeadingClicked(int column);

    QTreeWidget* list_;
    std::function<int(int)> keyOf_;
    std::optional<int> key_;
    Qt::SortOrder order_ = Qt::AscendingOrder;
};

// The column of a list by its key; -1 when none.
int ColumnByKey(const QTreeWidget* list, const QString& key);

// The four fixed lists of the fire pages, each emptied first.
void FillFireCarry(QComboBox* combo, bool superUserMode);
void FillShading(QComboBox* combo);
void FillSpeciesSpot(QComboBox* combo);
void FillCanopyDownWind(QComboBox* combo);

}  // namespace kv
