#pragma once
// The tree list of the "Analysis Area and Plots" tab: the grid over the work
// copy's EditTrees table with its editing rules, its pop-up pickers, the
// keys under it (Add, Duplicate, Delete, Refresh Sort, Delete All) and the
// check boxes beside it (Fit Columns and the two automatic copies). The grid
// is bound when a project is created or opened and let go before the work
// copy is closed. Every edit of a tree marks the crown calculation needed.
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QWidget>

#include "import/ScenarioLookup.h"
#include "main_window/views/TreeGridView.h"
#include "main_window/views/TreePickers.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

namespace kv {

class CalcState;
struct ProgramState;
class TreeGridModel;
class TreeSpecies;

class TreeListView : public QWidget {
    Q_OBJECT
public:
    // `program` gives the species catalogue and the fire-only mode.
    TreeListView(CalcState& calc, ProgramState& program, QWidget* parent = nullptr);
    ~TreeListView() override;

    // ---- The tree table ----
    // Binds the grid to the work copy's tree table, in plot and tree order.
    // A grid bound before keeps the visibility its own rule gave the crown
    // diameter column, and its sort heading; a first binding applies the
    // crown diameter rule. The tree class column follows the scenario.
    void BindTreeTable(QSqlDatabase workCopy);
    // Every query on the work copy is let go (before it is closed).
    void ReleaseTreeTable();
    bool IsBound() const { return model_ != nullptr; }
    // The work copy the grid is bound to; raises when none is.
    QSqlDatabase Database() const;
    // Rows of the tree table; -1 when none is bound.
    int RowCount() const;

    // The edit in progress and the row being edited go into the table;
    // failures are reported on the status line.
    void CommitEdit();
    // The tree list read again in the order of its blue heading.
    void RestoreSort();
    // The tree list read again in its present order (rows added elsewhere appear).
    void Reload();
    // The last row becomes current; its plot identifier.
    QString LastRowPlotId();
    // Everything drawn again from the table (marks and colours renewed).
    void Repaint();
    // The first row becomes current, in the column that was current.
    void SelectFirstRow();
    // The last row becomes current and is scrolled into view.
    void SelectLastRow();

    // ---- Columns ----
    // The crown diameter column only while a pinyon or juniper is listed.
    void HideUnusedCrownDiaColumn();
    void ShowTreeClassColumn(bool shown);
    bool CrownDiaColumnShown() const;
    bool TreeClassColumnShown() const;
    void ShowGrid(bool shown);

    // ---- Pickers ----
    // The fixed pickers (start-up): crown classes and proportions.
    void FillFixedPickers();
    // The species picker from the catalogue and the user's choices; the
    // crown diameter column stays shown while the list needs it.
    void RefillSpeciesPicker(TreeSpecies& catalogue, bool superUserMode);
    void FillTreeClassPicker(const QStringList& classNumbers);
    QStringList TreeClassPicker() const;
    // The scenario in use, as the tree class rules read it.
    void SetTreeClassScenario(const ScenarioChoice& choice);
    // Menus, toolbar and resizing hide the species, proportion and crown class lists.
    void HidePickers();

    // ---- Commands ----
    void AddTree();
    void DuplicateTree();
    void DeleteSelectedTrees();
    void DeleteAllTrees();
    void RefreshSort();
    void FitColumns(bool fit);
    // A heading click: sorts by the column, the direction alternating.
    void SortByHeading(int column);
    // A drop-down button: opens the column's picker under the cell.
    void OpenPicker(const QModelIndex& index);

    TreeGridView* Grid() const { return grid_; }

signals:
    // Add in fire-only mode: the window goes back to tree-list mode first.
    void leaveFireOnlyModeRequested();
    // The tree table's row count after an addition, a deletion or an edit.
    void recordCountChanged(int rows);

protected:
    // A click on the panels around the grid hides the species, proportion
    // and crown class lists.
    void mousePressEvent(QMouseEvent* event) override;

private:
    // The rules of the grid.
    bool LeavingCell(const QModelIndex& from);
    bool StoringEdit(const QModelIndex& index, const QString& text);
    void EditorOpened(QLineEdit* editor, const QModelIndex& index);
    void CellEntered(const QModelIndex& current);

    void BuildKeys();
    void ConnectGrid();
    void Picked(Picker picker, int row);
    void PickSpecies(int row);
    void PickTreeClass(int row);
    void PickProportion(Picker picker, int row);
    // The tree class's crown class and fractions into the row (nothing when
    // the project has no such class); false, with the reason on the status
    // line and nothing written, when the class fails its check.
    bool CopyTreeClass(int row, const QString& treeClass);
    bool Write(int row, int column, const QVariant& value);
    // The row being edited into the table; a refusal is reported.
    bool SaveRow();
    void Deferred(int message);
    void SpeciesNoticed(bool unknownSpecies, bool excludedSpecies);
    void RefreshRecordCount();
    int CurrentRow() const;
    QSqlRecord NewRowValues(const QVariant& plotId, const QVariant& treeNum) const;
    bool AppendRow(const QSqlRecord& values);
    // After a deletion: the last row current, or the crown calculation
    // offered on the empty list.
    void AfterDeletion();

    CalcState& calc_;
    ProgramState& program_;
    TreeGridView* grid_ = nullptr;
    TreeGridModel* model_ = nullptr;
    TreePickers* pickers_ = nullptr;
    QFrame* keysPanel_ = nullptr;
    QLabel* excludedNote_ = nullptr;
    QPushButton* cmdAdd_ = nullptr;
    QPushButton* cmdDup_ = nullptr;
    QPushButton* cmdDelete_ = nullptr;
    QPushButton* cmdSort_ = nullptr;
    QPushButton* cmdDelAll_ = nullptr;
    QCheckBox* chkViewAllCols_ = nullptr;
    QCheckBox* chkAutoDup_ = nullptr;
    QCheckBox* chkAutoDupSD_ = nullptr;

    // The sort state lives as long as the window: the column last sorted by
    // and the direction of that sort.
    int sortColumn_ = -1;
    QString sortDirection_;
    // Set the first time a species excluded from the canopy calculations
    // (or one the catalogue lacks) is drawn; never cleared.
    bool excludedMark_ = false;
    int scenarioPosition_ = -1;
    QString scenarioText_;
};

}  // namespace kv
