// The commands of the tree list (the keys under the grid, the heading sort,
// "Fit Columns") and the picks of its pop-up pickers.
#include <QCheckBox>
#include <QHeaderView>
#include <QListWidget>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include "common/Numbers.h"
#include "main_window/CalcState.h"
#include "main_window/ProgramState.h"
#include "main_window/views/TreeGridLayout.h"
#include "main_window/views/TreeGridModel.h"
#include "main_window/views/TreeGridRules.h"
#include "main_window/views/TreeListView.h"
#include "model/TreeSpecies.h"
#include "startup/SpeciesList.h"
#include "window_conventions/StatusLine.h"
#include "window_conventions/UserDialogs.h"

namespace kv {

namespace {


// The number at the start of the text, as LeadingValue reads it; it is used for stored values and
// for picker item texts alike.
double Leading(const QVariant& value) { return LeadingValue(value.toString().toStdString()); }

// A missing plot identifier, or an empty one, is plot "1".
QVariant PlotOrFirst(const QVariant& plotId) {
    // Only a present but empty identifier becomes "1". A null identifier and any other text are
    // returned unchanged.
    if (!plotId.isNull() && plotId.toString().isEmpty()) return QStringLiteral("1");
    return plotId;
}

// The next tree number; a missing one stays missing.
QVariant NextTreeNumber(const QVariant& treeNum) {
    // A null number gives a null of type LongLong, so the new row's field stays empty; otherwise a
    // stored 12 gives 13.
    if (treeNum.isNull()) return QVariant(QMetaType(QMetaType::LongLong));
    return static_cast<qlonglong>(Leading(treeNum)) + 1;
}

}  // namespace

// ---- Adding and deleting ----

QSqlRecord TreeListView::NewRowValues(const QVariant& plotId, const QVariant& treeNum) const {
    // The row starts from the table's record, so field names and order match. Every field is first
    // marked not generated, and only the fields set below are written; the rest take the table's
    // defaults.
    QSqlRecord row = model_->record();
    auto set = [&row](int column, const QVariant& value) {
        row.setValue(column, value);
        row.setGenerated(column, true);
    };
    for (int c = 0; c < row.count(); ++c) row.setGenerated(c, false);  // the table's own defaults
    set(grid::TreeNum, treeNum);
    set(grid::PlotID, plotId);
    for (int c : {grid::DBH, grid::Height, grid::CrownRatio, grid::TreesPerAcre, grid::CrownDia}) set(c, 0.0);
    set(grid::SpeciesCode, QStringLiteral("?"));
    set(grid::SpeciesText, QStringLiteral("?"));
    set(grid::CrownClass, QStringLiteral("D"));
    // The canopy fractions and the deposition proportions start at 1, while cut, boles left and
    // rotten start at 0.
    for (int c = grid::CanopyNeedlesProportion; c <= grid::Canopy1000HourProportion; ++c) set(c, 1.0);
    set(grid::CutProportion, 0.0);
    for (int c = grid::FuelBedNeedlesProportion; c <= grid::FuelBed1000HourProportion; ++c) set(c, 1.0);
    set(grid::BolesLeftProportion, 0.0);
    set(grid::RottenProportion, 0.0);
    return row;
}

// The row is written to the table, then the list is read again with the
// new row at its end (not in its sorted place): the list is read in order
// again only by a heading click or a new binding.
bool TreeListView::AppendRow(const QSqlRecord& values) {
    // Only generated fields are named, each with one placeholder, and they are bound in the same
    // order, so fields and values line up.
    QStringList fields, marks;
    for (int c = 0; c < values.count(); ++c) {
        if (!values.isGenerated(c)) continue;
        fields << values.fieldName(c);
        marks << "?";
    }
    QSqlQuery insert(model_->database());
    insert.prepare("INSERT INTO EditTrees (" + fields.join(", ") + ") VALUES (" + marks.join(", ") + ")");
    for (int c = 0; c < values.count(); ++c)
        if (values.isGenerated(c)) insert.addBindValue(values.value(c));
    // This is called before the insert so that the reselect that follows puts the new row last.
    model_->KeepAddedRowsLast();
    // On failure the list is not read again and nothing is selected.
    if (!insert.exec()) {
        ShowStatus(status::Error, "The tree could not be added: " + insert.lastError().text());
        return false;
    }
    model_->select();
    SelectLastRow();
    return true;
}

void TreeListView::AddTree() {
    if (!model_) return;
    CommitEdit();
    if (program_.FireOnlyMode) emit leaveFireOnlyModeRequested();
    QVariant plotId = QStringLiteral("1");
    QVariant treeNum = 1;
    // With an empty list, the new tree is tree 1 of plot "1". Otherwise it takes the current row's
    // plot and its tree number plus one, so plot "3" tree 7 gives plot "3" tree 8.
    if (RowCount() > 0) {
        const int row = CurrentRow();
        if (row < 0) {
            ShowStatus(status::Error, "No Current Record");
            return;
        }
        plotId = PlotOrFirst(model_->data(model_->index(row, grid::PlotID), Qt::EditRole));
        treeNum = NextTreeNumber(model_->data(model_->index(row, grid::TreeNum), Qt::EditRole));
        grid_->setFocus();
    }
    if (!AppendRow(NewRowValues(plotId, treeNum))) return;
    // The cursor goes to the plot field of the last row, where AppendRow's reselect put the new
    // tree.
    grid_->SetCurrentCell(model_->index(model_->rowCount() - 1, grid::PlotID));
    grid_->setFocus();
    HideUnusedCrownDiaColumn();
    calc_.MarkCrownNeeded();
    RefreshRecordCount();
}

void TreeListView::DuplicateTree() {
    if (!model_ || RowCount() == 0) return;
    CommitEdit();
    const int row = CurrentRow();
    if (row < 0) {
        ShowStatus(status::Error, "No Current Record");
        return;
    }
    const QSqlRecord source = model_->record(row);
    QVariant treeNum = NextTreeNumber(source.value(grid::TreeNum));
    // A duplicate of a tree with no number becomes tree 1, whereas AddTree leaves the number
    // empty.
    if (treeNum.isNull()) treeNum = 1;
    QSqlRecord copy = source;
    // Every field but ID is written, so the copy gets a new ID from the table and keeps all the
    // source's other values.
    for (int c = 0; c < copy.count(); ++c) copy.setGenerated(c, c != grid::ID);
    copy.setValue(grid::TreeNum, treeNum);
    copy.setValue(grid::PlotID, PlotOrFirst(source.value(grid::PlotID)));
    if (!AppendRow(copy)) {
        // This message is shown after AppendRow's own error on the status line.
        ShowStatus(status::Error, "Can't duplicate. Select a plot first");
        return;
    }
    calc_.MarkCrownNeeded();
    RefreshRecordCount();
}

void TreeListView::DeleteSelectedTrees() {
    if (!model_ || RowCount() == 0) return;
    const std::vector<int> selected = grid_->SelectedRecords();
    if (selected.empty()) return;
    // The editor is closed without storing and pending model changes are dropped before the IDs
    // are read.
    grid_->DiscardEditor();
    model_->revertAll();
    QVariantList ids;
    // The IDs are collected before any delete, because the record numbers refer to the list as it
    // was read.
    for (int row : selected) ids << model_->data(model_->index(row, grid::ID), Qt::EditRole);
    // Through the table, then the list read again: no deleted row lingers.
    QSqlDatabase db = model_->database();
    // All the deletes run in one transaction, committed before the list is read again.
    db.transaction();
    QSqlQuery remove(db);
    remove.prepare("DELETE FROM EditTrees WHERE ID = ?");
    for (const QVariant& id : ids) {
        remove.addBindValue(id);
        remove.exec();
    }
    db.commit();
    model_->select();
    HideUnusedCrownDiaColumn();
    AfterDeletion();
}

void TreeListView::DeleteAllTrees() {
    if (!model_) return;
    // The question is asked even when the list is empty; only a yes on a list that has rows
    // deletes anything.
    if (!AskYesNo(this, "Delete all Plots and Trees?", MessageIcon::None, QuestionDefault::No)) return;
    if (RowCount() == 0) return;
    grid_->DiscardEditor();
    model_->revertAll();
    QSqlQuery remove(model_->database());
    // A failure is reported, but the list is still read again.
    if (!remove.exec("DELETE FROM EditTrees"))
        ShowStatus(status::Error, "The trees could not be deleted: " + remove.lastError().text());
    model_->select();
    HideUnusedCrownDiaColumn();
    AfterDeletion();
}

void TreeListView::AfterDeletion() {
    RefreshRecordCount();
    // The list is empty, so there is no row to select or focus.
    if (RowCount() == 0) {
        // The crown calculation can be started on the empty list.
        calc_.EnableCrownCalculation();
        return;
    }
    SelectLastRow();
    grid_->setFocus();
    calc_.MarkCrownNeeded();
}

void TreeListView::RefreshSort() {
    // The cells are drawn again (marks and colours renewed); the order stays.
    Repaint();
    grid_->setFocus();
}

// ---- Heading sort and fitting ----

void TreeListView::SortByHeading(int column) {
    // The filler column of "Fit Columns" shows no field: nothing to sort by.
    if (column < 0 || column >= grid::ColumnCount) return;
    sortColumn_ = column;
    // Each heading click flips the direction, starting with ASC. A click on a different column
    // continues from the last direction, so a first sort by one column and a click on another
    // gives DESC.
    sortDirection_ = sortDirection_ != "ASC" ? QStringLiteral("ASC") : QStringLiteral("DESC");
    if (!model_) return;
    // The sort column is recorded even for an empty list, where no query runs.
    model_->SetSortColumn(column);
    if (RowCount() == 0) return;
    CommitEdit();
    const QString field = model_->FieldOf(column);
    // The plot column sorts by PlotID and then TreeNum, both in the same direction; any other
    // column sorts by its own field alone.
    model_->SetOrder(column == grid::PlotID ? "PlotID " + sortDirection_ + " ,TreeNum " + sortDirection_
                                            : field + " " + sortDirection_);
    model_->select();
    // The cursor goes to the top row, in the column that was sorted.
    grid_->SetCurrentCell(model_->index(0, column));
}

void TreeListView::FitColumns(bool fit) {
    if (!model_) return;
    // Fitted, the record ends in one more column without a field.
    if (fit) model_->SetFillerColumn(true);
    grid_->FitToWidth(fit);
    if (!fit) model_->SetFillerColumn(false);
}

// ---- Pickers ----

void TreeListView::FillFixedPickers() {
    pickers_->FillCrownClasses();
    pickers_->FillProportions();
}

void TreeListView::RefillSpeciesPicker(TreeSpecies& catalogue, bool superUserMode) {
    // The callback hides the crown diameter field; after filling, HideUnusedCrownDiaColumn decides
    // again from the species in the list.
    FillSpeciesList(catalogue, superUserMode, pickers_->List(Picker::Species),
                    [this] { grid_->SetFieldHidden(grid::CrownDia, true); }, this);
    // A tree list that holds pinyon or juniper keeps its crown diameters shown.
    if (model_) HideUnusedCrownDiaColumn();
}

void TreeListView::FillTreeClassPicker(const QStringList& classNumbers) { pickers_->FillTreeClasses(classNumbers); }
QStringList TreeListView::TreeClassPicker() const { return pickers_->TreeClasses(); }

void TreeListView::HidePickers() { pickers_->Hide({Picker::Species, Picker::Proportion, Picker::CrownClass}); }

void TreeListView::mousePressEvent(QMouseEvent* event) {
    // A press on the view hides the species, proportion and crown class pickers; the tree class
    // picker is not among them.
    HidePickers();
    QWidget::mousePressEvent(event);
}

void TreeListView::OpenPicker(const QModelIndex& index) {
    // Only a column whose TreeGridColumns entry has a known picker key opens a picker.
    if (!model_ || !index.isValid() || index.column() >= grid::ColumnCount) return;
    const std::optional<Picker> picker =
        TreePickers::OfKey(TreeGridColumns()[static_cast<std::size_t>(index.column())].pickerKey);
    if (!picker) return;
    // An open edit the rules refuse keeps the picker closed.
    if (!grid_->CommitEditor()) return;
    const int row = index.row(), column = index.column();
    QListWidget* list = pickers_->List(*picker);
    // SetOpening(true) is held while the row is preselected, and it is cleared on every way out,
    // the refusal below included.
    pickers_->SetOpening(true);
    const double value = Leading(model_->data(index, Qt::EditRole));
    if (*picker == Picker::Proportion) {
        list->setCurrentRow(0);
        // A value beyond the list leaves its first item selected.
        const int preselected = treegrid::ProportionRow(value, list->count());
        if (preselected >= 0) list->setCurrentRow(preselected);
        const double cut = Leading(model_->data(model_->index(row, grid::CutProportion), Qt::EditRole));
        // The 1-hour and 10-hour depositions cannot be picked while the cut is 0. The check comes
        // after the preselection, so the list's row has already moved.
        if ((column == grid::FuelBed1HourProportion || column == grid::FuelBed10HourProportion) && cut == 0) {
            ShowStatus(status::Information, "Can not change if Proportion Cut is 0");
            pickers_->SetOpening(false);
            return;
        }
    } else if (*picker == Picker::CrownProportion) {
        // A fraction beyond 0 to 2 selects nothing.
        list->setCurrentRow(treegrid::ProportionRow(value, list->count()));
    }
    // The picker opens at the bottom-left corner of the cell, in viewport coordinates.
    pickers_->Show(*picker, grid_->viewport(), grid_->CellRect(index).bottomLeft());
    pickers_->SetOpening(false);
    calc_.MarkCrownNeeded();
}

void TreeListView::Picked(Picker picker, int row) {
    // A pick needs a current row, since every case writes into it.
    if (!model_ || CurrentRow() < 0) return;
    switch (picker) {
    case Picker::Species:
        PickSpecies(row);
        break;
    case Picker::TreeClass:
        PickTreeClass(row);
        break;
    case Picker::CrownClass:
        // The crown class stored is the first two characters of the item's text.
        Write(CurrentRow(), grid::CrownClass, pickers_->List(picker)->item(row)->text().left(2));
        SaveRow();
        pickers_->Hide({picker});
        calc_.MarkCrownNeeded();
        break;
    case Picker::Proportion:
    case Picker::CrownProportion:
        PickProportion(picker, row);
        break;
    }
    grid_->viewport()->update();
}

void TreeListView::PickSpecies(int row) {
    // The item carries the species' catalogue position in UserRole; the catalogue, not the item's
    // text, supplies the name and code.
    const qlonglong position = pickers_->List(Picker::Species)->item(row)->data(Qt::UserRole).toLongLong();
    const Species* species = program_.SpeciesCatalogue.Item(position);
    pickers_->Hide({Picker::Species});
    if (!species) return;
    const int tree = CurrentRow();
    Write(tree, grid::SpeciesText, QString::fromStdString(species->SpeciesName));
    Write(tree, grid::SpeciesCode, QString::fromStdString(species->SpeciesCode));
    // A species whose surrogate needs a crown diameter gets a 0 there, and
    // HideUnusedCrownDiaColumn below may show the column again.
    if (NeedsCrownDiameter(species->Surrogate)) Write(tree, grid::CrownDia, 0.0);
    SaveRow();
    HideUnusedCrownDiaColumn();
    calc_.MarkCrownNeeded();
}

void TreeListView::PickTreeClass(int row) {
    const QString treeClass = pickers_->List(Picker::TreeClass)->item(row)->text();
    const int tree = CurrentRow();
    // A class that fails its check leaves the tree as it was.
    if (scenarioPosition_ != 0 && !CopyTreeClass(tree, treeClass)) {
        pickers_->Hide({Picker::TreeClass});
        return;
    }
    // The whole class number, however long.
    Write(tree, grid::TreeClass, static_cast<qlonglong>(Leading(treeClass)));
    SaveRow();
    calc_.MarkCrownNeeded();
    pickers_->Hide({Picker::TreeClass});
}

void TreeListView::PickProportion(Picker picker, int row) {
    // The value is the leading number of the item's first four characters, so an item text of
    // "0.35" stores 0.35.
    const double value = Leading(pickers_->List(picker)->item(row)->text().left(4));
    const int tree = CurrentRow();
    const int column = grid_->CurrentCell().column();
    Write(tree, column, value);
    if (picker == Picker::Proportion) {
        // With the deposition auto copy on, a pick in the needles deposition is written to every
        // deposition from needles through 1000-hour.
        if (chkAutoDupSD_->isChecked() && column == grid::FuelBedNeedlesProportion)
            for (int c = grid::FuelBedNeedlesProportion; c <= grid::FuelBed1000HourProportion; ++c) Write(tree, c, value);
        // A cut of 0 also zeroes boles left and rotten.
        if (column == grid::CutProportion && value == 0) {
            Write(tree, grid::BolesLeftProportion, 0.0);
            Write(tree, grid::RottenProportion, 0.0);
        }
    } else if (chkAutoDup_->isChecked() && column == grid::CanopyNeedlesProportion) {
        for (int c = grid::Canopy1HourProportion; c <= grid::Canopy1000HourProportion; ++c) Write(tree, c, value);
    }
    // The row is saved once, after all the writes of the pick.
    SaveRow();
    calc_.MarkCrownNeeded();
    pickers_->Hide({picker});
}

}  // namespace kv
