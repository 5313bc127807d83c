#pragma once
// The surface fire side of the main window's fire pages: the moisture and
// wind assistants, the surface loading sources, the critical bulk density
// table, and loading the fuel model set chosen in the set list.
namespace kv {

class SurfaceFireAssistants {
public:
    enum class MoistureInputs { FireEnvironment, Spotting };
    enum class LiveFuel { Herb, Woody };
    enum class CriticalDensityTarget { Assumptions, BulkDensityUsed };

    virtual ~SurfaceFireAssistants() = default;

    // Each opens its dialog modally; "Copy and Close" puts its results into
    // the inputs it serves, cancelling changes nothing.
    virtual void OpenReferenceMoisture(MoistureInputs inputs) = 0;
    virtual void OpenOneHourMoisture(MoistureInputs inputs) = 0;
    virtual void OpenLiveMoisture(LiveFuel fuel) = 0;
    virtual void OpenWindAdjustment() = 0;
    virtual void OpenLoadingSources() = 0;
    virtual void OpenCriticalDensityTable(CriticalDensityTarget target) = 0;
    // In fire-only mode: offers the fuel-bed depth computed from the profile
    // as the total row's depth.
    virtual void SuggestFuelbedDepth() = 0;
    // The set named in the set list with the categories ticked; the fuel
    // model list shows it.
    virtual void LoadChosenFuelModelSet() = 0;
};

}  // namespace kv
