#pragma once
// The tree-list grid control: a table view whose cell moves and finished
// edits the window's rules may refuse (the cursor, or the edit, then stays
// where it is), with a drop-down button in the current cell of the columns
// that open a pop-up picker, Tab from cell to cell wrapping into the next
// row, and headings that report clicks without selecting the column.
//
// The grid shows the records of a table, one line each, or fitted to its
// width: each record over as many lines as its fields need, so that every
// field shown is seen at once. Whoever works with the grid speaks of the
// table's cells (record row, field column) either way; the grid's own
// cells are its affair.
#include <functional>
#include <set>
#include <vector>

#include <QPersistentModelIndex>
#include <QPointer>
#include <QLineEdit>
#include <QTableView>

class QLineEdit;

namespace kv {

class FoldedRecords;

class TreeGridView : public QTableView {
    Q_OBJECT
public:
    // What the window decides while the user works in the grid; the grid
    // knows the window only through these. A grid without rules stores
    // nothing and lets the cursor go anywhere. Every cell is the table's.
    struct Rules {
        // Before the cursor leaves `from` for another cell or row; false keeps it there.
        std::function<bool(const QModelIndex& from)> leavingCell;
        // A finished edit of `index`; the rules store it, or refuse it (false)
        // and the cell stays in edit.
        std::function<bool(const QModelIndex& index, const QString& text)> storingEdit;
        // An editor has been opened on `index` (key filter, typing rules).
        std::function<void(QLineEdit* editor, const QModelIndex& index)> editorOpened;
        // After the cursor has moved onto `current`.
        std::function<void(const QModelIndex& current)> cellEntered;
    };

    explicit TreeGridView(QWidget* parent = nullptr);
    // All four rules, given once by the window.
    void SetRules(Rules rules) { rules_ = std::move(rules); }

    // ---- The table shown ----
    // The records shown (nullptr: none), one line each or fitted as before.
    void SetRecords(QAbstractItemModel* records);
    QAbstractItemModel* Records() const { return records_; }
    // Fitted: every field shown within the grid's width, a record over
    // several lines where one does not hold them. Unfitted: one line per
    // record in the widths the fields had before.
    void FitToWidth(bool fitted);
    bool Fitted() const { return folded_ != nullptr; }
    // A field hidden is not shown in either layout.
    void SetFieldHidden(int field, bool hidden);
    bool FieldHidden(int field) const { return hiddenFields_.count(field) > 0; }

    // ---- Cells of the table ----
    // The table's cell a grid cell shows, and the grid cell showing a table's cell.
    QModelIndex CellOf(const QModelIndex& shown) const;
    QModelIndex ShownCell(const QModelIndex& cell) const;
    QModelIndex CurrentCell() const { return CellOf(currentIndex()); }
    void SetCurrentCell(const QModelIndex& cell);
    // Where the cell stands in the viewport.
    QRect CellRect(const QModelIndex& cell) const;
    void ScrollToCell(const QModelIndex& cell);
    // The records of the rows selected by their selectors, each once.
    std::vector<int> SelectedRecords() const;

    QLineEdit* OpenEditor() const { return editor_; }
    // Stores the cell being edited through the rules; false when they refused it.
    bool CommitEditor();
    // Closes the editor without storing what it holds.
    void DiscardEditor();
    // The cursor moves on as with Tab (the rules still decide).
    void MoveToNextCell();
    // The drop-down button of a grid cell of a picker column; empty for other cells.
    QRect DropDownRect(const QModelIndex& shown) const;
    // The last line of a record in the fitted layout (the grid draws it off
    // from the next record).
    bool EndsRecord(int row) const;

signals:
    void dropDownClicked(const QModelIndex& cell);
    // A heading clicked: the field whose caption was clicked.
    void headingClicked(int field);
    // A mouse button pressed anywhere in the grid.
    void pressed();
    // A character key typed into the grid or one of its cells.
    void characterTyped();
    // The focus went to a control outside the grid.
    void focusLeft();

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    friend class TreeGridDelegate;
    void EditorCreated(QLineEdit* editor, const QModelIndex& shown);
    bool MayLeave();
    void HeadingClicked(int section, int y);
    // The fitted layout worked out again for the grid's width; the cursor
    // stays on its cell.
    void FitLines();
    // One line per record: the view shows the table itself again.
    void ShowRecordsOneLineEach();

    bool HasRules() const { return static_cast<bool>(rules_.leavingCell); }

    Rules rules_;
    QAbstractItemModel* records_ = nullptr;
    FoldedRecords* folded_ = nullptr;
    std::set<int> hiddenFields_;
    std::vector<int> unfittedWidths_;  // of the fields, before fitting
    int unfittedHeadingHeight_ = 0;
    QPointer<QLineEdit> editor_;
    QPersistentModelIndex editing_;  // the table's cell
    bool refused_ = false;
    bool leaving_ = false;
    bool moveRefused_ = false;  // by the rules, during the key being handled
};

}  // namespace kv
