#pragma once
// The columns of the fuel model list and the tree effects list, with their
// hidden sort-key columns, and the fixed drop-down lists of the fire pages.
#include <QString>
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

// The column of a list by its key; -1 when none.
int ColumnByKey(const QTreeWidget* list, const QString& key);

// The four fixed lists of the fire pages, each emptied first.
void FillFireCarry(QComboBox* combo, bool superUserMode);
void FillShading(QComboBox* combo);
void FillSpeciesSpot(QComboBox* combo);
void FillCanopyDownWind(QComboBox* combo);

}  // namespace kv
