/*
 * Defines the tree-list grid's fixed column table and the helpers that read it: captions, cell
 * display formatting, and pixel widths raised where the grid's fonts need more room.
 * LayOutTreeGrid applies the grid-wide header and Tab settings, then hands off to
 * ApplyTreeGridColumns. That function hides columns and sets widths on the bound model, taking
 * each width from TreeGridColumnWidth. The order of the table's entries is the index that every
 * grid:: constant and the model's SELECT list depend on. TreeListNeedsCrownDiameter scans the
 * stored species codes through its own query.
 */
#include "main_window/views/TreeGridLayout.h"

#include <QHeaderView>
#include <QFontMetrics>
#include <QSqlQuery>
#include <QTableView>

#include "common/Format.h"
#include "main_window/views/TreeGridView.h"
#include "common/KavarinError.h"
#include "common/Numbers.h"
#include "model/TreeSpecies.h"
#include "startup/SpeciesList.h"
#include "window_conventions/CellDropDown.h"

namespace kv {
namespace {

// Layout widths are kept in twips, and dividing by this gives pixels, so a 600-twip column starts
// at 40 px.
constexpr int kTwipsPerPixel = 15;
const Qt::Alignment L = Qt::AlignLeft | Qt::AlignVCenter;
const Qt::Alignment R = Qt::AlignRight | Qt::AlignVCenter;

// Arguments follow the member order of TreeGridColumn, because the braces initialise it by
// position; two arguments of the same type swapped in a call still compile.
TreeGridColumn Col(const char* field, bool shown, bool locked, int width, Qt::Alignment align,
                   const char* format, int limit, const char* mask, const char* picker, bool style,
                   std::array<QString, 4> caption) {
    return {field, shown, locked, width, align, format, limit, mask, picker, style, caption};
}

// The widest value a column shows in its format, for its least width. A
// one-decimal column shows as many digits as can be typed into it, and its
// decimal besides ("1234" typed into DBH shows "1234.0").
QString WidestValue(const TreeGridColumn& c) {
    if (c.numberFormat == "##0.0" || c.numberFormat == "#0.0") return QString(c.entryLimit, '9') + ".9";
    if (c.numberFormat == "Standard") return "0.00";
    if (c.numberFormat == "####0.000") return "99999.999";
    if (c.inputMask == "????") return "WWWW";
    // Any other mask counts one digit per character. TreeNum ("General Number", mask "###") and
    // Height (mask "###") both measure "999".
    if (!c.inputMask.isEmpty()) return QString(c.inputMask.size(), '9');
    // Columns with neither a matching format nor a mask, such as SpeciesText or TreeClass, get no
    // value width and depend on their layout width and captions.
    return QString();
}

}  // namespace

const std::vector<TreeGridColumn>& TreeGridColumns() {
    const char* E = "";
    // Built once on the first call and shared afterwards. The entry order must match the grid::
    // constants, because columns are addressed by position everywhere, including the model's
    // SELECT list. ID's width of 0 means its width is never set.
    static const std::vector<TreeGridColumn> columns = {
        Col("ID", false, true, 0, L, E, 0, E, E, false, {"", "", "", ""}),
        Col("PlotID", true, false, 600, L, E, 4, "????", E, false, {" ", "", "Plot", "ID"}),
        Col("TreeNum", true, false, 600, R, "General Number", 3, "###", E, false, {" ", "", "Tree", "No."}),
        Col("DBH", true, false, 500, R, "##0.0", 6, E, E, false, {" ", "", " ", "Dia"}),
        Col("SpeciesCode", false, true, 700, R, E, 0, E, "SpeciesDD", false, {" ", "", " ", "Sp Cde"}),
        Col("SpeciesText", true, true, 2000, L, "FormatText Event", 0, E, "SpeciesDD", true,
            {" ", "", " ", "Species"}),
        Col("Height", true, false, 650, R, E, 0, "###", E, false, {" ", "", " ", "Height"}),
        Col("CrownDia", true, false, 770, R, "#0.0", 4, E, E, true, {" ", "", "Crown", "Diameter"}),
        Col("CrownRatio", true, false, 770, R, "Standard", 4, E, "PropDD", false, {" ", "", "Crown", "Ratio"}),
        Col("TreesPerAcre", true, false, 810, R, "####0.000", 0, E, E, false, {"", "", "Trees", "Per Acre"}),
        Col("TreeClass", true, false, 650, R, E, 0, E, "ClassDD", false, {"", "", "Tree", "Class"}),
        Col("CrownClass", true, true, 650, R, E, 0, E, "CrownDD", false, {"", "Tree", "Struct.", "Stage"}),
        Col("CanopyNeedlesProportion", true, false, 780, R, "Standard", 4, E, "PropCrownDD", false,
            {"<-----", "", "", "Foliage"}),
        Col("Canopy1HourProportion", true, false, 750, R, "Standard", 4, E, "PropCrownDD", false,
            {"Fraction", "", "", "1-hr."}),
        Col("Canopy10HourProportion", true, false, 850, R, "Standard", 4, E, "PropCrownDD", false,
            {"Remaining", "", "", "10-hr."}),
        Col("Canopy100HourProportion", true, false, 700, R, "Standard", 4, E, "PropCrownDD", false,
            {"in Crown", "", "", "100-hr."}),
        Col("Canopy1000HourProportion", true, false, 700, R, "Standard", 4, E, "PropCrownDD", false,
            {"------->", "", "", "1000-hr."}),
        Col("CutProportion", true, false, 800, R, "Standard", 4, E, "PropDD", false,
            {" ", "", "Proportion", "Cut"}),
        Col("FuelBedNeedlesProportion", true, false, 800, R, "Standard", 4, E, "PropDD", false,
            {"<------", "", "Foliage ", "(Crowns)"}),
        Col("FuelBed1HourProportion", true, false, 800, R, "Standard", 4, E, "PropDD", false,
            {"Surface", "", "1-hr.", "(Crowns)"}),
        Col("FuelBed10HourProportion", true, false, 900, R, "Standard", 4, E, "PropDD", false,
            {"Deposition", "", "10-hr.", "(Crowns)"}),
        Col("FuelBed100HourProportion", true, false, 880, R, "Standard", 4, E, "PropDD", false,
            {"Remaining", "", "100-hr.", "(Crowns)"}),
        Col("FuelBed1000HourProportion", true, false, 700, R, "Standard", 4, E, "PropDD", false,
            {"on the", "", "1000-hr.", "(Crowns)"}),
        Col("BolesLeftProportion", true, false, 900, R, "Standard", 4, E, "PropDD", false,
            {"Ground", "", "Boles", "Left Prop."}),
        Col("RottenProportion", true, false, 700, R, "Standard", 4, E, "PropDD", false,
            {"------>", "", "Rotten", "Prop."}),
    };
    return columns;
}

// Case-insensitive linear scan, so "dbh" finds column 3; the first match wins and an unknown field
// gives -1.
int TreeGridColumnOf(const QString& field) {
    const auto& columns = TreeGridColumns();
    for (int i = 0; i < static_cast<int>(columns.size()); ++i)
        if (columns[i].field.compare(field, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QString TreeGridCaption(int column) {
    // at() throws std::out_of_range for an index outside 0–24 before the ID check is reached; ID
    // itself gets an empty caption.
    const TreeGridColumn& c = TreeGridColumns().at(static_cast<std::size_t>(column));
    if (column == grid::ID) return QString();
    return QStringList(c.captionLines.begin(), c.captionLines.end()).join('\n');
}

QString FormatTreeGridCell(int column, const QVariant& value) {
    // Out-of-range columns (including the filler at 25) and null values fall back to plain text; a
    // null gives an empty string.
    if (column < 0 || column >= grid::ColumnCount || value.isNull()) return value.toString();
    const QString& format = TreeGridColumns()[static_cast<std::size_t>(column)].numberFormat;
    if (format.isEmpty() || format == "FormatText Event") return value.toString();
    // FormatText receives the stored value as text together with the column's pattern, for example
    // "Standard" for CrownRatio.
    return QString::fromStdString(FormatText(value.toString().toStdString(), format.toStdString()));
}

void LayOutTreeGrid(TreeGridView* grid) {
    grid->setTabKeyNavigation(true);  // Tab moves from cell to cell and wraps into the next row
    grid->setWordWrap(false);
    QHeaderView* header = grid->horizontalHeader();
    header->setDefaultAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // Room for four caption lines plus 6 px, so each column's four-line caption fits.
    header->setMinimumHeight(grid->fontMetrics().lineSpacing() * 4 + 6);
    header->setStretchLastSection(false);
    grid->setProperty("kvTreeGridLayout", true);
    // ApplyTreeGridColumns returns at once when no model is bound, so it has to be called again
    // once a model is set.
    ApplyTreeGridColumns(grid);
}

int TreeGridColumnWidth(const QTableView* grid, int column) {
    // Any index past the last field is the filler: 700 / 15 = 46 px after integer division, with
    // no font check.
    if (column >= grid::ColumnCount) return grid::kFillerWidthTwips / kTwipsPerPixel;
    const TreeGridColumn& c = TreeGridColumns().at(static_cast<std::size_t>(column));
    // The layout's widths are for a narrower font than most screens have: a
    // column is never narrower than its widest caption line or value.
    const QFontMetrics cells(grid->font());
    const QFontMetrics captions(grid->horizontalHeader()->font());
    constexpr int kPadding = 14;
    // For CrownDia this starts at 770 / 15 = 51 px. It is then raised to fit "Crown" and
    // "Diameter" plus 14, and "9999.9" plus 14; CrownDia has no picker, so no button width is
    // added.
    int width = c.widthTwips / kTwipsPerPixel;
    for (const QString& line : c.captionLines) width = std::max(width, captions.horizontalAdvance(line) + kPadding);
    // The current cell of a picker column shows a drop-down button beside its value.
    const int button = c.pickerKey.isEmpty() ? 0 : kCellDropDownWidth;
    const QString widest = WidestValue(c);
    if (!widest.isEmpty()) width = std::max(width, cells.horizontalAdvance(widest) + kPadding + button);
    return width;
}

void ApplyTreeGridColumns(TreeGridView* grid) {
    if (!grid->Records()) return;
    const auto& columns = TreeGridColumns();
    // The bound model can have fewer columns than the table, or one more while the filler is
    // shown; the loop stops at 25, so the filler is never touched here.
    for (int i = 0; i < static_cast<int>(columns.size()) && i < grid->Records()->columnCount(); ++i) {
        grid->SetFieldHidden(i, !columns[static_cast<std::size_t>(i)].shown);
        // Zero-width columns (ID) keep whatever width the view gives them, and a fitted grid keeps
        // its current widths.
        if (columns[static_cast<std::size_t>(i)].widthTwips > 0 && !grid->Fitted())
            grid->setColumnWidth(i, TreeGridColumnWidth(grid, i));
    }
}

bool TreeListNeedsCrownDiameter(QSqlDatabase workCopy, const TreeSpecies& catalogue) {
    // Raised before the try block, so this error reaches the caller instead of being caught below.
    if (!workCopy.isOpen()) RaiseError(err::InvalidArgument, "The tree list is not open");
    bool needed = false;
    try {
        QSqlQuery rows(workCopy);
        // A failed query leaves the result false.
        if (rows.exec("SELECT SpeciesCode FROM EditTrees")) {
            // Stops at the first row whose species needs the column; codes are trimmed before the
            // catalogue lookup.
            while (!needed && rows.next()) {
                const Species* species = catalogue.Item(rows.value(0).toString().trimmed().toStdString());
                needed = species && NeedsCrownDiameter(species->Surrogate);
            }
        }
    } catch (const KavarinError&) {
        // An unreadable row does not stop the walk's outcome from being applied.
    }
    return needed;
}

}  // namespace kv
