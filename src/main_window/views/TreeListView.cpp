#include "main_window/views/TreeListView.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

#include "app/services/ProgramObjects.h"
#include "app/services/TreeGridLayout.h"
#include "common/KavarinError.h"
#include "main_window/CalcState.h"

namespace kv {

TreeListView::TreeListView(CalcState& calc, QWidget* parent) : QFrame(parent), calc_(calc) {
    setObjectName("vse1_4");
    setFrameShape(QFrame::NoFrame);
    grid_ = new QTableView;
    grid_->setObjectName("grdinput");
    grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid_->verticalHeader()->setDefaultSectionSize(22);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid_);
    LayOutTreeGrid(grid_);
}

TreeListView::~TreeListView() { ReleaseTreeTable(); }

void TreeListView::BindTreeTable(QSqlDatabase workCopy) {
    const bool crownDiaHidden = grid_->isColumnHidden(grid::CrownDia);
    const bool treeClassHidden = grid_->isColumnHidden(grid::TreeClass);
    const bool bound = model_ != nullptr;
    ReleaseTreeTable();
    model_ = new TreeGridModel(nullptr, workCopy);
    model_->select();
    grid_->setModel(model_);
    ApplyTreeGridColumns(grid_);
    if (bound) {
        grid_->setColumnHidden(grid::CrownDia, crownDiaHidden);
        grid_->setColumnHidden(grid::TreeClass, treeClassHidden);
    } else {
        HideUnusedCrownDiaColumn();
    }
}

void TreeListView::ReleaseTreeTable() {
    grid_->setModel(nullptr);
    delete model_;
    model_ = nullptr;
}

QSqlDatabase TreeListView::Database() const {
    if (!model_) RaiseError(err::FileAccess, "No project is open");
    return model_->database();
}

void TreeListView::CommitEdit() {
    if (model_) model_->submit();
}

int TreeListView::RowCount() const { return model_ ? model_->rowCount() : -1; }

void TreeListView::RestoreSort() {
    if (!model_) return;
    CommitEdit();
    model_->select();
}

void TreeListView::Repaint() { grid_->viewport()->update(); }

void TreeListView::HideUnusedCrownDiaColumn() {
    if (model_) kv::HideUnusedCrownDiaColumn(grid_, SpeciesCatalogue());
}

void TreeListView::ShowTreeClassColumn(bool shown) { grid_->setColumnHidden(grid::TreeClass, !shown); }

void TreeListView::SelectFirstRow() {
    if (!model_ || model_->rowCount() == 0) return;
    const int column = grid_->currentIndex().isValid() ? grid_->currentIndex().column() : 0;
    grid_->setCurrentIndex(model_->index(0, column));
}

}  // namespace kv
