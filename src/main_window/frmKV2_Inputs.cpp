// The "Inputs" page: the crown factors and the tree list with its analysis area.
#include <QVBoxLayout>

#include "main_window/KvTabWidget.h"
#include "main_window/frmKV2.h"
#include "main_window/views/AnalysisAreaView.h"
#include "main_window/views/CrownFactorsView.h"
#include "main_window/views/RestrictedDefaultsView.h"
#include "main_window/views/TreeListView.h"
#include "window_conventions/Controls.h"

namespace kv {

using namespace controls;

QWidget* frmKV2::BuildInputsPage() {
    auto* page = new QWidget;
    page->setObjectName("pageInputs");
    auto* layout = new QVBoxLayout(page);
    tabBU = new KvTabWidget;
    tabBU->setObjectName("tabBU");
    crownFactors_ = new CrownFactorsView(*calcState_);
    // The restricted defaults (Super User Mode only) sit among the crown factors.
    crownFactors_->HostRestrictedDefaults(restrictedDefaults_);
    tabBU->addTab(crownFactors_, "Assumptions");
    tabBU->addTab(BuildAnalysisAreaTab(), "Analysis Area and Plots");
    layout->addWidget(tabBU);
    return page;
}

QWidget* frmKV2::BuildAnalysisAreaTab() {
    auto* tab = new QWidget;
    tab->setObjectName("tabAnalysisArea");
    analysisArea_ = new AnalysisAreaView(*calcState_, state_);
    treeList_ = new TreeListView(*calcState_, state_);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(analysisArea_);
    layout->addWidget(treeList_, 1);
    return tab;
}

}  // namespace kv
