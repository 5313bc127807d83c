/*
 * Drives the tree-list grid. The view shows either the table itself or a FoldedRecords proxy over
 * it, and CellOf and ShownCell translate between grid cells and table cells, so the window's rules
 * only ever see table cells. The delegate opens line editors limited by each column's entry limit
 * and mask, and reports each one to the view. Storing is left to the rules through commitData: a
 * refused edit sets refused_, which closeEditor and CommitEditor turn into keeping the editor
 * open. Every cursor move, by key or by mouse, passes through MayLeave first. In the fitted layout
 * the header draws one caption per record line and maps the height of a click to that line's
 * field.
 */
#include "main_window/views/TreeGridView.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>

#include "common/Numbers.h"
#include "main_window/views/FoldedRecords.h"
#include "main_window/views/RecordLines.h"
#include "main_window/views/TreeGridLayout.h"
#include "window_conventions/CellDropDown.h"

namespace kv {

namespace {

// A cell opens a picker when its column's entry in TreeGridColumns has a picker key; invalid cells
// and columns at or beyond grid::ColumnCount have none.
bool HasPicker(const QModelIndex& cell) {
    return cell.isValid() && cell.column() < grid::ColumnCount &&
           !TreeGridColumns()[static_cast<std::size_t>(cell.column())].pickerKey.isEmpty();
}

// The text an editor starts with: the stored value, numbers in plain form.
QString EditText(const QVariant& value) {
    if (value.isNull()) return QString();
    // Doubles and floats go through PlainNumberText rather than QVariant's own conversion, so the
    // editor starts with the number in plain form.
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        return QString::fromStdString(PlainNumberText(value.toDouble()));
    return value.toString();
}

}  // namespace

// The grid's headings. Fitted, a heading holds the captions of every line of
// its section, each drawn in its own field's colour (blue for the field the
// list is sorted by); a click on one names the field whose caption it hit.
class TreeGridHeader : public QHeaderView {
public:
    explicit TreeGridHeader(QWidget* grid) : QHeaderView(Qt::Horizontal, grid) {}
    // The height of the last press in the header, which the view reads when the click that follows
    // is reported.
    int pressedY() const { return pressedY_; }

protected:
    // The press height is kept before the base class handles the press, because sectionClicked,
    // which the view connects to, carries only the section.
    void mousePressEvent(QMouseEvent* event) override {
        pressedY_ = event->position().toPoint().y();
        QHeaderView::mousePressEvent(event);
    }
    // A fitted section of N lines is split into N bands of equal height. Each band shows the
    // caption of the field FieldAt gives for that line and section, and a band with no field
    // (FieldAt below 0) stays blank.
    void paintSection(QPainter* painter, const QRect& rect, int section) const override {
        auto* folded = qobject_cast<FoldedRecords*>(model());
        // Without a fold, with a single line, or with no source table, the heading is drawn in the
        // ordinary way.
        if (!folded || folded->LineCount() < 2 || !folded->sourceModel()) {
            QHeaderView::paintSection(painter, rect, section);
            return;
        }
        // Only the section's frame is drawn here, with no text; the captions are drawn over it.
        QStyleOptionHeader frame;
        initStyleOption(&frame);
        frame.rect = rect;
        frame.section = section;
        style()->drawControl(QStyle::CE_HeaderSection, &frame, painter, this);
        const int lines = folded->LineCount();
        for (int line = 0; line < lines; ++line) {
            // Band tops are rect.height()*line/lines, so a 60-pixel section with 3 lines has bands
            // starting at 0, 20 and 40, each 20 high.
            const QRect block(rect.left(), rect.top() + rect.height() * line / lines, rect.width(),
                              rect.height() / lines);
            // A Mid-coloured rule separates each band from the one above it.
            if (line > 0) {
                painter->setPen(palette().color(QPalette::Mid));
                painter->drawLine(block.topLeft(), block.topRight());
            }
            const int field = folded->FieldAt(line, section);
            if (field < 0) continue;
            QAbstractItemModel* table = folded->sourceModel();
            // The caption and its colour come from the source table's heading for the field, not
            // from the folded model. Without a foreground colour, the header's button text colour
            // is used.
            const QVariant colour = table->headerData(field, Qt::Horizontal, Qt::ForegroundRole);
            painter->setPen(colour.isValid() ? colour.value<QColor>() : palette().color(QPalette::ButtonText));
            painter->drawText(block, Qt::AlignCenter, table->headerData(field, Qt::Horizontal).toString());
        }
    }

private:
    int pressedY_ = 0;
};

// Editors limited to the column's entry limit and input mask; what they hold
// is stored by the view's rules, not here.
class TreeGridDelegate : public QStyledItemDelegate {
public:
    explicit TreeGridDelegate(TreeGridView* view) : QStyledItemDelegate(view), view_(view) {}

    // The column rules are looked up by the table's field, mapped through CellOf, so they hold in
    // both layouts. A place with no field gets a plain editor.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
        auto* edit = new QLineEdit(parent);
        edit->setFrame(false);
        const int field = view_->CellOf(index).column();
        if (field >= 0 && field < grid::ColumnCount) {
            const TreeGridColumn& c = TreeGridColumns()[static_cast<std::size_t>(field)];
            edit->setAlignment(c.align);
            int limit = c.entryLimit;
            // The limit is the smaller of the entry limit and the mask length when both are set,
            // and the mask length when the entry limit is 0. For example, a limit of 6 with a
            // 4-character mask gives 4.
            if (!c.inputMask.isEmpty()) limit = limit ? std::min<int>(limit, c.inputMask.size()) : c.inputMask.size();
            if (limit > 0) edit->setMaxLength(limit);
            // A mask beginning with '#' lets through only digits, up to the mask's length; the
            // validator is parented to the editor.
            if (c.inputMask.startsWith('#'))
                edit->setValidator(new QRegularExpressionValidator(
                    QRegularExpression(QString("\\d{0,%1}").arg(c.inputMask.size())), edit));
        }
        // Qt calls setEditorData only after createEditor returns, so the rules' editorOpened sees
        // the editor before its text is filled.
        view_->EditorCreated(edit, index);
        return edit;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (auto* edit = qobject_cast<QLineEdit*>(editor)) edit->setText(EditText(index.data(Qt::EditRole)));
    }
    // Empty: the view's commitData hands the text to the rules' storingEdit, and the delegate
    // never writes the model itself.
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (view_->Fitted() && !view_->CellOf(index).isValid()) {
            // No field in this place of the line.
            painter->fillRect(option.rect, option.palette.window());
        } else if (const QRect button = view_->DropDownRect(index); !button.isEmpty()) {
            // DropDownRect is non-empty only for the current cell of a picker column with no
            // editor open, so only that cell is drawn with a button.
            PaintCellWithDropDown(*this, painter, option, index, button, view_);
        } else {
            QStyledItemDelegate::paint(painter, option, index);
        }
        if (view_->EndsRecord(index.row())) {
            // A record's last line is drawn off from the next record.
            painter->setPen(QPen(option.palette.color(QPalette::Dark), 2));
            painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        }
    }

private:
    TreeGridView* view_;
};

// Editing opens on any key, on the edit key or on a double click; a single click only moves the
// cursor.
TreeGridView::TreeGridView(QWidget* parent) : QTableView(parent) {
    setObjectName("grdinput");
    setItemDelegate(new TreeGridDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::DoubleClicked);
    verticalHeader()->setDefaultSectionSize(22);
    auto* header = new TreeGridHeader(this);
    setHorizontalHeader(header);
    // A heading click sorts (the window decides); it does not select the column.
    header->setSectionsClickable(true);
    // Both the press and a drag across headings would otherwise select columns.
    disconnect(header, SIGNAL(sectionPressed(int)), this, SLOT(selectColumn(int)));
    disconnect(header, SIGNAL(sectionEntered(int)), this, SLOT(_q_selectColumn(int)));
    header->setHighlightSections(false);
    // The press height the header saved picks which line of a fitted heading was clicked.
    connect(header, &QHeaderView::sectionClicked, this,
            [this, header](int section) { HeadingClicked(section, header->pressedY()); });
}

// ---- The table shown ----

void TreeGridView::SetRecords(QAbstractItemModel* records) {
    records_ = records;
    if (folded_) {
        // The source is swapped on the existing fold, so the grid stays fitted for a new table,
        // and the lines are worked out again for its fields.
        folded_->setSourceModel(records);
        setModel(records ? folded_ : nullptr);
        if (records) FitLines();
    } else {
        setModel(records);
        // In the one-line layout, the hidden fields are hidden again in the new table's columns.
        if (records)
            for (int field : hiddenFields_) setColumnHidden(field, true);
    }
}

void TreeGridView::FitToWidth(bool fitted) {
    if (fitted == Fitted()) return;
    // The cursor is kept as the table's cell across the switch of models.
    const QPersistentModelIndex current = CurrentCell();
    // The open edit is discarded, not stored, so the rules are not asked while the models change.
    DiscardEditor();
    if (fitted) {
        // The one-line widths and heading height are saved before the fold takes over the columns,
        // and turning fitting off restores them.
        unfittedWidths_.clear();
        unfittedHeadingHeight_ = horizontalHeader()->minimumHeight();
        if (records_)
            for (int field = 0; field < records_->columnCount(); ++field) unfittedWidths_.push_back(columnWidth(field));
        folded_ = new FoldedRecords(this);
        folded_->setSourceModel(records_);
        setModel(records_ ? folded_ : nullptr);
        // Every section fits: nothing to scroll to sideways.
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        FitLines();
    } else {
        ShowRecordsOneLineEach();
    }
    SetCurrentCell(current);
}

void TreeGridView::ShowRecordsOneLineEach() {
    // folded_ is cleared before setModel, and the fold is deleted only after the view has been
    // given the table again.
    FoldedRecords* folded = folded_;
    folded_ = nullptr;
    setModel(records_);
    delete folded;
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    horizontalHeader()->setMinimumHeight(unfittedHeadingHeight_);
    if (!records_) return;
    for (int field = 0; field < records_->columnCount(); ++field) {
        // While fitted, visibility and widths belonged to the folded sections. The table's columns
        // get their own hidden flags and saved widths back, and fields beyond the saved list keep
        // the width they have.
        setColumnHidden(field, FieldHidden(field));
        if (field < static_cast<int>(unfittedWidths_.size())) setColumnWidth(field, unfittedWidths_[field]);
    }
    unfittedWidths_.clear();
}

void TreeGridView::FitLines() {
    // This runs on every resize and does nothing unless the grid is fitted and has a table.
    if (!folded_ || !records_) return;
    std::vector<RecordField> fields;
    for (int field = 0; field < records_->columnCount(); ++field) {
        if (FieldHidden(field)) continue;
        fields.push_back({field, TreeGridColumnWidth(this, field)});
    }
    // The room of the viewport, with a vertical scroll bar or without.
    const int available = width() - 2 * frameWidth() - verticalHeader()->sizeHint().width() -
                          verticalScrollBar()->sizeHint().width();
    // The scroll bar's width is always subtracted, so the layout does not change when a vertical
    // scroll bar appears or goes.
    const RecordLines layout = FitRecordLines(fields, available, grid::CutProportion);
    // The lines change only when the layout differs. The open edit is stored first, because
    // SetLines remaps the grid cells, and the cursor is then put back on the same table cell.
    if (layout.lines != folded_->Lines()) {
        const QPersistentModelIndex current = CurrentCell();
        CommitEditor();
        folded_->SetLines(layout.lines);
        SetCurrentCell(current);
    }
    // Every section shows (the header keeps the hidden columns of the
    // one-line layout otherwise).
    for (int section = 0; section < layout.Sections(); ++section) {
        setColumnHidden(section, false);
        setColumnWidth(section, layout.sectionWidths[static_cast<std::size_t>(section)]);
    }
    // The heading holds four text lines per record line plus 6 pixels. With 3 lines and a 15-pixel
    // line spacing, that is 15*4*3+6 = 186.
    horizontalHeader()->setMinimumHeight(fontMetrics().lineSpacing() * 4 * std::max(folded_->LineCount(), 1) + 6);
}

void TreeGridView::SetFieldHidden(int field, bool hidden) {
    // The set is kept in both layouts, so a field's hidden state carries across a switch.
    if (hidden) hiddenFields_.insert(field);
    else hiddenFields_.erase(field);
    // While fitted, hiding a field reshapes the lines rather than hiding a grid column.
    if (folded_) FitLines();
    else setColumnHidden(field, hidden);
}

bool TreeGridView::EndsRecord(int row) const {
    // Only a fitted layout of more than one line draws record ends; with one line per record, no
    // rule is drawn.
    return folded_ && folded_->LineCount() > 1 && folded_->LineOfRow(row) == folded_->LineCount() - 1;
}

void TreeGridView::HeadingClicked(int section, int y) {
    // Unfitted, a section is the table's field itself.
    int field = section;
    if (folded_) {
        const int lines = std::max(folded_->LineCount(), 1);
        const int height = std::max(horizontalHeader()->height(), 1);
        // The press height picks the line in equal bands, as the header draws them. In a 90-pixel
        // heading with 3 lines, y=50 gives 50*3/90 = 1, the second line. A place with no field
        // reports no click.
        field = folded_->FieldAt(std::clamp(y * lines / height, 0, lines - 1), section);
        if (field < 0) return;
    }
    emit headingClicked(field);
}

void TreeGridView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    // While fitted, a new width can change how many lines a record takes.
    FitLines();
}

// ---- Cells of the table ----

QModelIndex TreeGridView::CellOf(const QModelIndex& shown) const {
    if (!shown.isValid()) return {};
    // Unfitted, grid cells and table cells are the same.
    return folded_ ? folded_->mapToSource(shown) : shown;
}

QModelIndex TreeGridView::ShownCell(const QModelIndex& cell) const {
    if (!cell.isValid()) return {};
    return folded_ ? folded_->mapFromSource(cell) : cell;
}

void TreeGridView::SetCurrentCell(const QModelIndex& cell) {
    const QModelIndex shown = ShownCell(cell);
    // A table cell the grid shows nowhere leaves the cursor where it is.
    if (shown.isValid()) setCurrentIndex(shown);
}

QRect TreeGridView::CellRect(const QModelIndex& cell) const { return visualRect(ShownCell(cell)); }

void TreeGridView::ScrollToCell(const QModelIndex& cell) { scrollTo(ShownCell(cell)); }

std::vector<int> TreeGridView::SelectedRecords() const {
    std::set<int> records;
    for (const QModelIndex& shown : selectionModel()->selectedRows()) {
        // Selected rows are grid rows, and a fitted record spans LineCount of them. With 3 lines,
        // rows 3, 4 and 5 all give record 1, and the set keeps it once.
        const int lines = folded_ ? std::max(folded_->LineCount(), 1) : 1;
        records.insert(shown.row() / lines);
    }
    return {records.begin(), records.end()};
}

QRect TreeGridView::DropDownRect(const QModelIndex& shown) const {
    // The button shows only on the current cell, and not while an editor is open.
    if (!HasPicker(CellOf(shown)) || shown != currentIndex() || editor_) return QRect();
    return CellDropDownRect(visualRect(shown));
}

void TreeGridView::EditorCreated(QLineEdit* editor, const QModelIndex& shown) {
    // editing_ is a persistent index on the table, so it follows its cell if rows move during the
    // edit.
    editor_ = editor;
    editing_ = CellOf(shown);
    if (HasRules()) rules_.editorOpened(editor, editing_);
}

bool TreeGridView::CommitEditor() {
    if (!editor_) return true;
    QLineEdit* editor = editor_;
    // commitData asks the rules and sets refused_. On a refusal the flag is consumed here and the
    // editor stays open with the focus.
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
    // editor_ is cleared first and the base closeEditor is called directly, so the override's
    // refusal handling is skipped and nothing is stored.
    editor_ = nullptr;
    QTableView::closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

void TreeGridView::commitData(QWidget* editor) {
    auto* edit = qobject_cast<QLineEdit*>(editor);
    // Without rules, or with no cell recorded, nothing is stored and nothing is refused.
    if (!edit || !HasRules() || !editing_.isValid()) return;
    refused_ = !rules_.storingEdit(editing_, edit->text());
}

void TreeGridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // Qt sends commitData before closeEditor when an editor finishes, so a refusal set there is
    // consumed here and the editor is kept.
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
        // The move goes through this view's moveCursor, so the rules can still keep the cursor in
        // place, which returns the current index.
        const QModelIndex target = moveCursor(next ? MoveNext : MovePrevious, Qt::NoModifier);
        if (target.isValid() && target != currentIndex()) setCurrentIndex(target);
        setFocus();
    }
}

// A move away from the current cell asks the rules first; the edit in
// progress is stored before they decide.
bool TreeGridView::MayLeave() {
    // Without rules, or with no current cell, any move is allowed. leaving_ stops a nested call
    // while the edit is stored and the rules decide.
    if (leaving_ || !HasRules() || !currentIndex().isValid()) return true;
    leaving_ = true;
    // A refused edit stops the move before leavingCell is asked.
    const bool may = CommitEditor() && rules_.leavingCell(CurrentCell());
    leaving_ = false;
    return may;
}

QModelIndex TreeGridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex target = QTableView::moveCursor(action, modifiers);
    // A refusal returns the current index, which the base view treats as no move, and marks
    // moveRefused_ for keyPressEvent.
    if (target.isValid() && target != currentIndex() && !MayLeave()) {
        moveRefused_ = true;
        return currentIndex();
    }
    return target;
}

void TreeGridView::MoveToNextCell() {
    const QModelIndex next = moveCursor(MoveNext, Qt::NoModifier);
    if (next.isValid() && next != currentIndex()) setCurrentIndex(next);
}

void TreeGridView::mousePressEvent(QMouseEvent* event) {
    emit pressed();
    const QModelIndex clicked = indexAt(event->position().toPoint());
    // A press on the button opens the picker and goes no further, so it neither moves the cursor
    // nor starts an edit.
    if (DropDownRect(currentIndex()).contains(event->position().toPoint())) {
        emit dropDownClicked(CurrentCell());
        return;
    }
    // A press on another cell asks the rules first; if they refuse, the press is swallowed.
    if (clicked.isValid() && clicked != currentIndex() && !MayLeave()) return;
    QTableView::mousePressEvent(event);
}

void TreeGridView::keyPressEvent(QKeyEvent* event) {
    // F4 and Alt+Down press the current cell's drop-down button.
    if (event->key() == Qt::Key_F4 || (event->key() == Qt::Key_Down && event->modifiers() & Qt::AltModifier)) {
        if (HasPicker(CurrentCell())) emit dropDownClicked(CurrentCell());
        return;
    }
    // Printable characters are reported before the base view opens an editor for them.
    if (!event->text().isEmpty() && event->text().at(0).isPrint()) emit characterTyped();
    moveRefused_ = false;
    QTableView::keyPressEvent(event);
    // A move the rules refused keeps the keys in the cell: the Tab that
    // tried it does not pass the focus on to the next control.
    if (moveRefused_) event->accept();
    moveRefused_ = false;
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
    // The rules hear only of table cells, so they are not told when the cursor lands on a fitted
    // place with no field.
    if (HasRules() && CellOf(current).isValid()) rules_.cellEntered(CellOf(current));
}

}  // namespace kv
