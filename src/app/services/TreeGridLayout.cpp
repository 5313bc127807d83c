/*
 * Drives the tree grid from one fixed table of 25 columns. The model's SELECT lists the columns'
 * fields in table order, so model column i is entry i, and headerData, data, flags and the
 * delegate look up captions, formats, alignment, locking and entry limits by that index.
 * LayOutTreeGrid sets the grid-wide behaviour and then sizes and hides columns through
 * ApplyTreeGridColumns, which has to run again whenever a model is bound later. The window plugs
 * its own species text and cell colours into the model's two callbacks. HideUnusedCrownDiaColumn
 * reads the table through a separate query.
 */
#include "app/services/TreeGridLayout.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>

#include "app/services/SpeciesList.h"
#include "common/Format.h"
#include "common/KavarinError.h"
#include "common/Numbers.h"
#include "model/TreeSpecies.h"

namespace kv {
namespace {

// Widths are kept in twips; at 1440 twips per inch and 96 pixels per inch that is 15, so a
// 600-twip column is 40 pixels wide.
constexpr int kTwipsPerPixel = 15;
const Qt::Alignment L = Qt::AlignLeft | Qt::AlignVCenter;
const Qt::Alignment R = Qt::AlignRight | Qt::AlignVCenter;

// The arguments go straight into aggregate initialisation, so their order must match the field
// order of TreeGridColumn.
TreeGridColumn Col(const char* field, bool shown, bool locked, int width, Qt::Alignment align,
                   const char* format, int limit, const char* mask, const char* picker, bool style,
                   std::array<QString, 4> caption) {
    return {field, shown, locked, width, align, format, limit, mask, picker, style, caption};
}

QString FormatCell(const QVariant& value, const QString& format) {
    // A null value skips formatting and gives the empty text of a null QVariant.
    if (format.isEmpty() || value.isNull()) return value.toString();
    const QString text = value.toString();
    return QString::fromStdString(FormatText(text.toStdString(), format.toStdString()));
}

}  // namespace

// The table is built once, on the first call, while E is still in scope; afterwards the same
// vector is returned. Its order is the column index used by the grid constants, by the SELECT and
// by ApplyTreeGridColumns.
const std::vector<TreeGridColumn>& TreeGridColumns() {
    const char* E = "";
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

int TreeGridColumnOf(const QString& field) {
    const auto& columns = TreeGridColumns();
    for (int i = 0; i < static_cast<int>(columns.size()); ++i)
        if (columns[i].field.compare(field, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QString TreeGridCaption(int column) {
    // at() throws for an index outside the table before the ID check is reached.
    const TreeGridColumn& c = TreeGridColumns().at(static_cast<std::size_t>(column));
    // The ID column's four lines are empty, and joining them would give three line breaks, so it
    // gets a truly empty caption instead.
    if (column == grid::ID) return QString();
    return QStringList(c.captionLines.begin(), c.captionLines.end()).join('\n');
}

TreeGridModel::TreeGridModel(QObject* parent, const QSqlDatabase& database)
    : QSqlTableModel(parent, database) {
    // Edits to a row are written to the database when the current row changes, not on each cell.
    setEditStrategy(QSqlTableModel::OnRowChange);
    setTable("EditTrees");
    // primeInsert fires when a row is inserted through the model; the index check keeps the lambda
    // from writing when the field is absent from the record.
    connect(this, &QSqlTableModel::primeInsert, this, [this](int, QSqlRecord& record) {
        const int cut = record.indexOf("CutProportion");
        if (cut >= 0) record.setValue(cut, 0);
    });
}

QString TreeGridModel::selectStatement() const {
    QStringList fields;
    for (const TreeGridColumn& c : TreeGridColumns()) fields << c.field;
    // Rows are sorted by plot and then by tree number; the field list follows the column table,
    // which keeps model columns aligned with it.
    return "SELECT " + fields.join(", ") + " FROM EditTrees ORDER BY PlotID , TreeNum";
}

QVariant TreeGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && section >= 0 &&
        section < static_cast<int>(TreeGridColumns().size())) {
        const TreeGridColumn& c = TreeGridColumns()[static_cast<std::size_t>(section)];
        if (role == Qt::DisplayRole) return TreeGridCaption(section);
        if (role == grid::PickerKeyRole) return c.pickerKey;
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(section == 0 ? (Qt::AlignLeft | Qt::AlignVCenter)
                                                    : (Qt::AlignHCenter | Qt::AlignVCenter));
    }
    return QSqlTableModel::headerData(section, orientation, role);
}

QVariant TreeGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.column() >= static_cast<int>(TreeGridColumns().size()))
        return QSqlTableModel::data(index, role);
    const TreeGridColumn& c = TreeGridColumns()[static_cast<std::size_t>(index.column())];
    if (role == Qt::DisplayRole) {
        const QVariant value = QSqlTableModel::data(index, Qt::DisplayRole);
        // This marker is not a number format: the window's callback supplies the text, and without
        // a callback the stored value is shown.
        if (c.numberFormat == "FormatText Event")
            return formatSpeciesText ? formatSpeciesText(index.row(), value) : value;
        return FormatCell(value, c.numberFormat);
    }
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(c.align);
    // Only columns that ask for a style (species text and crown diameter) consult the callback; a
    // nullopt result falls through to the base class's default.
    if (role == Qt::BackgroundRole && c.cellStyleAsked && cellBackground) {
        if (const std::optional<QColor> color = cellBackground(index.row(), index.column())) return *color;
    }
    // Edit and other roles are left to the base class, so editors receive the raw stored value and
    // not the formatted text.
    return QSqlTableModel::data(index, role);
}

Qt::ItemFlags TreeGridModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags result = QSqlTableModel::flags(index);
    if (index.isValid() && index.column() < static_cast<int>(TreeGridColumns().size()) &&
        TreeGridColumns()[static_cast<std::size_t>(index.column())].locked)
        result &= ~Qt::ItemIsEditable;
    return result;
}

QWidget* TreeGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    auto* edit = qobject_cast<QLineEdit*>(editor);
    if (!edit || index.column() >= static_cast<int>(TreeGridColumns().size())) return editor;
    const TreeGridColumn& c = TreeGridColumns()[static_cast<std::size_t>(index.column())];
    int limit = c.entryLimit;
    // The mask length caps the entry limit: PlotID gives min(4, 4) = 4, Height (limit 0, mask
    // "###") gives 3, and DBH (limit 6, no mask) keeps 6.
    if (!c.inputMask.isEmpty()) limit = limit ? std::min<int>(limit, c.inputMask.size()) : c.inputMask.size();
    if (limit > 0) edit->setMaxLength(limit);
    if (c.inputMask.startsWith('#'))
        edit->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QString("\\d{0,%1}").arg(c.inputMask.size())), edit));
    return editor;
}

void LayOutTreeGrid(QTableView* grid) {
    grid->setTabKeyNavigation(true);  // Tab moves from cell to cell and wraps into the next row
    grid->setItemDelegate(new TreeGridDelegate(grid));
    grid->setWordWrap(false);
    QHeaderView* header = grid->horizontalHeader();
    header->setDefaultAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // The height fits four lines of caption text plus 6 pixels of margin.
    header->setMinimumHeight(grid->fontMetrics().lineSpacing() * 4 + 6);
    header->setStretchLastSection(false);
    grid->setProperty("kvTreeGridLayout", true);
    // The columns are laid out now if a model is already bound; otherwise this returns at once.
    ApplyTreeGridColumns(grid);
}

void ApplyTreeGridColumns(QTableView* grid) {
    if (!grid->model()) return;
    const auto& columns = TreeGridColumns();
    // The loop stops at whichever count is smaller, so a model with fewer columns is not addressed
    // past its end.
    for (int i = 0; i < static_cast<int>(columns.size()) && i < grid->model()->columnCount(); ++i) {
        grid->setColumnHidden(i, !columns[static_cast<std::size_t>(i)].shown);
        // A width of 0 leaves the column's current width unchanged.
        if (columns[static_cast<std::size_t>(i)].widthTwips > 0)
            grid->setColumnWidth(i, columns[static_cast<std::size_t>(i)].widthTwips / kTwipsPerPixel);
    }
}

void HideUnusedCrownDiaColumn(QTableView* grid, const TreeSpecies& catalogue) {
    auto* model = qobject_cast<QSqlTableModel*>(grid->model());
    // Only a QSqlTableModel with an open database is accepted, because the query below needs the
    // model's connection.
    if (!model || !model->database().isOpen())
        RaiseError(err::InvalidArgument, "The tree list is not open");
    bool needed = false;
    try {
        QSqlQuery rows(model->database());
        if (rows.exec("SELECT SpeciesCode FROM EditTrees")) {
            // The walk stops at the first tree whose species needs the column; an unknown code
            // gives a null species and does not count, and a failed query leaves the column
            // hidden.
            while (!needed && rows.next()) {
                const Species* species = catalogue.Item(rows.value(0).toString().trimmed().toStdString());
                needed = species && NeedsCrownDiameter(species->Surrogate);
            }
        }
    } catch (const KavarinError&) {
        // An unreadable row does not stop the walk's outcome from being applied.
    }
    // The result is applied even when the walk was cut short by a KavarinError.
    grid->setColumnHidden(grid::CrownDia, !needed);
}

}  // namespace kv
