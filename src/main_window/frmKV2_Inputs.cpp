// The "Inputs" page: the crown factors and the tree list with its analysis area.
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "main_window/Controls.h"
#include "main_window/KvTabWidget.h"
#include "main_window/frmKV2.h"
#include "main_window/views/RestrictedDefaultsView.h"
#include "main_window/views/TreeListView.h"

namespace kv {

using namespace controls;

namespace {
constexpr int kTwipsPerPixel = 15;
int Px(int twips) { return twips / kTwipsPerPixel; }
}  // namespace

QWidget* frmKV2::BuildInputsPage() {
    auto* page = new QWidget;
    page->setObjectName("pageInputs");
    auto* layout = new QVBoxLayout(page);
    tabBU = new KvTabWidget;
    tabBU->setObjectName("tabBU");
    tabBU->addTab(BuildAssumptionsTab(), "Assumptions");
    tabBU->addTab(BuildAnalysisAreaTab(), "Analysis Area and Plots");
    layout->addWidget(tabBU);
    return page;
}

QWidget* frmKV2::BuildAssumptionsTab() {
    auto* tab = new QWidget;
    tab->setObjectName("tabAssumptions");

    // Canopy adjustment factors.
    Frecanopyfactors = Frame("Frecanopyfactors", "Canopy Adjustment Factors");
    cboCBDAdjust = Combo("cboCBDAdjust", true);
    cboCBHAdjust = Combo("cboCBHAdjust", true);
    auto* adjustForm = new QFormLayout(Frecanopyfactors);
    adjustForm->addRow("Canopy Bulk Density", cboCBDAdjust);
    adjustForm->addRow("Canopy Base Height", cboCBHAdjust);
    auto* note = Caption("* Used in Canopy                      Fire Calculations Only",
                         "lblCanopyAdjustNote");
    // Narrow enough that the run of blanks breaks the note into its two lines.
    note->setWordWrap(true);
    note->setFixedWidth(note->fontMetrics().horizontalAdvance("Fire Calculations Only") + 8);
    adjustForm->addRow(note);

    // Structural stage adjustments.
    auto* stages = Frame("freStructuralStage", "Structural Stage Adjustments");
    auto* stageForm = new QFormLayout(stages);
    stageForm->addRow("Dominant", Caption("1.0", "lblDominantFactor"));
    const char* stageNames[] = {"", "Co-Dominant", "Intermediate", "Suppressed"};
    const char* stageTips[] = {"", "Enter Co-Dominant Adjustment",
                               "Enter Intermediate Adjustment", "Enter Suppressed Adjustment"};
    for (int i = 1; i <= 3; ++i) {
        cboBioAdjust[i] = Combo(ArrayName("cboBioAdjust", i), false, stageTips[i]);
        stageForm->addRow(stageNames[i], cboBioAdjust[i]);
    }

    // Canopy bulk density assumptions.
    auto* cbdFrame = Frame("freCBDAssumptions", "Canopy Bulk Density Assumptions");
    cboRunMeanCBD = Combo("cboRunMeanCBD", false, "Enter Number of 1 Foot Segements");
    cboRunMean = Combo("cboRunMean", false, "Enter Number of 1 Foot Segements");
    cboCrownProp = Combo("cboCrownProp", false, "Enter 1 Hr Percent Contribution");
    txtCBD = Number("txtCBD", QString(), "Enter CBD Required for Vertical Propagation");
    cmdCCBD[0] = PictureButton(ArrayName("cmdCCBD", 0), "Open CBD Metric Help");
    lblCBDkg3m = Caption(QString(), "lblCBDkg3m");
    auto* cbdForm = new QFormLayout(cbdFrame);
    cbdForm->setRowWrapPolicy(QFormLayout::WrapLongRows);
    cbdForm->addRow(Caption("Running Mean Window (ft)"));
    cbdForm->addRow("CBD", cboRunMeanCBD);
    cbdForm->addRow("CBH/CCH", cboRunMean);
    cbdForm->addRow("1 Hour Contribution to Crown Fire", cboCrownProp);
    auto* critical = new QHBoxLayout;
    critical->addWidget(txtCBD);
    critical->addWidget(cmdCCBD[0]);
    critical->addWidget(lblCBDkg3m, 1);
    cbdForm->addRow(Caption("Critical Canopy Bulk Density (lbs/ft3)"));
    cbdForm->addRow(critical);

    // 10 hour depth assumptions.
    auto* depthFrame = Frame("fre10HourDepth", "10 Hour Depth Assumptions");
    cboPreDomSpecies = Combo("cboPreDomSpecies", false, "Select the Species that will be used");
    cboActivity = Combo("cboActivity", false, "Select the Appropriate Activity");
    cboPreDomSpecies->setMinimumContentsLength(14);
    cboActivity->setMinimumContentsLength(14);
    auto* depthForm = new QFormLayout(depthFrame);
    depthForm->setRowWrapPolicy(QFormLayout::WrapAllRows);
    depthForm->addRow("Predominant Species", cboPreDomSpecies);
    depthForm->addRow("Activity", cboActivity);

    cboTip = Combo("cboTip", false, "Select the Tip Dia. on the Main Stem");

    auto* factors = Frame("freKavarinFactors", "Kavarin Factors");
    auto* factorsGrid = new QGridLayout(factors);
    factorsGrid->addWidget(Frecanopyfactors, 0, 0);
    factorsGrid->addWidget(stages, 0, 1);
    factorsGrid->addWidget(cbdFrame, 1, 0);
    factorsGrid->addWidget(depthFrame, 1, 1);
    auto* tipRow = new QHBoxLayout;
    tipRow->addWidget(Caption("Merchantable Tip Diameter (in.)"));
    tipRow->addWidget(cboTip);
    tipRow->addStretch();
    factorsGrid->addLayout(tipRow, 2, 0, 1, 2);

    // Tree class scenario.
    auto* scenario = Frame("freTreeClassScenario",
                           "Populate Fraction Remaining in Crown Based on a Tree Class Scenario");
    cboTreeClassSelected = Combo("cboTreeClassSelected", true, "Select a Tree Class ");
    cboTreeClassSelected->lineEdit()->setReadOnly(true);  // chosen from the list only
    cboTreeClassSelected->setMinimumContentsLength(16);
    cmdTreeClasses = Button("cmdTreeClasses", "Tree Class Scenario Manager ...",
                            "Add and Edit Tree Classes");
    auto* scenarioLayout = new QGridLayout(scenario);
    scenarioLayout->addWidget(Caption("Use Tree Class Scenario"), 0, 0);
    scenarioLayout->addWidget(cboTreeClassSelected, 0, 1);
    scenarioLayout->addWidget(cmdTreeClasses, 1, 1);

    // Weighting factors for suggesting fuel models.
    auto* weights = Frame("freWeightingFactors", "Weighting Factors for Suggesting Fuel Models");
    txtWFSmall = Number("txtWFSmall", ".1", "Enter Weighting Factor");
    txtWF1Hour = Number("txtWF1Hour", ".2", "Enter Weighting Factor");
    txtWFDepth = Number("txtWFDepth", ".7", "Enter Weighting Factor");
    lblWeightTotal = Caption("Total: 1", "lblWeightTotal");
    cboFireCarry = Combo("cboFireCarry", false, "Select the fuel the ");
    cboFireCarry->setMinimumContentsLength(14);
    auto* weightGrid = new QGridLayout(weights);
    weightGrid->addWidget(Caption("Small (0\"-3\")"), 0, 0);
    weightGrid->addWidget(Caption("1 Hour"), 0, 1);
    weightGrid->addWidget(Caption("Depth"), 0, 2);
    weightGrid->addWidget(txtWFSmall, 1, 0);
    weightGrid->addWidget(txtWF1Hour, 1, 1);
    weightGrid->addWidget(txtWFDepth, 1, 2);
    weightGrid->addWidget(lblWeightTotal, 1, 3);
    weightGrid->addWidget(Caption("Primary Fire Carrier"), 2, 0, 1, 2);
    weightGrid->addWidget(cboFireCarry, 2, 2, 1, 2);

    cmdReset = Button("cmdReset", "Reset Factors to Defaults",
                      "Change assumptions back to Kavarin defaults");

    auto* right = new QVBoxLayout;
    right->addWidget(scenario);
    right->addWidget(weights);
    // Restricted defaults, shown in Super User Mode only.
    right->addWidget(restrictedDefaults_);
    right->addStretch();

    auto* grid = new QGridLayout(tab);
    grid->addWidget(factors, 0, 0);
    grid->addLayout(right, 0, 1);
    auto* resetRow = new QHBoxLayout;
    resetRow->addStretch();
    resetRow->addWidget(cmdReset);
    grid->addLayout(resetRow, 1, 0, 1, 2);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    return tab;
}

QWidget* frmKV2::BuildAnalysisAreaTab() {
    auto* tab = new QWidget;
    tab->setObjectName("tabAnalysisArea");

    auto* area = Frame("freAnalysisArea", "Analysis Area");
    txtName = Text("txtName", "Untitled", "Enter the Name of the Analysis Area");
    txtOrg = Text("txtOrg", QString(), "Enter the name of your organization");
    txtInventoryBy = Text("txtInventoryBy", QString(),
                          "Enter names or initials of those taking the inventory ");
    txtDate = Text("txtDate", QString(), "Enter the date the inventory was performed");
    cmdCalendar = Button("cmdCalendar", "Calendar...", "Set the Date using the Calendar Tool");
    cboEastWest = Combo("cboEastWest", false, "Select an Equation Set");
    cboEastWest->setMinimumContentsLength(20);
    // Row 0 is side 0, row 1 side 1 of the equation sets.
    cboEastWest->addItems({"Intermountain", "Northwest Pacific Coast"});
    cboSlope[0] = Combo(ArrayName("cboSlope", 0), true);
    cmdNotes = Button("cmdNotes", "Notes ...", "Edit Notes");
    auto* areaGrid = new QGridLayout(area);
    areaGrid->addWidget(Caption("Area Name"), 0, 0);
    areaGrid->addWidget(txtName, 0, 1);
    areaGrid->addWidget(Caption("Organization"), 1, 0);
    areaGrid->addWidget(txtOrg, 1, 1);
    areaGrid->addWidget(Caption("Taken By"), 2, 0);
    areaGrid->addWidget(txtInventoryBy, 2, 1);
    areaGrid->addWidget(Caption("Date Taken"), 0, 2);
    areaGrid->addWidget(txtDate, 0, 3);
    areaGrid->addWidget(cmdCalendar, 0, 4);
    areaGrid->addWidget(Caption("Equation Set"), 1, 2);
    areaGrid->addWidget(cboEastWest, 1, 3, 1, 2);
    areaGrid->addWidget(Caption("Slope (%)"), 2, 2);
    areaGrid->addWidget(cboSlope[0], 2, 3);
    areaGrid->addWidget(cmdNotes, 2, 4);
    areaGrid->setColumnStretch(1, 2);
    areaGrid->setColumnStretch(3, 1);

    // The grid in its panel, with its check boxes beside it.
    treeList_ = new TreeListView(*calcState_);
    chkViewAllCols = Check("chkViewAllCols", "Fit Columns");
    chkAutoDup = Check("chkAutoDup", "Fraction Remaining Proportions: Auto Copy To All From Foliage");
    chkAutoDupSD = Check("chkAutoDupSD", "Surface Depositions: Auto Copy To All From Foliage");

    // The tree-list keys in their panel under the grid.
    vse1[3] = new QFrame;
    vse1[3]->setObjectName(ArrayName("vse1", 3));
    cmdAdd = Button("cmdAdd", "Add", "Add a Plot");
    cmdDup = Button("cmdDup", "Duplicate", "Duplicate Selected Plot");
    cmdDelete = Button("cmdDelete", "Delete", "Delete Selected Plot");
    cmdSort = Button("cmdSort", "Refresh Sort", "Sort by Plot ID and Tree");
    cmdDelAll = Button("cmdDelAll", "Delete All");
    auto* keys = new QHBoxLayout(vse1[3]);
    keys->setContentsMargins(0, 0, 0, 0);
    keys->addWidget(Caption("Species (x) = Not Included in Canopy Calculations", "lblExcludedNote"));
    keys->addStretch();
    for (QPushButton* key : {cmdAdd, cmdDup, cmdDelete, cmdSort, cmdDelAll}) keys->addWidget(key);

    auto* options = new QHBoxLayout;
    options->addWidget(chkViewAllCols);
    options->addWidget(chkAutoDup);
    options->addWidget(chkAutoDupSD);
    options->addStretch();

    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(area);
    layout->addLayout(options);
    layout->addWidget(treeList_, 1);
    layout->addWidget(vse1[3]);

    // The calendar floats over the page, hidden until asked for.
    calDate = new QCalendarWidget(tab);
    calDate->setObjectName("calDate");
    calDate->setGridVisible(true);
    calDate->hide();
    return tab;
}

void frmKV2::BuildPickers(QWidget* owner) {
    struct Picker {
        QListWidget** member;
        const char* name;
        int widthTwips, heightTwips;
    };
    const Picker pickers[] = {
        {&lstSpecies, "lstSpecies", 3795, 2370},  {&lstTreeClass, "lstTreeClass", 780, 810},
        {&lstCrownClass, "lstCrownClass", 1725, 1200}, {&lstProp, "lstProp", 780, 1200},
        {&lstPropCrwn, "lstPropCrwn", 780, 1200},
    };
    for (const Picker& picker : pickers) {
        auto* list = new QListWidget(owner);
        list->setObjectName(picker.name);
        list->resize(Px(picker.widthTwips), Px(picker.heightTwips));
        list->hide();
        *picker.member = list;
    }
}

}  // namespace kv
