// The fire behaviour pages of the window: "Fire Behavior Results" and "Fire
// Effects" as views, and the switch of the fire page tabs, which runs the
// fire calculation whenever a results page is entered.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/services/StatusLine.h"
#include "common/Format.h"
#include "main_window/Controls.h"
#include "main_window/KvTabWidget.h"
#include "common/Numbers.h"
#include "main_window/frmKV2.h"
#include "main_window/views/CanopyView.h"
#include "main_window/views/FireEffectsView.h"
#include "main_window/views/FireResultsView.h"

namespace kv {

namespace {
// Tab indices follow the addTab order in BuildFireAssessmentPage: 0 canopy, 1 surface fuel, 2
// environment, 3 fire results, 4 fire effects. Adding or reordering a tab there shifts these.
constexpr int kCanopyTab = 0;
constexpr int kFireResultsTab = 3;
constexpr int kFireEffectsTab = 4;
constexpr double kDensityCap = 0.062;  // lb/ft3
}  // namespace

// Builds the results view and then copies its named child controls into window members. This lets
// code that writes those members reach controls the view owns. If no child has a given name,
// findChild returns nullptr and that member stays null.
QWidget* frmKV2::BuildFireResultsTab() {
    fireResults_ = new FireResultsView(Calc());
    // Controls the other pages' code still writes (see frmKV2.h).
    auto find = [this](auto*& alias, const char* name) {
        // The control class is deduced from the member's own pointer type, so each lookup must
        // match both the name and the class.
        alias = fireResults_->findChild<std::remove_reference_t<decltype(*alias)>*>(name);
    };
    find(txtCrownFractBurnt, "txtCrownFractBurnt");
    find(txtCriticalFlameLen, "txtCriticalFlameLen");
    find(txtCriticalFLI, "txtCriticalFLI");
    find(txtCrownROS, "txtCrownROS");
    find(txtCrowingIndex, "txtCrowingIndex");
    find(optCalcCBH, "optCalcCBH");
    find(optOverRideCBH, "optOverRideCBH");
    find(lblManCBH, "lblManCBH");
    find(txtCBHUsed, "txtCBHUsed");
    find(cboCBHPlay, "cboCBHPlay");
    find(lblManualCCH, "lblManualCCH");
    find(cboCCHPlay, "cboCCHPlay");
    find(lblCBD, "lblCBD");
    find(txtCBDUsed, "txtCBDUsed");
    // Only element 1 of cmdCCBD lives on the results page. Element 0 is wired below as the
    // assumptions page's table button.
    cmdCCBD[1] = fireResults_->findChild<QPushButton*>(controls::ArrayName("cmdCCBD", 1));
    return fireResults_;
}

QWidget* frmKV2::BuildFireEffectsTab() {
    fireEffects_ = new FireEffectsView;
    // Same lookup for the tree effects list, which the fire effects view owns.
    lstTreeEffects = fireEffects_->findChild<QTreeWidget*>("lstTreeEffects");
    return fireEffects_;
}

// canopy_ is added here, not created, so it must already be set when this runs. The addTab order
// fixes the tab index constants above.
QWidget* frmKV2::BuildFireAssessmentPage() {
    auto* page = new QWidget;
    page->setObjectName("pageFireAssessment");
    tabCrownFire = new KvTabWidget;
    tabCrownFire->setObjectName("tabCrownFire");
    tabCrownFire->addTab(canopy_, "Canopy Characteristics");
    tabCrownFire->addTab(BuildSurfaceFuelTab(), "Surface Fuel Model");
    tabCrownFire->addTab(BuildEnvironmentTab(), "Environment");
    tabCrownFire->addTab(BuildFireResultsTab(), "Fire Behavior Results");
    tabCrownFire->addTab(BuildFireEffectsTab(), "Fire Effects");
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(tabCrownFire);
    return page;
}

// Uses the view pointers the Build*Tab methods set, so it must run after BuildFireAssessmentPage.
void frmKV2::ConnectFirePages() {
    // Nothing runs before the program has given the window its commands.
    connect(fireResults_, &FireResultsView::rerunRequested, this, [this] {
        if (commands_) Commands().fireRun.RerunFireBehavior();
    });
    connect(fireResults_, &FireResultsView::heightMessageRequested, this, &frmKV2::CheckHeightCalc);
    connect(fireResults_, &FireResultsView::criticalDensityTableRequested, this, [this] {
        // Opens the critical density table aimed at the bulk density used on the results page.
        Commands().surfaceFire.OpenCriticalDensityTable(SurfaceFireAssistants::CriticalDensityTarget::BulkDensityUsed);
    });
    // In fire-only mode the canopy page shows the ceiling chosen by hand.
    connect(fireResults_, &FireResultsView::manualCeilingChosen, this,
            [this](const QString& height) { canopy_->ShowCeilingHeightByHand(LeadingValue(height.toStdString())); });
    connect(fireEffects_, &FireEffectsView::hoursChanged, this, [this] {
        if (commands_) Commands().fireRun.UpdateFireSizeForHours();
    });
    // Every tab change on the fire pages goes through FirePageSwitching, which can cancel it.
    connect(tabCrownFire, &KvTabWidget::switching, this, &frmKV2::FirePageSwitching);

    // The assistants of the fire pages.
    using Inputs = SurfaceFireAssistants::MoistureInputs;
    // Connects a button click to one assistant opener. The opener is copied into the slot and gets
    // the commands' SurfaceFireAssistants, only once commands_ is set.
    auto assistant = [this](QPushButton* button, auto open) {
        connect(button, &QPushButton::clicked, this, [this, open] {
            if (commands_) open(Commands().surfaceFire);
        });
    };
    assistant(cmd1HrRefAsst, [](SurfaceFireAssistants& a) { a.OpenReferenceMoisture(Inputs::FireEnvironment); });
    assistant(cmd1HrRefAsstSpot, [](SurfaceFireAssistants& a) { a.OpenReferenceMoisture(Inputs::Spotting); });
    assistant(cmd1HrAsst, [](SurfaceFireAssistants& a) { a.OpenOneHourMoisture(Inputs::FireEnvironment); });
    assistant(cmd1HrAsstSpot, [](SurfaceFireAssistants& a) { a.OpenOneHourMoisture(Inputs::Spotting); });
    assistant(cmdHerbFMAssist, [](SurfaceFireAssistants& a) { a.OpenLiveMoisture(SurfaceFireAssistants::LiveFuel::Herb); });
    assistant(cmdWoodFMAssist, [](SurfaceFireAssistants& a) { a.OpenLiveMoisture(SurfaceFireAssistants::LiveFuel::Woody); });
    assistant(cmdWindAdjustAsst, [](SurfaceFireAssistants& a) { a.OpenWindAdjustment(); });
    assistant(cmdDDW, [](SurfaceFireAssistants& a) { a.OpenLoadingSources(); });
    assistant(cmdCCBD[0], [](SurfaceFireAssistants& a) {
        a.OpenCriticalDensityTable(SurfaceFireAssistants::CriticalDensityTarget::Assumptions);
    });
}

// Entering a results page runs the fire calculation command and is refused
// when the environment holds a value out of range.
void frmKV2::FirePageSwitching(int oldTab, int newTab, bool* cancel) {
    // Status slot 2 is cleared on every switch, even before the commands exist.
    ShowStatus(2, QString());
    if (!commands_) return;  // the window is still being built
    if (newTab == kFireResultsTab || newTab == kFireEffectsTab) {
        // The calculation runs before the threshold is read, so the warning tests the freshly
        // shown value.
        Commands().fireRun.CalculateFireCommand();
        const std::optional<double> threshold = fireResults_->ThresholdBulkDensityShown();
        // Going from Effects back to Results skips the warning, so it is not repeated. For
        // example, 0.0700 warns, while a missing threshold or 0.0600 does not.
        if (newTab == kFireResultsTab && oldTab != kFireEffectsTab && threshold && *threshold > kDensityCap) {
            ShowStatus(0, "Warning - The Critcal Canopy Bulk Density is " +
                              QString::fromStdString(FormatNumber(*threshold, "###0.0000")) +
                              " #/ft3.This appears to be unrealistically high.");
        }
        // The calculation has already run; any text in EnvironmentErrors just keeps the old tab
        // current.
        if (!EnvironmentErrors.isEmpty()) *cancel = true;
    }
    // The height messages are checked on both the results and canopy tabs. CheckHeightCalc itself
    // returns at once in fire-only mode.
    if (newTab == kFireResultsTab || newTab == kCanopyTab) CheckHeightCalc();
}

}  // namespace kv
