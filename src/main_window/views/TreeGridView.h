#pragma once
// The tree-list grid control: a table view whose cell moves and finished
// edits the window's rules may refuse (the cursor, or the edit, then stays
// where it is), with a drop-down button in the current cell of the columns
// that open a pop-up picker, Tab from cell to cell wrapping into the next
// row, and headings that report clicks without selecting the column.
#include <functional>

#include <QPersistentModelIndex>
#include <QPointer>
#include <QLineEdit>
#include <QTableView>

class QLineEdit;

namespace kv {

class TreeGridView : public QTableView {
    Q_OBJECT
public:
    // What the window decides while the user works in the grid; the grid
    // knows the window only through these. A grid without rules stores
    // nothing and lets the cursor go anywhere.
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

    QLineEdit* OpenEditor() const { return editor_; }
    // Stores the cell being edited through the rules; false when they refused it.
    bool CommitEditor();
    // Closes the editor without storing what it holds.
    void DiscardEditor();
    // The cursor moves on as with Tab (the rules still decide).
    void MoveToNextCell();
    // The drop-down button of a cell of a picker column; empty for other cells.
    QRect DropDownRect(const QModelIndex& index) const;

signals:
    void dropDownClicked(const QModelIndex& index);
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
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    friend class TreeGridDelegate;
    void EditorCreated(QLineEdit* editor, const QModelIndex& index);
    bool MayLeave();

    bool HasRules() const { return static_cast<bool>(rules_.leavingCell); }

    Rules rules_;
    QPointer<QLineEdit> editor_;
    QPersistentModelIndex editing_;
    bool refused_ = false;
    bool leaving_ = false;
};

}  // namespace kv
