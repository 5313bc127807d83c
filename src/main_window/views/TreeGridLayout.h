#pragma once
// The tree-list grid: one row per tree of the work copy's EditTrees table,
// with a fixed column layout (captions of four lines, widths, display
// formats, entry limits, locked columns and the picker that a column's
// drop-down button opens).
#include <Qt>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class QTableView;

namespace kv {

class TreeGridView;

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
constexpr int ID = 0, PlotID = 1, TreeNum = 2, DBH = 3, SpeciesCode = 4, SpeciesText = 5, Height = 6,
              CrownDia = 7, CrownRatio = 8, TreesPerAcre = 9, TreeClass = 10, CrownClass = 11,
              CanopyNeedlesProportion = 12, Canopy1HourProportion = 13, Canopy10HourProportion = 14,
              Canopy100HourProportion = 15, Canopy1000HourProportion = 16, CutProportion = 17,
              FuelBedNeedlesProportion = 18, FuelBed1HourProportion = 19, FuelBed10HourProportion = 20,
              FuelBed100HourProportion = 21, FuelBed1000HourProportion = 22, BolesLeftProportion = 23,
              RottenProportion = 24;
constexpr int ColumnCount = 25;
// The filler column "Fit Columns" appends past the last field.
constexpr int kFillerWidthTwips = 700;
// Data role carrying a column's picker key (on the header).
constexpr int PickerKeyRole = Qt::UserRole + 1;
}  // namespace grid

// The grid-wide settings: Tab from cell to cell, headers of four lines; then
// the column layout of the model in place, if any.
void LayOutTreeGrid(TreeGridView* grid);
// Widths and shown columns for the bound model.
void ApplyTreeGridColumns(TreeGridView* grid);
// A column's width: the layout's, or more where the grid's font needs it so
// that no caption line or value is cut; the filler past the last field its own.
int TreeGridColumnWidth(const QTableView* grid, int column);

// A stored value as its column shows it (its number format).
QString FormatTreeGridCell(int column, const QVariant& value);

// Whether some tree's species is a pinyon or juniper (surrogate PIMO or
// JUOS), so that the crown diameter column is needed. Reads the tree table
// through a query of its own, so the grid's current row stays where it is.
// Rows whose species is not in the catalogue do not need the column. Throws
// when the work copy is not open.
bool TreeListNeedsCrownDiameter(QSqlDatabase workCopy, const TreeSpecies& catalogue);

}  // namespace kv
