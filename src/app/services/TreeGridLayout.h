#pragma once
// The tree-list grid: one row per tree of the work copy's EditTrees table,
// with a fixed column layout (captions of four lines, widths, display
// formats, entry limits, locked columns and the picker that a column's
// drop-down button opens).
#include <QSqlTableModel>
#include <QString>
#include <QStyledItemDelegate>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class QTableView;

namespace kv {

class TreeSpecies;

struct TreeGridColumn {
    QString field;         // bound field of EditTrees
    bool shown;            // at start
    bool locked;           // set only through a picker or by the program
    int widthTwips;        // 0: not set
    Qt::Alignment align;
    QString numberFormat;  // "" none; "FormatText Event": the window supplies the text
    int entryLimit;        // most characters typed; 0: no limit
    QString inputMask;     // "????" four characters, "###" three digits
    QString pickerKey;     // drop-down button and the picker it opens; "" none
    bool cellStyleAsked;   // the window colours each cell
    std::array<QString, 4> captionLines;
};

// The 25 columns in their fixed order; other code addresses them by index.
const std::vector<TreeGridColumn>& TreeGridColumns();
// Column index of a bound field; -1 when none.
int TreeGridColumnOf(const QString& field);
// The caption's four lines joined by line breaks.
QString TreeGridCaption(int column);

namespace grid {
constexpr int ID = 0, PlotID = 1, TreeNum = 2, DBH = 3, SpeciesCode = 4, SpeciesText = 5,
              Height = 6, CrownDia = 7, CrownRatio = 8, TreesPerAcre = 9, TreeClass = 10,
              CrownClass = 11, CanopyNeedlesProportion = 12, CutProportion = 17,
              RottenProportion = 24;
// Data role carrying a column's picker key (on the header).
constexpr int PickerKeyRole = Qt::UserRole + 1;
}  // namespace grid

// The tree table of the work copy in the grid's layout: header captions and
// picker keys, locked columns not editable, values shown in their formats,
// and a default of 0 for CutProportion in rows added through the grid.
class TreeGridModel : public QSqlTableModel {
    Q_OBJECT
public:
    TreeGridModel(QObject* parent, const QSqlDatabase& database);

    // The display text of the species name column (the window's own rule);
    // the stored value when not set.
    std::function<QString(int row, const QVariant& value)> formatSpeciesText;
    // Background of a cell of a column whose style is asked; none: default.
    std::function<std::optional<QColor>(int row, int column)> cellBackground;

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

protected:
    QString selectStatement() const override;
};

// Limits what may be typed into a cell: entry limit and input mask.
class TreeGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
};

// The grid-wide settings: Tab from cell to cell, headers of four lines, the
// cell editor; then the column layout of the model in place, if any.
void LayOutTreeGrid(QTableView* grid);
// Widths, shown columns and alignment for the bound model.
void ApplyTreeGridColumns(QTableView* grid);

// Shows the crown diameter column only while some tree's species is a
// pinyon or juniper (surrogate PIMO or JUOS). Reads the tree table through a
// query of its own, so the grid's current row stays where it is. Rows whose
// species is not in the catalogue do not need the column. Throws when no
// tree table is bound.
void HideUnusedCrownDiaColumn(QTableView* grid, const TreeSpecies& catalogue);

}  // namespace kv
