/*
 * Runs the tree list: a TreeGridView shows a TreeGridModel over the work copy's EditTrees table,
 * and the view fills in the grid's editing rules and commands. The grid calls back through four
 * rules. LeavingCell can hold the cursor, StoringEdit checks and writes a committed value,
 * EditorOpened filters keys and applies copies while the user types, and CellEntered skips the
 * crown diameter cell. Values go into the model through Write. model_ is null while no table is
 * bound, and most methods do nothing then. BindTreeTable makes a new model each time, and
 * ReleaseTreeTable deletes it before the database may be closed.
 */
#include "main_window/views/TreeListView.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>
#include <QVBoxLayout>

#include "common/KavarinError.h"
#include "common/Numbers.h"
#include "import/ProjectTreeClasses.h"
#include "main_window/CalcState.h"
#include "main_window/ProgramState.h"
#include "main_window/views/TreeGridLayout.h"
#include "main_window/views/TreeGridModel.h"
#include "main_window/views/TreeGridRules.h"
#include "model/TreeSpecies.h"
#include "startup/SpeciesList.h"
#include "window_conventions/Controls.h"
#include "window_conventions/QtColor.h"
#include "window_conventions/StatusLine.h"
#include "window_conventions/UserDialogs.h"

namespace kv {

using namespace controls;
using treegrid::FieldKind;

namespace {

// Every character typed into a cell marks the crown calculation needed;
// the field's kind decides which characters reach the cell.
class CellKeyFilter : public QObject {
public:
    CellKeyFilter(CalcState& calc, FieldKind kind, QObject* parent) : QObject(parent), calc_(calc), kind_(kind) {}

protected:
    // Returning true swallows the key. Non-key events and keys that carry no text pass untouched,
    // as do control characters other than backspace (a Tab, for example), so those never mark the
    // calculation.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* edit = qobject_cast<QLineEdit*>(watched);
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        if (!edit || typed.isEmpty()) return false;
        const QChar key = typed.at(0);
        if (key != QChar('\b') && key.category() == QChar::Other_Control) return false;
        calc_.MarkCrownNeeded();
        // True when the non-empty text is fully selected, so the key would replace it: "12" with
        // all selected gives true, while an empty cell gives false.
        const bool whole = !edit->text().isEmpty() && edit->selectedText() == edit->text();
        // A key that KeyPasses refuses for this field kind is consumed and never reaches the line
        // edit, but the crown calculation has already been marked needed.
        return !treegrid::KeyPasses(kind_, key, edit->text(), whole);
    }

private:
    // Held by reference, so the CalcState must outlive every editor that carries this filter.
    CalcState& calc_;
    FieldKind kind_;
};

}  // namespace

// The order matters: keysPanel_ must exist before the layout adds it, and pickers_ must exist
// before ConnectGrid, which connects the grid and the scroll bar to it.
TreeListView::TreeListView(CalcState& calc, ProgramState& program, QWidget* parent)
    : QWidget(parent), calc_(calc), program_(program) {
    setObjectName("treeListView");
    chkViewAllCols_ = Check("chkViewAllCols", "Fit Columns");
    chkAutoDup_ = Check("chkAutoDup", "Fraction Remaining Proportions: Auto Copy To All From Foliage");
    chkAutoDupSD_ = Check("chkAutoDupSD", "Surface Depositions: Auto Copy To All From Foliage");
    auto* options = new QHBoxLayout;
    options->addWidget(chkViewAllCols_);
    options->addWidget(chkAutoDup_);
    options->addWidget(chkAutoDupSD_);
    options->addStretch();

    grid_ = new TreeGridView;
    // The four rules, in order: leaving a cell, storing an edit, an editor opened, a cell entered;
    // each calls back into this view.
    grid_->SetRules({[this](const QModelIndex& from) { return LeavingCell(from); },
                     [this](const QModelIndex& index, const QString& text) { return StoringEdit(index, text); },
                     [this](QLineEdit* editor, const QModelIndex& index) { EditorOpened(editor, index); },
                     [this](const QModelIndex& current) { CellEntered(current); }});
    LayOutTreeGrid(grid_);
    BuildKeys();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(options);
    layout->addWidget(Panel(ArrayName("vse1", 4), grid_), 1);
    layout->addWidget(keysPanel_);

    pickers_ = new TreePickers(this, grid_);
    connect(pickers_, &TreePickers::picked, this, &TreeListView::Picked);
    ConnectGrid();
}

// Child widgets are destroyed after this body, so grid_ and pickers_ are still alive while the
// table is released.
TreeListView::~TreeListView() { ReleaseTreeTable(); }

void TreeListView::BuildKeys() {
    keysPanel_ = new QFrame;
    keysPanel_->setObjectName(ArrayName("vse1", 3));
    cmdAdd_ = Button("cmdAdd", "Add", "Add a Plot");
    cmdDup_ = Button("cmdDup", "Duplicate", "Duplicate Selected Plot");
    cmdDelete_ = Button("cmdDelete", "Delete", "Delete Selected Plot");
    cmdSort_ = Button("cmdSort", "Refresh Sort", "Sort by Plot ID and Tree");
    cmdDelAll_ = Button("cmdDelAll", "Delete All");
    excludedNote_ = Caption("Species (x) = Not Included in Canopy Calculations", "lblExcludedNote");
    auto* keys = new QHBoxLayout(keysPanel_);
    keys->setContentsMargins(0, 0, 0, 0);
    keys->addWidget(excludedNote_);
    keys->addStretch();
    // The keys sit right of the stretch, left to right in this order, with the excluded-species
    // note on the left.
    for (QPushButton* key : {cmdAdd_, cmdDup_, cmdDelete_, cmdSort_, cmdDelAll_}) keys->addWidget(key);
}

void TreeListView::ConnectGrid() {
    connect(cmdAdd_, &QPushButton::clicked, this, &TreeListView::AddTree);
    connect(cmdDup_, &QPushButton::clicked, this, &TreeListView::DuplicateTree);
    connect(cmdDelete_, &QPushButton::clicked, this, &TreeListView::DeleteSelectedTrees);
    connect(cmdSort_, &QPushButton::clicked, this, &TreeListView::RefreshSort);
    connect(cmdDelAll_, &QPushButton::clicked, this, &TreeListView::DeleteAllTrees);
    connect(chkViewAllCols_, &QCheckBox::clicked, this, &TreeListView::FitColumns);
    connect(grid_, &TreeGridView::headingClicked, this, &TreeListView::SortByHeading);
    connect(grid_, &TreeGridView::dropDownClicked, this, &TreeListView::OpenPicker);
    // Typing in the grid marks the crown calculation needed directly, without passing through this
    // view.
    connect(grid_, &TreeGridView::characterTyped, &calc_, &CalcState::MarkCrownNeeded);
    // Focus leaving the grid commits the editor and saves the row.
    connect(grid_, &TreeGridView::focusLeft, this, &TreeListView::CommitEdit);
    connect(grid_, &TreeGridView::pressed, pickers_, &TreePickers::HideAll);
    // Scrolling hides the four lists floated by a cell; the tree class list is left as it is.
    connect(grid_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        pickers_->Hide({Picker::Species, Picker::CrownClass, Picker::Proportion, Picker::CrownProportion});
    });
}

// ---- The tree table ----

void TreeListView::BindTreeTable(QSqlDatabase workCopy) {
    // Visibility is read before ReleaseTreeTable and the column layout reset it, so it can be put
    // back afterwards.
    const bool crownDiaHidden = grid_->FieldHidden(grid::CrownDia);
    const bool treeClassHidden = grid_->FieldHidden(grid::TreeClass);
    const bool bound = model_ != nullptr;
    ReleaseTreeTable();
    // The model has no Qt parent; this view owns it and deletes it in ReleaseTreeTable.
    model_ = new TreeGridModel(nullptr, workCopy, program_.SpeciesCatalogue);
    // The remembered sort column is handed to the model before select() reads the rows.
    model_->SetSortColumn(sortColumn_);
    connect(model_, &TreeGridModel::speciesNoticed, this, &TreeListView::SpeciesNoticed);
    model_->select();
    grid_->SetRecords(model_);
    ApplyTreeGridColumns(grid_);
    // The tree class column follows the scenario on every binding (a save,
    // an import, a project opened), not the layout's start.
    grid_->SetFieldHidden(grid::TreeClass, treeClassHidden);
    // A rebinding keeps the crown diameter column as it was; a first binding decides it from the
    // species now listed.
    if (bound) grid_->SetFieldHidden(grid::CrownDia, crownDiaHidden);
    else HideUnusedCrownDiaColumn();
    // A list fitted to the grid's width stays fitted.
    if (chkViewAllCols_->isChecked()) FitColumns(true);
    RefreshRecordCount();
}

// Can be called with nothing bound (delete of null does nothing). The grid lets go of the model
// before the model is deleted, so the grid is never left pointing at a freed model.
void TreeListView::ReleaseTreeTable() {
    pickers_->HideAll();
    grid_->DiscardEditor();
    grid_->FitToWidth(false);
    grid_->SetRecords(nullptr);
    delete model_;
    model_ = nullptr;
}

QSqlDatabase TreeListView::Database() const {
    // With no table bound this raises err::FileAccess instead of returning a database.
    if (!model_) RaiseError(err::FileAccess, "No project is open");
    return model_->database();
}

int TreeListView::RowCount() const {
    if (!model_) return -1;
    QSqlQuery count(model_->database());
    // A failed query gives 0, and no model gives -1; RefreshRecordCount turns -1 into 0 for its
    // signal.
    return count.exec("SELECT COUNT(*) FROM EditTrees") && count.next() ? count.value(0).toInt() : 0;
}

int TreeListView::CurrentRow() const { return grid_->CurrentCell().isValid() ? grid_->CurrentCell().row() : -1; }

void TreeListView::CommitEdit() {
    if (!model_) return;
    // If the editor refuses its text, the row is not submitted.
    if (!grid_->CommitEditor()) return;
    SaveRow();
}

bool TreeListView::SaveRow() {
    // With no model or no pending change there is nothing to save, and that counts as success.
    if (!model_ || !model_->isDirty()) return true;
    if (model_->submit()) return true;
    ShowStatus(status::Error, "The tree row could not be saved: " + model_->lastError().text());
    return false;
}

void TreeListView::RestoreSort() {
    if (!model_) return;
    CommitEdit();
    // For example, a list sorted ascending by a column goes descending on the first call and
    // ascending again on the second, and it is read again each time.
    if (sortColumn_ >= 0) {
        // Twice, so the direction is the one the list had.
        SortByHeading(sortColumn_);
        SortByHeading(sortColumn_);
    } else {
        // No heading was ever clicked, so the rows are read again in the model's own order.
        model_->select();
    }
}

void TreeListView::Reload() {
    if (!model_) return;
    CommitEdit();
    // The present order is applied again before select(), so the re-read keeps it.
    model_->SetOrder(model_->Order());
    model_->select();
    RefreshRecordCount();
}

QString TreeListView::LastRowPlotId() {
    // Moves the cursor as a side effect; an empty list or no model gives an empty string.
    SelectLastRow();
    const int row = CurrentRow();
    return model_ && row >= 0 ? model_->data(model_->index(row, grid::PlotID), Qt::EditRole).toString() : QString();
}

void TreeListView::Repaint() { grid_->viewport()->update(); }

void TreeListView::SelectFirstRow() {
    if (!model_ || model_->rowCount() == 0) return;
    // The current column is kept; with no current cell, the plot identifier column is used.
    const int column = grid_->CurrentCell().isValid() ? grid_->CurrentCell().column() : grid::PlotID;
    grid_->SetCurrentCell(model_->index(0, column));
}

void TreeListView::SelectLastRow() {
    if (!model_) return;
    // All rows are fetched first, so the last index is that of the table's last row, not of the
    // rows read so far.
    model_->FetchAllRows();
    const int last = model_->rowCount() - 1;
    if (last < 0) return;
    const int column = grid_->CurrentCell().isValid() ? grid_->CurrentCell().column() : grid::PlotID;
    grid_->SetCurrentCell(model_->index(last, column));
    grid_->ScrollToCell(grid_->CurrentCell());
}

void TreeListView::RefreshRecordCount() { emit recordCountChanged(std::max(RowCount(), 0)); }

// ---- Columns ----

void TreeListView::HideUnusedCrownDiaColumn() {
    if (!model_) return;  // no tree list: the column keeps its state
    // Shown while TreeListNeedsCrownDiameter finds a use for it in the work copy with this
    // catalogue.
    grid_->SetFieldHidden(grid::CrownDia, !TreeListNeedsCrownDiameter(model_->database(), program_.SpeciesCatalogue));
}

void TreeListView::ShowTreeClassColumn(bool shown) {
    // A cursor in the column hidden moves on to the next cell shown.
    const QModelIndex current = grid_->CurrentCell();
    // Hiding the column under the cursor would leave it on a hidden cell, so it first moves to the
    // crown class cell of the same row.
    if (!shown && model_ && current.isValid() && current.column() == grid::TreeClass)
        grid_->SetCurrentCell(model_->index(current.row(), grid::CrownClass));
    grid_->SetFieldHidden(grid::TreeClass, !shown);
}
bool TreeListView::CrownDiaColumnShown() const { return !grid_->FieldHidden(grid::CrownDia); }
bool TreeListView::TreeClassColumnShown() const { return !grid_->FieldHidden(grid::TreeClass); }
void TreeListView::ShowGrid(bool shown) { grid_->setVisible(shown); }

// ---- The rules of the grid ----

void TreeListView::EditorOpened(QLineEdit* editor, const QModelIndex& index) {
    // The kind comes from the database type of the field behind the column, and it decides which
    // keys the filter lets through.
    const FieldKind kind = treegrid::KindOf(model_->record().field(index.column()).metaType());
    // The filter's parent is the editor, so it is deleted with it.
    editor->installEventFilter(new CellKeyFilter(calc_, kind, editor));
    const int row = index.row(), column = index.column();
    // row and column are fixed for this editor's life; each user edit re-runs the typing rules.
    connect(editor, &QLineEdit::textEdited, this, [this, editor, row, column](const QString& text) {
        calc_.MarkCrownNeeded();
        const treegrid::TypingOutcome outcome =
            treegrid::WhileTyping(column, text, chkAutoDup_->isChecked(), chkAutoDupSD_->isChecked());
        // setText does not emit textEdited, so the replacement does not run this handler again.
        if (outcome.replacement) editor->setText(*outcome.replacement);
        if (outcome.error) ShowStatus(status::Error, *outcome.error);
        for (const auto& [target, value] : outcome.copies) Write(row, target, value);
        RefreshRecordCount();
    });
}

bool TreeListView::StoringEdit(const QModelIndex& index, const QString& text) {
    const FieldKind kind = treegrid::KindOf(model_->record().field(index.column()).metaType());
    // Committing decides whether the text is accepted, the value to store, and any other columns
    // written with it.
    const treegrid::CommitOutcome outcome = treegrid::Committing(index.column(), kind, text);
    if (!outcome.accepted) {
        if (outcome.deferredMessage) {
            Dialogs().Beep();
            const int message = *outcome.deferredMessage;
            // The beep sounds now, but the message waits for the event loop, after this commit has
            // been refused and finished.
            QTimer::singleShot(0, this, [this, message] { Deferred(message); });
        }
        if (outcome.refusal) ShowStatus(status::Error, *outcome.refusal);
        // Returning false tells the grid the value was not stored.
        return false;
    }
    // The main value is written first. The extra columns follow, and their write results are not
    // checked.
    if (!Write(index.row(), index.column(), outcome.value)) {
        ShowStatus(status::Error, "The value could not be stored: " + model_->lastError().text());
        return false;
    }
    for (const auto& [column, value] : outcome.alsoWritten) Write(index.row(), column, value);
    return true;
}

void TreeListView::Deferred(int message) { ShowStatus(status::Information, treegrid::DeferredMessageText(message)); }

// Returning false keeps the cursor in the cell it is leaving.
bool TreeListView::LeavingCell(const QModelIndex& from) {
    if (!model_) return true;
    // A class cell holds the cursor only while the user can put it right:
    // the column shown and classes to pick from.
    if (from.column() == grid::TreeClass && TreeClassColumnShown() && !pickers_->TreeClasses().isEmpty()) {
        const QString cellText = model_->data(from, Qt::EditRole).toString();
        if (!pickers_->TreeClasses().contains(cellText.trimmed())) {
            ShowStatus(status::Error, "Tree Class: " + cellText + " not found");
            return false;
        }
        // While a picker is opening, the cell is left without copying the class or saving the row.
        if (pickers_->Opening()) return true;
        // With the scenario "NONE", no class values are copied; a failed copy keeps the cursor in
        // the cell.
        if (scenarioText_ != "NONE" && !CopyTreeClass(from.row(), cellText.trimmed())) return false;
    }
    // The cursor leaves even if the row could not be saved; SaveRow has already reported that.
    SaveRow();
    return true;
}

void TreeListView::CellEntered(const QModelIndex& current) {
    if (!model_ || current.column() != grid::CrownDia) return;
    // Only a pinyon or juniper has a crown diameter: the cursor moves on.
    const Species* species = program_.SpeciesCatalogue.Item(model_->SpeciesCodeAt(current.row()).toStdString());
    if (species && NeedsCrownDiameter(species->Surrogate)) return;
    // Posted so the move happens after the grid has finished entering this cell. The grid is the
    // context object, so the call is dropped if the grid is gone.
    QTimer::singleShot(0, grid_, [grid = grid_] { grid->MoveToNextCell(); });
}

bool TreeListView::Write(int row, int column, const QVariant& value) {
    // Goes through the model's setData in edit role, and returns its success.
    return model_->setData(model_->index(row, column), value, Qt::EditRole);
}

bool TreeListView::CopyTreeClass(int row, const QString& treeClass) {
    // The project's class is read once and checked: a fraction kept as
    // "inf", "1x" or "nan" would give the tree infinity, 0 or nothing.
    CheckedProjectClass found;
    try {
        // A failure to read raises KavarinError, which is shown and ends the copy before anything
        // is written.
        found = ReadCheckedProjectTreeClass(model_->database(), treeClass);
    } catch (const KavarinError& error) {
        ShowStatus(status::Error, QString::fromStdString(error.Description()));
        return false;
    }
    if (found.fault) {
        // One line on the status line, as the cell's other refusals.
        ShowStatus(status::Error,
                   ProjectClassesRefusal(*found.fault).message.replace("\n\n", ". ").replace("\n ", " - "));
        return false;
    }
    // The project has no such class: nothing is written, and the cell may still be left.
    if (!found.row) return true;
    Write(row, grid::CrownClass, found.row->StructStage);
    // The five fractions go into five adjacent columns, starting at the canopy needles proportion
    // column.
    for (int k = 0; k < 5; ++k) Write(row, grid::CanopyNeedlesProportion + k, found.row->fractions[k]);
    return true;
}

void TreeListView::SpeciesNoticed(bool unknownSpecies, bool excludedSpecies) {
    if (excludedSpecies) excludedMark_ = true;
    // Once an excluded species has been drawn the note under the grid stays red.
    if (excludedMark_) excludedNote_->setStyleSheet(QString("color: %1").arg(ColorFromBgr(bgr::ErrorRed).name()));
    else keysPanel_->setVisible(true);
    if (unknownSpecies)
        ShowStatus(status::PlainInformation,
                   "Species not available in Kavarin are in marked in blue. Please select a valid species");
}

void TreeListView::SetTreeClassScenario(const ScenarioChoice& choice) {
    // Only the text is read by the rules here: LeavingCell compares it with "NONE".
    scenarioPosition_ = choice.position;
    scenarioText_ = choice.text;
}

}  // namespace kv
