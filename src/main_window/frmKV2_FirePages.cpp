// The fire behaviour pages of the window as views: "Surface Fuel Model",
// "Environment", "Fire Behavior Results" and "Fire Effects"; and the switch
// of the fire page tabs, which runs the fire calculation whenever a results
// page is entered.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Format.h"
#include "common/Numbers.h"
#include "main_window/KvTabWidget.h"
#include "main_window/frmKV2.h"
#include "main_window/views/CanopyView.h"
#include "main_window/views/CrownFactorsView.h"
#include "main_window/views/EnvironmentView.h"
#include "main_window/views/FireEffectsView.h"
#include "main_window/views/FireResultsView.h"
#include "main_window/views/SurfaceFuelView.h"
#include "window_conventions/Controls.h"
#include "window_conventions/StatusLine.h"

namespace kv {

namespace {
constexpr int kCanopyTab = 0;
constexpr int kFireResultsTab = 3;
constexpr int kFireEffectsTab = 4;
constexpr double kDensityCap = 0.062;  // lb/ft3
}  // namespace

QWidget* frmKV2::BuildFireResultsTab() {
    fireResults_ = new FireResultsView(Calc(), state_);
    return fireResults_;
}

QWidget* frmKV2::BuildSurfaceFuelTab() {
    surfaceFuel_ = new SurfaceFuelView(Calc());
    return surfaceFuel_;
}

void frmKV2::ResetFuelModelOrder() { surfaceFuel_->SortByDefaultOrder(); }

QWidget* frmKV2::BuildEnvironmentTab() {
    environment_ = new EnvironmentView(Calc());
    return environment_;
}

QWidget* frmKV2::BuildFireEffectsTab() {
    fireEffects_ = new FireEffectsView;
    return fireEffects_;
}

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

void frmKV2::ConnectFirePages() {
    // Nothing runs before the program has given the window its commands.
    connect(fireResults_, &FireResultsView::rerunRequested, this, [this] {
        if (commands_) Commands().fireRun.RerunFireBehavior();
    });
    connect(fireResults_, &FireResultsView::heightMessageRequested, this, &frmKV2::CheckHeightCalc);
    connect(fireResults_, &FireResultsView::criticalDensityTableRequested, this, [this] {
        Commands().surfaceFire.OpenCriticalDensityTable(SurfaceFireAssistants::CriticalDensityTarget::BulkDensityUsed);
    });
    // In fire-only mode the canopy page shows the ceiling chosen by hand.
    connect(fireResults_, &FireResultsView::manualCeilingChosen, canopy_, &CanopyView::ShowCeilingHeightByHand);
    connect(fireEffects_, &FireEffectsView::hoursChanged, this, [this] {
        if (commands_) Commands().fireRun.UpdateFireSizeForHours();
    });
    connect(tabCrownFire, &KvTabWidget::switching, this, &frmKV2::FirePageSwitching);

    // The assistants of the fire pages.
    using Inputs = SurfaceFireAssistants::MoistureInputs;
    auto assistants = [this](auto open) {
        return [this, open](auto... args) {
            if (commands_) open(Commands().surfaceFire, args...);
        };
    };
    connect(environment_, &EnvironmentView::referenceMoistureRequested, this,
            assistants([](SurfaceFireAssistants& a, bool spot) {
                a.OpenReferenceMoisture(spot ? Inputs::Spotting : Inputs::FireEnvironment);
            }));
    connect(environment_, &EnvironmentView::oneHourMoistureRequested, this,
            assistants([](SurfaceFireAssistants& a, bool spot) {
                a.OpenOneHourMoisture(spot ? Inputs::Spotting : Inputs::FireEnvironment);
            }));
    connect(environment_, &EnvironmentView::liveMoistureRequested, this,
            assistants([](SurfaceFireAssistants& a, bool herb) {
                a.OpenLiveMoisture(herb ? SurfaceFireAssistants::LiveFuel::Herb : SurfaceFireAssistants::LiveFuel::Woody);
            }));
    connect(environment_, &EnvironmentView::windAdjustmentRequested, this,
            assistants([](SurfaceFireAssistants& a) { a.OpenWindAdjustment(); }));
    connect(environment_, &EnvironmentView::spottingSwitchedOff, fireResults_, &FireResultsView::ShowSpottingNotComputed);
    connect(crownFactors_, &CrownFactorsView::criticalDensityTableRequested, this, [this] {
        if (commands_)
            Commands().surfaceFire.OpenCriticalDensityTable(SurfaceFireAssistants::CriticalDensityTarget::Assumptions);
    });

    // The surface fuel page: the applied model named on the results page, the
    // set and the categories loaded, the loading sources and the suggestions.
    connect(surfaceFuel_, &SurfaceFuelView::modelApplied, fireResults_, &FireResultsView::ShowAppliedFuelModel);
    // Results are shown only under the model they were run in.
    connect(surfaceFuel_, &SurfaceFuelView::modelWithdrawn, this, [this] {
        fireResults_->ClearFigures();
        fireEffects_->ClearResults();
    });
    for (auto reload : {&SurfaceFuelView::setChosen, &SurfaceFuelView::categoriesChanged})
        connect(surfaceFuel_, reload, this, assistants([](SurfaceFireAssistants& a) { a.LoadChosenFuelModelSet(); }));
    connect(surfaceFuel_, &SurfaceFuelView::loadingSourcesRequested, this,
            assistants([](SurfaceFireAssistants& a) { a.OpenLoadingSources(); }));
    connect(surfaceFuel_, &SurfaceFuelView::fuelbedDepthSuggestionRequested, this,
            assistants([](SurfaceFireAssistants& a) { a.SuggestFuelbedDepth(); }));
    connect(surfaceFuel_, &SurfaceFuelView::suggestionRequested, this, &frmKV2::SuggestFuelModels);
}

// The weights and the primary fire carrier of the assumptions page.
void frmKV2::SuggestFuelModels() {
    surfaceFuel_->Suggest(crownFactors_->ReadWeights(), crownFactors_->PrimaryFireCarrier());
}

// Entering a results page runs the fire calculation command and is refused
// when the environment holds a value out of range; each switch applies the
// chosen fuel model again.
void frmKV2::FirePageSwitching(int oldTab, int newTab, bool* cancel) {
    ShowStatus(2, QString());
    if (!commands_) return;  // the window is still being built
    surfaceFuel_->ApplySelectedModelAgain();
    if (newTab == kFireResultsTab || newTab == kFireEffectsTab) {
        Commands().fireRun.CalculateFireCommand();
        const std::optional<double> threshold = fireResults_->ThresholdBulkDensityShown();
        if (newTab == kFireResultsTab && oldTab != kFireEffectsTab && threshold && *threshold > kDensityCap) {
            ShowStatus(0, "Warning - The Critcal Canopy Bulk Density is " +
                              QString::fromStdString(FormatNumber(*threshold, "###0.0000")) +
                              " #/ft3.This appears to be unrealistically high.");
        }
        if (!EnvironmentErrors.isEmpty()) *cancel = true;
    }
    // Suggestions need dead and down fuel.
    if (newTab == kCanopyTab) surfaceFuel_->EnableSuggestionByTotal();
    if (newTab == kFireResultsTab || newTab == kCanopyTab) CheckHeightCalc();
}

}  // namespace kv
