// The "Inputs" page: the crown factors and the tree list with its analysis area.
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "main_window/Controls.h"
#include "main_window/KvTabWidget.h"
#include "main_window/frmKV2.h"
#include "main_window/views/AnalysisAreaView.h"
#include "main_window/views/CrownFactorsView.h"
#include "main_window/views/TreeListView.h"

namespace kv {

using namespace controls;

QWidget* frmKV2::BuildInputsPage() {
    auto* page = new QWidget;
    page->setObjectName("pageInputs");
    auto* layout = new QVBoxLayout(page);
    tabBU = new KvTabWidget;
    tabBU->setObjectName("tabBU");
    crownFactors_ = new CrownFactorsView(*calcState_);
    crownFactors_->HostRestrictedDefaults(BuildRestrictedDefaults());
    tabBU->addTab(crownFactors_, "Assumptions");
    tabBU->addTab(BuildAnalysisAreaTab(), "Analysis Area and Plots");
    layout->addWidget(tabBU);
    return page;
}

QWidget* frmKV2::BuildAnalysisAreaTab() {
    auto* tab = new QWidget;
    tab->setObjectName("tabAnalysisArea");
    analysisArea_ = new AnalysisAreaView(*calcState_);
    treeList_ = new TreeListView(*calcState_);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(analysisArea_);
    layout->addWidget(treeList_, 1);
    return tab;
}

// Restricted defaults, shown in Super User Mode only.
QWidget* frmKV2::BuildRestrictedDefaults() {
    freSuperUser = Frame("freSuperUser", "Restricted Defaults");
    txtAvgCBD = Display("txtAvgCBD");
    optCBDMethod[0] = Option(ArrayName("optCBDMethod", 0), "Max Canopy Bulk Density");
    optCBDMethod[0]->setChecked(true);
    cboCanopyBaseHeightPlay = Combo("cboCanopyBaseHeightPlay", false);
    cboCrownFireMOdel = Combo("cboCrownFireMOdel", true);
    auto* superForm = new QFormLayout(freSuperUser);
    superForm->addRow("Canopy Bulk Density", txtAvgCBD);
    superForm->addRow(Caption("Select Canopy Bulk Density Method"));
    superForm->addRow(optCBDMethod[0]);
    superForm->addRow(cboCanopyBaseHeightPlay);
    superForm->addRow("Crown Fire Model", cboCrownFireMOdel);
    return freSuperUser;
}

}  // namespace kv
