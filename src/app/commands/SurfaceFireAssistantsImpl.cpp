#include "app/commands/SurfaceFireAssistantsImpl.h"

#include "app/FuelModelSets.h"
#include "main_window/commands/FireRunCommands.h"
#include "main_window/frmKV2.h"
#include "surface_fire/ui/SurfaceFireDialogs.h"

namespace kv {

void SurfaceFireAssistantsImpl::OpenReferenceMoisture(MoistureInputs inputs) {
    OpenReferenceMoistureAssistant(window_, inputs == MoistureInputs::Spotting);
}

void SurfaceFireAssistantsImpl::OpenOneHourMoisture(MoistureInputs inputs) {
    OpenOneHourMoistureAssistant(window_, inputs == MoistureInputs::Spotting);
}

void SurfaceFireAssistantsImpl::OpenLiveMoisture(LiveFuel fuel) {
    OpenLiveMoistureAssistant(window_, fuel == LiveFuel::Herb);
}

void SurfaceFireAssistantsImpl::OpenWindAdjustment() { OpenWindAdjustmentAssistant(window_); }

void SurfaceFireAssistantsImpl::OpenLoadingSources() { kv::OpenLoadingSources(window_); }

// The table's choice for the bulk density used reruns the fire, when the
// crown results it goes with are current; a choice for the assumptions
// waits for the next crown calculation, and "Close" chose nothing.
void SurfaceFireAssistantsImpl::OpenCriticalDensityTable(CriticalDensityTarget target) {
    const bool forBulkDensityUsed = target == CriticalDensityTarget::BulkDensityUsed;
    const bool copied = kv::OpenCriticalDensityTable(window_, forBulkDensityUsed ? window_.txtCBDUsed : window_.txtCBD);
    if (copied && forBulkDensityUsed && !window_.CrownCalculationNeeded()) fireRun_.RerunFireBehavior();
}

void SurfaceFireAssistantsImpl::LoadChosenFuelModelSet() { ReloadFuelModelSets(window_); }

}  // namespace kv
