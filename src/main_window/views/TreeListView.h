#pragma once
// The tree-list grid of the "Analysis Area and Plots" page over the work
// copy's EditTrees table: bound when a project is created or opened, let go
// before the work copy is closed.
#include <QFrame>
#include <QSqlDatabase>

class QTableView;

namespace kv {

class CalcState;
class TreeGridModel;

class TreeListView : public QFrame {
    Q_OBJECT
public:
    explicit TreeListView(CalcState& calc, QWidget* parent = nullptr);
    ~TreeListView() override;

    // Binds the grid to the work copy's tree table. A grid bound before keeps
    // the visibility its own rules gave the crown diameter and tree class
    // columns; a first binding applies the crown diameter rule.
    void BindTreeTable(QSqlDatabase workCopy);
    // Every query on the work copy is let go (before it is closed).
    void ReleaseTreeTable();
    bool IsBound() const { return model_ != nullptr; }
    // The work copy the grid is bound to; raises when none is.
    QSqlDatabase Database() const;

    // The pending cell edit into the tree table.
    void CommitEdit();
    // Rows of the tree list; -1 when no tree table is bound.
    int RowCount() const;
    // The tree list again from the table, in its sort order.
    void RestoreSort();
    void Repaint();
    // The crown diameter column only while a pinyon or juniper is listed.
    void HideUnusedCrownDiaColumn();
    void ShowTreeClassColumn(bool shown);
    // The first row becomes current, in the column that was current.
    void SelectFirstRow();

    QTableView* Grid() const { return grid_; }

private:
    CalcState& calc_;
    QTableView* grid_ = nullptr;
    TreeGridModel* model_ = nullptr;
};

}  // namespace kv
