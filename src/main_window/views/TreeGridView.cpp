#include "main_window/views/TreeGridView.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>

#include "common/Numbers.h"
#include "main_window/views/TreeGridLayout.h"
#include "window_conventions/CellDropDown.h"

namespace kv {

namespace {

bool HasPicker(const QModelIndex& index) {
    return index.isValid() && index.column() < grid::ColumnCount &&
           !TreeGridColumns()[static_cast<std::size_t>(index.column())].pickerKey.isEmpty();
}

// The text an editor starts with: the stored value, numbers in plain form.
QString EditText(const QVariant& value) {
    if (value.isNull()) return QString();
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        return QString::fromStdString(PlainNumberText(value.toDouble()));
    return value.toString();
}

}  // namespace

// Editors limited to the column's entry limit and input mask; what they hold
// is stored by the view's rules, not here.
class TreeGridDelegate : public QStyledItemDelegate {
public:
    explicit TreeGridDelegate(TreeGridView* view) : QStyledItemDelegate(view), view_(view) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
        auto* edit = new QLineEdit(parent);
        edit->setFrame(false);
        if (index.column() < grid::ColumnCount) {
            const TreeGridColumn& c = TreeGridColumns()[static_cast<std::size_t>(index.column())];
            edit->setAlignment(c.align);
            int limit = c.entryLimit;
            if (!c.inputMask.isEmpty()) limit = limit ? std::min<int>(limit, c.inputMask.size()) : c.inputMask.size();
            if (limit > 0) edit->setMaxLength(limit);
            if (c.inputMask.startsWith('#'))
                edit->setValidator(new QRegularExpressionValidator(
                    QRegularExpression(QString("\\d{0,%1}").arg(c.inputMask.size())), edit));
        }
        view_->EditorCreated(edit, index);
        return edit;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (auto* edit = qobject_cast<QLineEdit*>(editor)) edit->setText(EditText(index.data(Qt::EditRole)));
    }
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QRect button = view_->DropDownRect(index);
        if (button.isEmpty()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        PaintCellWithDropDown(*this, painter, option, index, button, view_);
    }

private:
    TreeGridView* view_;
};

TreeGridView::TreeGridView(QWidget* parent) : QTableView(parent) {
    setObjectName("grdinput");
    setItemDelegate(new TreeGridDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::DoubleClicked);
    verticalHeader()->setDefaultSectionSize(22);
    // A heading click sorts (the window decides); it does not select the column.
    QHeaderView* header = horizontalHeader();
    header->setSectionsClickable(true);
    disconnect(header, SIGNAL(sectionPressed(int)), this, SLOT(selectColumn(int)));
    disconnect(header, SIGNAL(sectionEntered(int)), this, SLOT(_q_selectColumn(int)));
    header->setHighlightSections(false);
}

QRect TreeGridView::DropDownRect(const QModelIndex& index) const {
    if (!HasPicker(index) || index != currentIndex() || editor_) return QRect();
    return CellDropDownRect(visualRect(index));
}

void TreeGridView::EditorCreated(QLineEdit* editor, const QModelIndex& index) {
    editor_ = editor;
    editing_ = index;
    if (HasRules()) rules_.editorOpened(editor, index);
}

bool TreeGridView::CommitEditor() {
    if (!editor_) return true;
    QLineEdit* editor = editor_;
    commitData(editor);
    if (refused_) {
        refused_ = false;
        editor->setFocus();
        return false;
    }
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

void TreeGridView::DiscardEditor() {
    if (!editor_) return;
    QLineEdit* editor = editor_;
    editor_ = nullptr;
    QTableView::closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

void TreeGridView::commitData(QWidget* editor) {
    auto* edit = qobject_cast<QLineEdit*>(editor);
    if (!edit || !HasRules() || !editing_.isValid()) return;
    refused_ = !rules_.storingEdit(editing_, edit->text());
}

void TreeGridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    if (refused_) {
        // The edit was refused: the cell stays in edit.
        refused_ = false;
        editor->setFocus();
        return;
    }
    if (editor == editor_) editor_ = nullptr;
    // Escape undoes the cell being typed into, not what the rules wrote into
    // the row meanwhile (the automatic copies). Tab moves the cursor on
    // without opening the next cell for typing: a key typed there opens it.
    const bool next = hint == QAbstractItemDelegate::EditNextItem;
    const bool previous = hint == QAbstractItemDelegate::EditPreviousItem;
    QTableView::closeEditor(editor, next || previous || hint == QAbstractItemDelegate::RevertModelCache
                                        ? QAbstractItemDelegate::NoHint
                                        : hint);
    if (next || previous) {
        const QModelIndex target = moveCursor(next ? MoveNext : MovePrevious, Qt::NoModifier);
        if (target.isValid() && target != currentIndex()) setCurrentIndex(target);
        setFocus();
    }
}

// A move away from the current cell asks the rules first; the edit in
// progress is stored before they decide.
bool TreeGridView::MayLeave() {
    if (leaving_ || !HasRules() || !currentIndex().isValid()) return true;
    leaving_ = true;
    const bool may = CommitEditor() && rules_.leavingCell(currentIndex());
    leaving_ = false;
    return may;
}

QModelIndex TreeGridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex target = QTableView::moveCursor(action, modifiers);
    if (target.isValid() && target != currentIndex() && !MayLeave()) return currentIndex();
    return target;
}

void TreeGridView::MoveToNextCell() {
    const QModelIndex next = moveCursor(MoveNext, Qt::NoModifier);
    if (next.isValid() && next != currentIndex()) setCurrentIndex(next);
}

void TreeGridView::mousePressEvent(QMouseEvent* event) {
    emit pressed();
    const QModelIndex clicked = indexAt(event->position().toPoint());
    if (DropDownRect(currentIndex()).contains(event->position().toPoint())) {
        emit dropDownClicked(currentIndex());
        return;
    }
    if (clicked.isValid() && clicked != currentIndex() && !MayLeave()) return;
    QTableView::mousePressEvent(event);
}

void TreeGridView::keyPressEvent(QKeyEvent* event) {
    // F4 and Alt+Down press the current cell's drop-down button.
    if (event->key() == Qt::Key_F4 || (event->key() == Qt::Key_Down && event->modifiers() & Qt::AltModifier)) {
        if (HasPicker(currentIndex())) emit dropDownClicked(currentIndex());
        return;
    }
    if (!event->text().isEmpty() && event->text().at(0).isPrint()) emit characterTyped();
    QTableView::keyPressEvent(event);
}

void TreeGridView::focusOutEvent(QFocusEvent* event) {
    QTableView::focusOutEvent(event);
    // The focus going into the grid's own editor is no loss of focus. The
    // row is kept before the control that took the focus acts on its click.
    QWidget* focus = QApplication::focusWidget();
    if (focus != this && !isAncestorOf(focus)) emit focusLeft();
}

void TreeGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // The drop-down button goes with the current cell.
    if (previous.isValid()) viewport()->update(visualRect(previous));
    if (current.isValid()) viewport()->update(visualRect(current));
    if (HasRules() && current.isValid()) rules_.cellEntered(current);
}

}  // namespace kv
