/*
 * Shows and edits the rows of table Classes for one scenario. TreeClassModel filters the table by
 * SetID and formats the fraction columns. TreeClassDelegate opens single-line editors with limits
 * on length and keys. TreeClassGridView paints a drop-down button on the current stage or fraction
 * cell and turns that button, F4, Alt+Down and double clicks into cellButtonClicked. Because the
 * model writes a row only when the grid leaves it, CommitPendingEdit must run before anything
 * reads the table while a cell is still being typed into.
 */
#include "import/ui/TreeClassGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include "import/ui/WindowLayout.h"
#include "window_conventions/CellDropDown.h"
#include "window_conventions/NumberKeys.h"

namespace kv {

namespace {

// One visible column of Classes: its heading, its width in twips, and the most characters its
// editor accepts.
struct ClassColumnLayout {
    int column;
    const char* heading;
    int widthTwips;
    int maxTyped;
};

// PropFoliage+1 to +3 are the columns between PropFoliage (4) and Prop1000hr (8), so these five
// are exactly the columns that IsFractionColumn covers.
const ClassColumnLayout kColumns[] = {
    {class_column::TreeClassID, "Tree\nClass", 600, 2},
    {class_column::StructStage, "Struct.\nStage", 600, 3},
    {class_column::PropFoliage, "Fraction\nFoliage", 1000, 4},
    {class_column::PropFoliage + 1, "Fraction\n1 Hour", 1000, 4},
    {class_column::PropFoliage + 2, "Fraction\n10 Hour", 1000, 4},
    {class_column::PropFoliage + 3, "Fraction\n100 Hour", 1000, 4},
    {class_column::Prop1000hr, "Fraction\n1000 Hour", 1000, 4},
};

// Returns null for columns that are not listed (ID and SetID), whose editors then get no length
// limit.
const ClassColumnLayout* LayoutOf(int column) {
    for (const ClassColumnLayout& layout : kColumns)
        if (layout.column == column) return &layout;
    return nullptr;
}

}  // namespace

// True for columns 4 to 8 inclusive, the five fraction columns.
bool IsFractionColumn(int column) {
    return column >= class_column::PropFoliage && column <= class_column::Prop1000hr;
}

TreeClassModel::TreeClassModel(QObject* parent, const QSqlDatabase& lookup) : QSqlTableModel(parent, lookup) {
    // With OnRowChange, edits stay in the model until another row becomes current or a submit is
    // made.
    setEditStrategy(QSqlTableModel::OnRowChange);
    setTable("Classes");
    for (const ClassColumnLayout& layout : kColumns)
        setHeaderData(layout.column, Qt::Horizontal, QString(layout.heading));
}

void TreeClassModel::ShowScenario(int setId) {
    // The ID is the program's own item data, never typed text.
    setFilter(QString("SetID = %1").arg(setId));
    // select re-reads the filtered rows and drops any edits not yet submitted.
    select();
}

QVariant TreeClassModel::data(const QModelIndex& index, int role) const {
    if (IsFractionColumn(index.column())) {
        if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        if (role == Qt::DisplayRole) {
            // The stored value is read through EditRole, so the number itself is rounded for
            // display: 0.5 shows as "0.50" and 0.333 as "0.33".
            const QVariant value = QSqlTableModel::data(index, Qt::EditRole);
            bool number = false;
            const double fraction = value.toDouble(&number);
            // A null value or text that is not a number is passed through unchanged, so an empty
            // cell shows no number.
            return number && !value.isNull() ? QString::number(fraction, 'f', 2) : value;
        }
    }
    // Every other column, and roles other than display and alignment, go to the base model,
    // left-aligned.
    if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    return QSqlTableModel::data(index, role);
}

Qt::ItemFlags TreeClassModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QSqlTableModel::flags(index);
    // The record key stays read-only even though LayOutTreeClassGrid also hides its column.
    if (index.column() == class_column::ID) flags &= ~Qt::ItemIsEditable;
    return flags;
}

namespace {
// The stage and the five fraction columns have a pick list; the class number and the hidden
// columns do not.
bool HasPickList(const QModelIndex& index) {
    return index.isValid() && (index.column() == class_column::StructStage || IsFractionColumn(index.column()));
}
}  // namespace

TreeClassDelegate::TreeClassDelegate(TreeClassGridView* grid) : QStyledItemDelegate(grid), grid_(grid) {}

void TreeClassDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // An empty rect means this cell has no button, so the default painting is used.
    const QRect button = grid_->DropDownRect(index);
    if (button.isEmpty()) QStyledItemDelegate::paint(painter, option, index);
    else PaintCellWithDropDown(*this, painter, option, index, button, grid_);
}

QWidget* TreeClassDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                         const QModelIndex& index) const {
    // The stage is chosen from its pick list only.
    if (index.column() == class_column::StructStage) return nullptr;
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    // A class number takes at most 2 characters and a fraction at most 4, such as "0.25".
    if (const ClassColumnLayout* layout = LayoutOf(index.column())) editor->setMaxLength(layout->maxTyped);
    if (IsFractionColumn(index.column())) {
        editor->setAlignment(Qt::AlignRight);
        FilterNumberKeys(editor);
    }
    // The editor is held through a QPointer, which turns null once the view deletes it, so
    // OpenEditor never returns a deleted editor.
    editor_ = editor;
    return editor;
}

TreeClassGridView::TreeClassGridView(QWidget* parent) : QTableView(parent) {
    // DoubleClicked is not a trigger: a double click reaches mouseDoubleClickEvent, which raises
    // the drop-down instead of opening an editor.
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::SelectedClicked);
    setItemDelegate(new TreeClassDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void TreeClassGridView::CommitPendingEdit() {
    auto* delegate = qobject_cast<TreeClassDelegate*>(itemDelegate());
    // The editor is written and closed only while the view is still editing; otherwise there is
    // nothing pending.
    if (delegate && delegate->OpenEditor() && state() == QAbstractItemView::EditingState) {
        QLineEdit* editor = delegate->OpenEditor();
        // commitData runs before closeEditor so the typed text reaches the model; closing with
        // NoHint alone would drop it.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

QPoint TreeClassGridView::CellOffset(int row, int column) const {
    // Viewport coordinates, shifted by the vertical header's width, the horizontal header's height
    // and the frame, give the cell's corner within the whole grid widget.
    return {verticalHeader()->width() + columnViewportPosition(column) + frameWidth(),
            horizontalHeader()->height() + rowViewportPosition(row) + frameWidth()};
}

QRect TreeClassGridView::DropDownRect(const QModelIndex& index) const {
    // Only the current cell shows a button, and not while it is being typed into.
    if (!HasPickList(index) || index != currentIndex() || state() == QAbstractItemView::EditingState) return QRect();
    return CellDropDownRect(visualRect(index));
}

void TreeClassGridView::mousePressEvent(QMouseEvent* event) {
    // A press on the button raises the drop-down and is consumed, so the base class neither moves
    // the selection nor starts an edit.
    if (DropDownRect(currentIndex()).contains(event->position().toPoint())) {
        emit cellButtonClicked(currentIndex());
        return;
    }
    QTableView::mousePressEvent(event);
}

void TreeClassGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // Both the old and the new current cell are repainted so the button moves with the current
    // cell instead of staying drawn on the old one.
    if (previous.isValid()) viewport()->update(visualRect(previous));
    if (current.isValid()) viewport()->update(visualRect(current));
}

void TreeClassGridView::keyPressEvent(QKeyEvent* event) {
    // F4 or Alt+Down raises the signal for any valid current cell, including those in columns
    // without a pick list.
    const bool dropDown = event->key() == Qt::Key_F4 ||
                          (event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier));
    if (dropDown && currentIndex().isValid()) {
        emit cellButtonClicked(currentIndex());
        return;
    }
    QTableView::keyPressEvent(event);
    // Enter ends the edit of a cell (its editor's own handling); it never
    // goes on to press a button of the window.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) event->accept();
}

void TreeClassGridView::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double click on a cell makes it current and raises its drop-down; a double click outside
    // the cells goes to the base class.
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid()) {
        setCurrentIndex(index);
        emit cellButtonClicked(index);
        return;
    }
    QTableView::mouseDoubleClickEvent(event);
}

void LayOutTreeClassGrid(TreeClassGridView* grid) {
    // The heading row is tall enough for two text lines of the grid's font plus a margin.
    grid->horizontalHeader()->setMinimumHeight(2 * grid->fontMetrics().height() + 6);
    grid->setColumnHidden(class_column::ID, true);
    grid->setColumnHidden(class_column::SetID, true);
    for (const ClassColumnLayout& layout : kColumns)
        grid->setColumnWidth(layout.column, TwipsToPixels(layout.widthTwips));
}

}  // namespace kv
