#pragma once
// The surface fire assistants of the main window's fire pages, and loading
// the fuel model set chosen there.
#include "main_window/commands/SurfaceFireAssistants.h"

namespace kv {

class frmKV2;
class FireRunCommands;

class SurfaceFireAssistantsImpl : public SurfaceFireAssistants {
public:
    // The critical density table of the crown fire panel reruns the fire.
    SurfaceFireAssistantsImpl(frmKV2& window, FireRunCommands& fireRun) : window_(window), fireRun_(fireRun) {}

    void OpenReferenceMoisture(MoistureInputs inputs) override;
    void OpenOneHourMoisture(MoistureInputs inputs) override;
    void OpenLiveMoisture(LiveFuel fuel) override;
    void OpenWindAdjustment() override;
    void OpenLoadingSources() override;
    void OpenCriticalDensityTable(CriticalDensityTarget target) override;
    void SuggestFuelbedDepth() override;
    void LoadChosenFuelModelSet() override;

private:
    frmKV2& window_;
    FireRunCommands& fireRun_;
};

}  // namespace kv
