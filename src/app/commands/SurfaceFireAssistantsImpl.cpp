/*
 * Opens the surface fire assistants of the fire pages and copies back what each dialog offers.
 * Each assistant, except the loading sources, goes through RunAssistant, which marks the next main
 * window activation as skipped before the modal run. A dialog that was cancelled or offered
 * nothing leaves the pages as they were; otherwise only the values it returns are entered. The
 * critical density table can rerun the fire through the FireRunCommands passed in, and the fuel
 * bed depth is offered from the crown run's rule before it is entered.
 */
#include "app/commands/SurfaceFireAssistantsImpl.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/FuelModelSets.h"
#include "common/Format.h"
#include "common/Numbers.h"
#include "main_window/commands/FireRunCommands.h"
#include "main_window/frmKV2.h"
#include "main_window/views/CrownFactorsView.h"
#include "main_window/views/EnvironmentView.h"
#include "main_window/views/FireResultsView.h"
#include "main_window/views/SurfaceFuelView.h"
#include "surface_fire/ui/DialogParts.h"
#include "surface_fire/ui/frm1HourAsst.h"
#include "surface_fire/ui/frmCBDConvert.h"
#include "surface_fire/ui/frmDDWSelect.h"
#include "surface_fire/ui/frmLiveFM.h"
#include "surface_fire/ui/frmReferenceFM.h"
#include "surface_fire/ui/frmWindAdjust.h"
#include "window_conventions/UserDialogs.h"

namespace kv {

namespace {

// Every opening starts from a fresh dialog, released when it closes;
// closing it is no activation of the main window.
template <typename Dialog>
void RunAssistant(frmKV2& window, Dialog& dialog) {
    // Set before the dialog runs, so the activation that follows its closing is the one skipped.
    window.SkipNextActivate = true;
    Dialogs().RunModal(dialog);
}

}  // namespace

void SurfaceFireAssistantsImpl::OpenReferenceMoisture(MoistureInputs inputs) {
    EnvironmentView& environment = window_.Environment();
    const bool spotting = inputs == MoistureInputs::Spotting;
    frmReferenceFM dialog(spotting, environment.ReferenceMoistureShown(spotting), &window_);
    RunAssistant(window_, dialog);
    const auto copied = dialog.Copied();
    if (!copied) return;
    if (spotting) {
        // In spotting mode only the reference moisture comes back, and it fills both the spot
        // reference and the spot one-hour boxes.
        environment.EnterSpotReferenceMoisture(copied->reference);
        environment.EnterSpotOneHourMoisture(copied->reference);
        return;
    }
    environment.EnterReferenceMoisture(copied->reference);
    // Each of these values is optional; a box is entered only when the dialog returned a value for
    // it.
    if (copied->oneHour) environment.EnterOneHourMoisture(*copied->oneHour);
    if (copied->tenHour) environment.EnterTenHourMoisture(*copied->tenHour);
    if (copied->hundredHour) environment.EnterHundredHourMoisture(*copied->hundredHour);
    if (copied->temperature) environment.EnterTemperature(*copied->temperature);
}

void SurfaceFireAssistantsImpl::OpenOneHourMoisture(MoistureInputs inputs) {
    EnvironmentView& environment = window_.Environment();
    const bool spotting = inputs == MoistureInputs::Spotting;
    frm1HourAsst dialog(spotting, environment.ReferenceMoistureShown(spotting), &window_);
    RunAssistant(window_, dialog);
    const auto copied = dialog.Copied();
    if (!copied) return;
    if (spotting) {
        // Spotting takes only the one-hour value; the ten- and hundred-hour values are for the
        // main inputs alone.
        environment.EnterSpotOneHourMoisture(copied->oneHour);
        return;
    }
    environment.EnterOneHourMoisture(copied->oneHour);
    if (copied->tenHour) environment.EnterTenHourMoisture(*copied->tenHour);
    if (copied->hundredHour) environment.EnterHundredHourMoisture(*copied->hundredHour);
}

void SurfaceFireAssistantsImpl::OpenLiveMoisture(LiveFuel fuel) {
    const bool herb = fuel == LiveFuel::Herb;
    frmLiveFM dialog(&window_);
    dialog.setWindowTitle(herb ? "Estimate Herb Fuel Moisture" : "Estimate Shrub Fuel Moisture");
    // The tag tells the dialog which live fuel it estimates; the title says the same to the user.
    SetTag(&dialog, herb ? "Herb" : "Woody");
    RunAssistant(window_, dialog);
    const std::optional<double> moisture = dialog.Moisture();
    if (!moisture) return;
    if (herb) window_.Environment().EnterHerbMoisture(*moisture);
    else window_.Environment().EnterWoodyMoisture(*moisture);
}

void SurfaceFireAssistantsImpl::OpenWindAdjustment() {
    frmWindAdjust dialog(window_.Environment().TwentyFootWindShown(), &window_);
    RunAssistant(window_, dialog);
    if (const std::optional<double> factor = dialog.Factor()) window_.Environment().EnterWindAdjustment(*factor);
}

void SurfaceFireAssistantsImpl::OpenLoadingSources() {
    SurfaceFuelView& page = window_.SurfaceFuel();
    try {
        // Runs modally without RunAssistant, so closing this dialog does not skip the next
        // activation.
        frmDDWSelect dialog(page.SetChoice().shownCategories, window_.State().SuperUserMode, &window_);
        Dialogs().RunModal(dialog);
        if (const auto taken = dialog.Accepted()) {
            page.ShowTakenProfile(taken->shown);
            page.ShowProfileSource(taken->profile.source, taken->description);
        }
    } catch (const std::exception& e) {
        // The built-in sets could not be read: nothing was taken.
        ShowMessage(&window_, QString::fromStdString(e.what()), MessageIcon::Critical);
    }
    // Focus moves to the profile source whether the dialog was accepted, cancelled or failed.
    page.FocusProfileSource();
}

// The table's choice for the bulk density used reruns the fire, when the
// crown results it goes with are current. Mended: it reran after any
// closing, for the assumptions' density too and over stale crown results.
void SurfaceFireAssistantsImpl::OpenCriticalDensityTable(CriticalDensityTarget target) {
    frmCBDConvert dialog(&window_);
    RunAssistant(window_, dialog);
    const std::optional<double> chosen = dialog.Chosen();
    if (!chosen) return;
    // For the assumptions, the value is only shown; no fire run follows.
    if (target == CriticalDensityTarget::Assumptions) {
        window_.CrownFactors().ShowCriticalBulkDensity(*chosen);
        return;
    }
    window_.FireResults().EnterBulkDensityUsed(*chosen);
    // Reruns only when no crown calculation is needed; otherwise the density is entered and the
    // run waits.
    if (!window_.CrownCalculationNeeded()) fireRun_.RerunFireBehavior();
}

// The depth the crown calculation's fuel-bed rule gives the profile, offered
// for the total row.
void SurfaceFireAssistantsImpl::SuggestFuelbedDepth() {
    const double depth = window_.Commands().crownRun.SuggestedFuelbedDepth();
    const MessageAnswer answer =
        ShowMessage(&window_,
                    "Suggested fuel bed depth = " + QString::fromStdString(GeneralNumberText(depth)) +
                        "\rPress Yes to accept.",
                    MessageIcon::Question, MessageButtons::YesNo);
    // Any answer but Yes leaves the total depth as it was.
    if (answer == MessageAnswer::Yes) window_.SurfaceFuel().EnterTotalDepth(depth);
}

// Delegates to ReloadFuelModelSets over the whole window.
void SurfaceFireAssistantsImpl::LoadChosenFuelModelSet() { ReloadFuelModelSets(window_); }

}  // namespace kv
