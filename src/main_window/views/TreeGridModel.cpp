/*
 * Presents the EditTrees table to the grid through QSqlTableModel. Its SELECT is built from the
 * layout's field list, so each model column index equals the matching grid:: constant. data()
 * formats values, marks species text and colours the columns the layout asks for. The colouring
 * path runs CellLook → Notice, which gathers unknown or excluded species and emits speciesNoticed
 * later from a zero-delay timer. The filler column exists only in columnCount, headerData, data
 * and flags. Locked columns are read-only to views, yet setData can still write them. SetOrder and
 * KeepAddedRowsLast together decide where newly added rows sort.
 */
#include "main_window/views/TreeGridModel.h"

#include <QApplication>
#include <QPalette>
#include <QScopedValueRollback>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>

#include "main_window/ProgramState.h"
#include "main_window/views/TreeGridLayout.h"
#include "model/TreeSpecies.h"
#include "startup/SpeciesList.h"
#include "window_conventions/QtColor.h"

namespace kv {

namespace {

// No bounds check: callers keep column within 0–24.
const TreeGridColumn& Column(int column) { return TreeGridColumns()[static_cast<std::size_t>(column)]; }

QColor ButtonFace() { return QApplication::palette().color(QPalette::Button); }

}  // namespace

TreeGridModel::TreeGridModel(QObject* parent, const QSqlDatabase& database, const TreeSpecies& catalogue)
    : QSqlTableModel(parent, database), catalogue_(catalogue) {
    // Edits stay in the model until the view leaves the row, then that row is written.
    setEditStrategy(QSqlTableModel::OnRowChange);
    setTable("EditTrees");
    // After each select the set of already-announced unknown rows is emptied, so those rows are
    // announced again.
    connect(this, &QSqlTableModel::modelReset, this, [this] { announced_.clear(); });
}

void TreeGridModel::SetOrder(const QString& orderBy) {
    orderBy_ = orderBy;
    // -1 means no cutoff: until KeepAddedRowsLast runs, selectStatement orders by orderBy_ alone.
    orderedUpTo_ = -1;
}

void TreeGridModel::KeepAddedRowsLast() {
    // MAX(ID) is read only once per order, and later calls keep the first cutoff. An empty table
    // gives a NULL maximum, read as 0, and a failed query also gives 0; then every row with a
    // positive ID counts as added.
    if (orderedUpTo_ >= 0) return;
    QSqlQuery highest(database());
    orderedUpTo_ = highest.exec("SELECT MAX(ID) FROM EditTrees") && highest.next() ? highest.value(0).toLongLong() : 0;
}

void TreeGridModel::SetSortColumn(int column) {
    const int before = sortColumn_;
    sortColumn_ = column;
    // Both the old and new headings are refreshed, so the previous one turns back to black; -1 is
    // skipped.
    for (int section : {before, column})
        if (section >= 0) emit headerDataChanged(Qt::Horizontal, section, section);
}

void TreeGridModel::SetFillerColumn(bool shown) {
    if (shown == filler_) return;
    const int column = grid::ColumnCount;
    if (shown) {
        // The flag changes between begin and end, so columnCount already reports the new count
        // when the views are told. The filler's index, 25, is just past the 25 SQL columns.
        beginInsertColumns(QModelIndex(), column, column);
        filler_ = true;
        endInsertColumns();
    } else {
        beginRemoveColumns(QModelIndex(), column, column);
        filler_ = false;
        endRemoveColumns();
    }
}

bool TreeGridModel::IsFiller(int column) const { return filler_ && column == grid::ColumnCount; }

QString TreeGridModel::FieldOf(int column) const {
    return column >= 0 && column < grid::ColumnCount ? Column(column).field : QString();
}

// Fetches batch by batch until the query result is exhausted.
void TreeGridModel::FetchAllRows() {
    while (canFetchMore()) fetchMore();
}

QString TreeGridModel::SpeciesCodeAt(int row) const {
    // Reads the base model directly, bypassing this class's data(), so no formatting or colouring
    // runs.
    return QSqlTableModel::data(index(row, grid::SpeciesCode), Qt::EditRole).toString().trimmed();
}

QString TreeGridModel::selectStatement() const {
    QStringList fields;
    for (const TreeGridColumn& c : TreeGridColumns()) fields << c.field;
    // Rows added after the order was set come last, in the order they were added.
    const QString added = orderedUpTo_ >= 0
                              ? QString("CASE WHEN ID > %1 THEN ID ELSE 0 END, ").arg(orderedUpTo_)
                              : QString();
    // The model reads a single row again through a filter on its ID.
    const QString where = filter().isEmpty() ? QString() : " WHERE " + filter();
    // With orderedUpTo_ = 120, rows 121 and 122 sort by their own ID while older rows sort with
    // key 0. The old rows therefore come first in orderBy_ order, followed by 121 and then 122.
    return "SELECT " + fields.join(", ") + " FROM EditTrees" + where + " ORDER BY " + added + orderBy_;
}

int TreeGridModel::columnCount(const QModelIndex& parent) const {
    // Only the top-level count includes the filler.
    return QSqlTableModel::columnCount(parent) + (filler_ && !parent.isValid() ? 1 : 0);
}

QVariant TreeGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && IsFiller(section)) {
        if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignHCenter | Qt::AlignVCenter);
        // The filler gets an empty caption and nothing else, so it has no picker key and no sort
        // colour.
        return role == Qt::DisplayRole ? QVariant(QString()) : QVariant();
    }
    if (orientation == Qt::Horizontal && section >= 0 && section < grid::ColumnCount) {
        switch (role) {
        case Qt::DisplayRole:
            return TreeGridCaption(section);
        case grid::PickerKeyRole:
            return Column(section).pickerKey;
        case Qt::TextAlignmentRole:
            // The ID heading is left-aligned; every other heading is centred.
            return QVariant::fromValue(section == 0 ? (Qt::AlignLeft | Qt::AlignVCenter)
                                                    : (Qt::AlignHCenter | Qt::AlignVCenter));
        case Qt::ForegroundRole:
            // Only the sortColumn_ heading uses the message colour; all others are set to black.
            return section == sortColumn_ ? QVariant(ColorFromBgr(bgr::MessageBlue)) : QVariant(QColor(Qt::black));
        default:
            break;
        }
    }
    return QSqlTableModel::headerData(section, orientation, role);
}

QVariant TreeGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return QVariant();
    const int column = index.column();
    if (IsFiller(column)) return QVariant();
    if (column >= grid::ColumnCount) return QSqlTableModel::data(index, role);
    const TreeGridColumn& c = Column(column);
    switch (role) {
    case Qt::DisplayRole: {
        const QVariant value = QSqlTableModel::data(index, Qt::DisplayRole);
        // Every column except SpeciesText shows its number-formatted value.
        if (column != grid::SpeciesText) return FormatTreeGridCell(column, value);
        // An excluded species, or one the catalogue lacks, is marked " (x)";
        // a new row's "?" is shown as it is.
        const QString text = value.toString();
        if (text.trimmed() == "?") return text;
        const Species* species = catalogue_.Item(SpeciesCodeAt(index.row()).toStdString());
        // The code comes from SpeciesCodeAt, so a code stored with surrounding spaces still
        // matches.
        return !species || species->exclude ? text + " (x)" : text;
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(c.align);
    case Qt::ToolTipRole:
        // Every cell, whatever its column, gets the same tip built from the row's raw SpeciesCode.
        return "Species Code: " + QSqlTableModel::data(this->index(index.row(), grid::SpeciesCode), Qt::EditRole).toString();
    case Qt::ForegroundRole:
    case Qt::BackgroundRole: {
        // Only columns with cellStyleAsked (SpeciesText and CrownDia) are coloured; unset colours
        // fall through to the base model.
        if (!c.cellStyleAsked) break;
        // CellLook is recomputed for each foreground and background request, so Notice may run
        // twice for one cell; the ID set and pending flags absorb the repeat.
        const Look look = CellLook(index.row(), column);
        const std::optional<QColor>& colour = role == Qt::ForegroundRole ? look.text : look.background;
        if (colour) return *colour;
        break;
    }
    default:
        break;
    }
    return QSqlTableModel::data(index, role);
}

TreeGridModel::Look TreeGridModel::CellLook(int row, int column) const {
    Look look;
    const QString code = SpeciesCodeAt(row);
    const Species* species = code.isEmpty() ? nullptr : catalogue_.Item(code.toStdString());
    // A CrownDia cell with a code is readable (white/black) only for species that need a crown
    // diameter. Otherwise its text and background share the button colour, hiding the value. An
    // empty code leaves both colours unset here.
    if (column == grid::CrownDia && !code.isEmpty()) {
        // Only pinyon and juniper have a crown diameter that can be read.
        if (species && NeedsCrownDiameter(species->Surrogate)) {
            look.background = ColorFromBgr(bgr::White);
            look.text = ColorFromBgr(bgr::Black);
        } else {
            look.background = ButtonFace();
            look.text = ButtonFace();
        }
        // An unknown species in CrownDia returns here, before the message colour and before
        // Notice, so only the species cell reports it.
        if (!species) return look;
    }
    bool excluded = false;
    // Codes shorter than two characters skip the red marking.
    if (column == grid::SpeciesText && code.size() > 1) {
        if (!species || species->exclude) {
            look.text = ColorFromBgr(bgr::ErrorRed);
            excluded = true;
        }
        const QString text = QSqlTableModel::data(index(row, grid::SpeciesText), Qt::EditRole).toString();
        // Text starting with "OTR" in any case replaces the red with this colour, even for an
        // excluded species.
        if (text.startsWith("OTR", Qt::CaseInsensitive)) look.text = ColorFromBgr(0x00C000);
    }
    // This overrides red and the OTR colour: any unknown code, an empty one included, is drawn in
    // the message colour.
    if (!species) look.text = ColorFromBgr(bgr::MessageBlue);
    Notice(row, !species, excluded);
    return look;
}

// The notices reach the view after the drawing, never inside it.
void TreeGridModel::Notice(int row, bool unknown, bool excluded) const {
    if (unknown) {
        // Keyed by the row's ID, so each unknown row is announced once per select however often it
        // is drawn.
        const qlonglong id = QSqlTableModel::data(index(row, grid::ID), Qt::EditRole).toLongLong();
        if (!announced_.contains(id)) {
            announced_.insert(id);
            unknownPending_ = true;
        }
    }
    // Excluded species are not tracked per row; any excluded cell sets the flag again.
    excludedPending_ = excludedPending_ || excluded;
    // At most one timer is pending at a time; later calls only add to the flags it will report.
    if (noticeQueued_ || (!unknownPending_ && !excludedPending_)) return;
    noticeQueued_ = true;
    auto* self = const_cast<TreeGridModel*>(this);
    // With self as the context object, the call is dropped if the model is destroyed first. The
    // flags are cleared before the emit, so a handler that causes a redraw can queue a fresh
    // notice.
    QTimer::singleShot(0, self, [self] {
        self->noticeQueued_ = false;
        const bool unknownNow = self->unknownPending_, excludedNow = self->excludedPending_;
        self->unknownPending_ = self->excludedPending_ = false;
        emit self->speciesNoticed(unknownNow, excludedNow);
    });
}

// Locked cells cannot be typed into, but the program writes them (the
// pickers, the tree class rule).
bool TreeGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (IsFiller(index.column())) return false;
    // programWrites_ is true only for this call and is restored even on an exception. While it is
    // set, the flags() check inside QSqlTableModel::setData passes locked columns, but views still
    // see them as read-only.
    const QScopedValueRollback<bool> writing(programWrites_, true);
    return QSqlTableModel::setData(index, value, role);
}

Qt::ItemFlags TreeGridModel::flags(const QModelIndex& index) const {
    // The filler can be selected but never edited.
    if (IsFiller(index.column())) return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    Qt::ItemFlags result = QSqlTableModel::flags(index);
    if (!programWrites_ && index.isValid() && index.column() < grid::ColumnCount && Column(index.column()).locked)
        result &= ~Qt::ItemIsEditable;
    return result;
}

}  // namespace kv
