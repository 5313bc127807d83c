/*
 * Runs the tree class scenario manager. A list shows the scenarios read from the session's lookup
 * database. A grid bound to a TreeClassModel shows the classes of the selected scenario. Two
 * hidden pick lists open over a grid cell to write a crown class code or a fraction into it. Row 0
 * of the scenario list counts as no scenario: the class and delete handlers refuse it, and
 * accepting falls back to clearing the project's scenario. Changing the scenario, adding or
 * deleting classes, and validating all write pending grid edits first, so the model never switches
 * or rereads with unsaved changes. Saving and accepting validate, then refill the scenario lists
 * of the host window and of any open import dialog.
 */
#include "import/ui/frmTreeClassTable.h"

#include <algorithm>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSqlError>

#include "import/ProjectScenario.h"
#include "import/ScenarioLookup.h"
#include "import/ui/ImportSession.h"
#include "import/ui/MainScenarioCommands.h"
#include "import/ui/MainWindowImport.h"
#include "import/ui/ScenarioCombo.h"
#include "import/ui/TextQuestion.h"
#include "import/ui/TreeClassGrid.h"
#include "import/ui/WindowLayout.h"
#include "import/ui/frmImport.h"
#include "project/StorageError.h"
#include "window_conventions/EnterKey.h"
#include "window_conventions/FlatBorders.h"
#include "window_conventions/PickListKeys.h"
#include "window_conventions/UserDialogs.h"

namespace kv {

namespace {

// Each pick list stays hidden until ShowPicker moves it over the clicked cell.
QListWidget* PickList(QWidget* parent, const QString& name, const QStringList& entries) {
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->addItems(entries);
    list->hide();
    return list;
}

// Gives 41 entries from 0.00 to 2.00 in steps of 0.05, so entry row r stands for r/20.
// CellButtonClicked relies on this when it maps a value to a row by multiplying by 20.
QStringList FractionEntries() {
    QStringList entries;
    for (int step = 0; step <= 40; ++step) entries << QString::number(step * 0.05, 'f', 2);
    return entries;
}

// An exclamation icon passes through and any other icon becomes none, so a validation message
// shows at most the exclamation icon.
MessageIcon IconOf(MessageIcon icon) {
    return icon == MessageIcon::Exclamation ? MessageIcon::Exclamation : MessageIcon::None;
}

}  // namespace

frmTreeClassTable::frmTreeClassTable(ImportSession& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setObjectName("frmTreeClassTable");
    setWindowTitle("Tree Class Scenario Manager");
    Build();
    // FormLoad runs after Build because it uses the list, the grid and the buttons that Build
    // creates.
    RunGuarded(this, [this] { FormLoad(); });
}

void frmTreeClassTable::Build() {
    setFont(WindowFont());
    SizeTwips(this, 11235, 5115);
    Label1 = new QLabel("Tree Class Scenarios", this);
    Label1->setObjectName("Label1");
    PlaceTwips(Label1, 75, 150, 2415, 255);
    lstSet = new QListWidget(this);
    lstSet->setObjectName("lstSet");
    PlaceTwips(lstSet, 0, 450, 4365, 4125);
    grdTreeClass = new TreeClassGridView(this);
    grdTreeClass->setObjectName("grdTreeClass");
    PlaceTwips(grdTreeClass, 4500, 450, 6630, 4125);
    // These are only starting places: ShowPicker moves each list to the cell that opened it.
    lstCrownClass = PickList(this, "lstCrownClass",
                             {"D  - Dominant", "CD - Co-dominant", "I  - Intermediate", "S  - Suppressed"});
    PlaceTwips(lstCrownClass, 8775, 2550, 1725, 1200);
    lstPropCrwn = PickList(this, "lstPropCrwn", FractionEntries());
    PlaceTwips(lstPropCrwn, 7500, 2490, 780, 1200);

    cmdDeleteSet = FlatButton(this, "cmdDeleteSet", "Delete Scenario");
    PlaceTwips(cmdDeleteSet, 75, 4680, 1290, 345);
    cmdAddSet = FlatButton(this, "cmdAddSet", "Add Scenario");
    PlaceTwips(cmdAddSet, 1500, 4680, 1290, 345);
    cmdAccept = FlatButton(this, "cmdAccept", "Select Scenario to Use and Close");
    PlaceTwips(cmdAccept, 2850, 4680, 2565, 345);
    cmdDeleteClass = FlatButton(this, "cmdDeleteClass", "Delete Tree Class");
    PlaceTwips(cmdDeleteClass, 5550, 4680, 1590, 345);
    cmdAddClass = FlatButton(this, "cmdAddClass", "Add Tree Class");
    PlaceTwips(cmdAddClass, 7200, 4680, 1590, 345);
    cmdSaveClose = FlatButton(this, "cmdSaveClose", "Save and Close");
    PlaceTwips(cmdSaveClose, 9525, 4680, 1590, 345);

    // A new scenario row goes through SetSelected, which writes the old classes before the grid
    // switches.
    connect(lstSet, &QListWidget::currentRowChanged, this, [this] { SetSelected(); });
    connect(grdTreeClass, &TreeClassGridView::cellButtonClicked, this,
            [this](const QModelIndex& index) { CellButtonClicked(index); });
    connect(lstCrownClass, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { CrownClassChosen(lstCrownClass->row(item)); });
    connect(lstPropCrwn, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { FractionChosen(lstPropCrwn->row(item)); });
    // Rows picked with the keys reach the same handlers as clicked rows.
    WatchPickListKeys(lstCrownClass, grdTreeClass, [this](int row) { CrownClassChosen(row); });
    WatchPickListKeys(lstPropCrwn, grdTreeClass, [this](int row) { FractionChosen(row); });
    // Wraps a member handler so that each button click runs it through RunGuarded, with this
    // dialog as the parent.
    const auto guarded = [this](void (frmTreeClassTable::*handler)()) {
        return [this, handler] { RunGuarded(this, [&] { (this->*handler)(); }); };
    };
    connect(cmdAddSet, &QPushButton::clicked, this, guarded(&frmTreeClassTable::AddSet));
    connect(cmdDeleteSet, &QPushButton::clicked, this, guarded(&frmTreeClassTable::DeleteSet));
    connect(cmdAddClass, &QPushButton::clicked, this, guarded(&frmTreeClassTable::AddClass));
    connect(cmdDeleteClass, &QPushButton::clicked, this, guarded(&frmTreeClassTable::DeleteClass));
    connect(cmdSaveClose, &QPushButton::clicked, this, guarded(&frmTreeClassTable::SaveAndClose));
    connect(cmdAccept, &QPushButton::clicked, this, guarded(&frmTreeClassTable::AcceptScenario));
    // Enter belongs to the list, the cell or the button where the user is.
    SetEnterButton(this, nullptr, {cmdDeleteSet, cmdDeleteClass});
}

// The model starts on scenario id 0, the same id SelectedSetId gives with no current row. With
// fewer than two entries there is at most row 0, which counts as no scenario, so deleting a
// scenario and adding a class start disabled. The loop starts at row 1, so it can select only a
// real scenario whose trimmed text matches the host's scenario in use.
void frmTreeClassTable::FormLoad() {
    const QSqlDatabase lookup = session_.Lookup();
    FlattenFormControls(this);
    classes_ = new TreeClassModel(this, lookup);
    classes_->ShowScenario(0);
    grdTreeClass->setModel(classes_);
    LayOutTreeClassGrid(grdTreeClass);
    if (ReadScenarioList(lookup).size() < 2) {
        cmdDeleteSet->setEnabled(false);
        cmdAddClass->setEnabled(false);
    }
    RefreshSet(QString());
    const QString inUse = session_.Host().SelectedScenario().text.trimmed();
    for (int row = 1; row < lstSet->count(); ++row)
        if (lstSet->item(row)->text().trimmed() == inUse) lstSet->setCurrentRow(row);
}

// Stores each scenario's id under Qt::UserRole, where SelectedSetId reads it.
void frmTreeClassTable::RefreshSet(const QString& name) {
    const std::vector<ScenarioEntry> entries = ReadScenarioList(session_.Lookup());
    lstSet->clear();
    for (const ScenarioEntry& entry : entries) {
        auto* item = new QListWidgetItem(entry.text, lstSet);
        item->setData(Qt::UserRole, entry.itemData);
    }
    if (entries.size() < 2) cmdDeleteSet->setEnabled(false);
    // When the row changes, currentRowChanged runs SetSelected and the grid follows the new
    // scenario.
    lstSet->setCurrentRow(ScenarioPosition(entries, name));
    // With no scenario left to choose the list reports no change: the grid
    // must still let go of the classes it showed.
    if (lstSet->currentRow() < 0) SetSelected();
}

int frmTreeClassTable::SelectedSetId() const {
    const QListWidgetItem* item = lstSet->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

// Both row 0 and no current row count as no scenario chosen.
bool frmTreeClassTable::NoneSelected() const { return lstSet->currentRow() <= 0; }

void frmTreeClassTable::SetSelected() {
    // Does nothing until FormLoad has created the model.
    if (!classes_) return;
    // A list open over the classes shown before goes with them.
    HidePickList(lstCrownClass, grdTreeClass);
    HidePickList(lstPropCrwn, grdTreeClass);
    // A failure here only leaves the grid as it was. With no scenario chosen
    // (the last one deleted) the grid shows no classes.
    try {
        CommitClasses();
        classes_->ShowScenario(SelectedSetId());
    } catch (const KavarinError&) {
    }
    // Row 0 turns off the class buttons and the delete-scenario button, so they act only on a real
    // scenario.
    const bool scenario = !NoneSelected();
    cmdAddClass->setEnabled(scenario);
    cmdDeleteClass->setEnabled(scenario);
    cmdDeleteSet->setEnabled(scenario);
}

// Ends any edit still open in a cell, then submits the model's pending changes. A failed submit
// raises a storage error with the model's last error text, so the calling handler stops before it
// changes the database.
void frmTreeClassTable::CommitClasses() {
    grdTreeClass->CommitPendingEdit();
    if (classes_ && classes_->isDirty() && !classes_->submitAll())
        RaiseStorageError(err::DatabaseFailure, "The tree classes could not be written: " +
                                                     classes_->lastError().text());
}

void frmTreeClassTable::ShowPicker(QListWidget* picker, const QModelIndex& index) {
    // The picker is a child of the dialog, so the grid's position in the dialog is added to the
    // cell's offset inside the grid.
    const QPoint cell = grdTreeClass->pos() + grdTreeClass->CellOffset(index.row(), index.column());
    picker->move(cell);
    picker->raise();
    picker->show();
    picker->setFocus();
}

void frmTreeClassTable::CellButtonClicked(const QModelIndex& index) {
    if (!index.isValid()) return;
    if (IsFractionColumn(index.column())) {
        // Opening the list changes no value: it shows the entry nearest the
        // cell's, the last one for a value beyond it.
        const double value = classes_->data(index, Qt::EditRole).toDouble();
        // For example, 0.37 gives qRound(7.4) = 7, the entry 0.35. A value of 2.5 gives 50, which
        // is clamped to 40, the entry 2.00. A negative value clamps to row 0.
        lstPropCrwn->setCurrentRow(std::clamp(qRound(value * 20), 0, lstPropCrwn->count() - 1));
        // The list takes the column's width so that it covers just that cell.
        lstPropCrwn->resize(grdTreeClass->columnWidth(index.column()), lstPropCrwn->height());
        ShowPicker(lstPropCrwn, index);
    } else if (index.column() == class_column::StructStage) {
        // No row is current, so no crown class shows as the cell's value.
        lstCrownClass->setCurrentRow(-1);
        ShowPicker(lstCrownClass, index);
    }
}

// Writes the leading characters of the chosen entry into the grid's current cell: "D  - Dominant"
// with 2 characters writes "D ", and "0.35" with 4 writes the whole entry. A row of -1 or an
// invalid cell writes nothing, but the picker is left in either case.
void frmTreeClassTable::WriteChosen(QListWidget* picker, int row, int characters) {
    const QModelIndex cell = grdTreeClass->currentIndex();
    if (row >= 0 && cell.isValid()) classes_->setData(cell, picker->item(row)->text().left(characters));
    LeavePickList(picker, grdTreeClass);
}

void frmTreeClassTable::CrownClassChosen(int row) { WriteChosen(lstCrownClass, row, 2); }

void frmTreeClassTable::FractionChosen(int row) { WriteChosen(lstPropCrwn, row, 4); }

// A cancelled or empty answer adds nothing. The current rows and their ids go to AddScenario,
// which may refuse the name with a message. Only an outcome with a new id rebuilds the list, with
// the new name selected.
void frmTreeClassTable::AddSet() {
    const std::optional<QString> answer = AskForText(this, "Enter Name of Tree Class Scenario");
    if (!answer || answer->isEmpty()) return;
    CommitClasses();
    std::vector<ScenarioEntry> entries;
    for (int row = 0; row < lstSet->count(); ++row)
        entries.push_back({lstSet->item(row)->text(), lstSet->item(row)->data(Qt::UserRole).toInt()});
    const AddScenarioOutcome outcome = AddScenario(session_.Lookup(), *answer, entries);
    if (outcome.refusal) {
        ShowMessage(this, *outcome.refusal, MessageIcon::Critical);
        return;
    }
    if (!outcome.newId) return;
    cmdDeleteSet->setEnabled(true);
    cmdAddClass->setEnabled(true);
    RefreshSet(*answer);
    // This comes after RefreshSet, because its SetSelected sets the button from the selected row.
    cmdDeleteClass->setEnabled(true);
}

void frmTreeClassTable::DeleteSet() {
    if (NoneSelected()) return;
    // A misclick must not lose a scenario and its classes.
    if (!AskYesNo(this,
                  QString("Delete the tree class scenario \"%1\" and its %2 tree class(es)?")
                      .arg(lstSet->currentItem()->text())
                      .arg(classes_->rowCount()),
                  MessageIcon::Question, QuestionDefault::No))
        return;
    classes_->revertAll();  // the scenario's classes go with it
    DeleteScenario(session_.Lookup(), SelectedSetId());
    // An empty name means no scenario is kept: RefreshSet selects whatever row ScenarioPosition
    // gives, and it clears the grid when no row is left.
    RefreshSet(QString());
}

// AddTreeClass writes a new class for the selected scenario straight to the database, and select()
// rereads the model so the grid shows it.
void frmTreeClassTable::AddClass() {
    if (NoneSelected()) return;
    cmdDeleteClass->setEnabled(true);
    CommitClasses();
    AddTreeClass(session_.Lookup(), SelectedSetId());
    classes_->select();
}

void frmTreeClassTable::DeleteClass() {
    // Nothing happens with no scenario or no classes. With no current cell, row 0 is deleted. The
    // class is found by its ID column, and the button turns off once the last class is gone.
    if (NoneSelected() || classes_->rowCount() == 0) return;
    CommitClasses();
    const int row = std::max(grdTreeClass->currentIndex().row(), 0);
    DeleteTreeClass(session_.Lookup(), classes_->data(classes_->index(row, class_column::ID)).toInt());
    classes_->select();
    if (classes_->rowCount() == 0) cmdDeleteClass->setEnabled(false);
}

// After a failed check, SetSelected reloads the grid, and false keeps the calling handler from
// closing the dialog.
bool frmTreeClassTable::ValidTC() {
    CommitClasses();
    const std::optional<ScenarioFailure> failure = ValidateScenarios(session_.Lookup());
    if (!failure) return true;
    ShowMessage(this, failure->message, IconOf(failure->icon));
    SetSelected();
    return false;
}

// With no scenario chosen the dialog closes without any check. Otherwise the host's list and any
// open import dialog's combo are refilled, each keeping its current choice.
void frmTreeClassTable::SaveAndClose() {
    if (NoneSelected()) {
        accept();
        return;
    }
    if (!ValidTC()) return;
    const std::vector<ScenarioEntry> sets = ReadScenarioList(session_.Lookup());
    ImportHost& main = session_.Host();
    main.ShowScenarioList(sets, main.SelectedScenario().text);
    if (frmImport* dialog = session_.openImportDialog)
        FillScenarioList(dialog->cboTreeClassSelected, sets, dialog->cboTreeClassSelected->currentText());
    accept();
}

// Validation runs first, even with no scenario chosen. Row 0 clears the project's scenario and
// resets the import combo to index 0. Otherwise the name becomes the selection in both lists
// before MainScenarioChosen runs. The tree grid is refreshed only when ApplyTreeClassScenario
// returns true.
void frmTreeClassTable::AcceptScenario() {
    if (!ValidTC()) return;
    ImportHost& main = session_.Host();
    frmImport* dialog = session_.openImportDialog;
    if (NoneSelected()) {
        ShowNoScenario(main);
        MainScenarioChosen(session_);  // the project keeps no classes
        if (dialog) dialog->cboTreeClassSelected->setCurrentIndex(0);
        accept();
        return;
    }
    const QString name = lstSet->currentItem()->text();
    const std::vector<ScenarioEntry> sets = ReadScenarioList(session_.Lookup());
    main.ShowScenarioList(sets, name);
    main.SelectScenarioByText(name);
    if (dialog) {
        FillScenarioList(dialog->cboTreeClassSelected, sets, name);
        SelectScenarioByText(dialog->cboTreeClassSelected, name);
    }
    MainScenarioChosen(session_);
    // Any tree list, even of one tree, is offered the chosen scenario.
    if (session_.TreeRowCount() > 0) {
        ImportWindowPrompts prompts(this);
        if (ApplyTreeClassScenario(session_.Project(), prompts)) session_.RefreshTreeGrid();
    }
    accept();
}

}  // namespace kv
