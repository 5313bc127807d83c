#pragma once
// The crown calculation commands of the main window: Calculate, Validate,
// and what the canopy height messages read of the last computed area.
#include <optional>
#include <vector>

#include <QString>

#include "crown_run/PlotProfile.h"

namespace kv {

// What the canopy height messages read of the last computed analysis area.
struct CanopyHeightReport {
    struct Plot {
        QString plotNum;
        bool heightsCalculated = false;
        double canopyBulkDensity = 0;  // lb/ft3
    };
    long countPlotHeightsCalculated = 0;
    double criticalBulkDensity = 0;  // lb/ft3
    std::vector<Plot> plots;
};

class CrownRunCommands {
public:
    virtual ~CrownRunCommands() = default;

    // The run itself, as the tab switch starts it; false when it stopped.
    virtual bool CalculateCrownWeights() = 0;
    // The menu command and the toolbar key, with the command's own steps.
    virtual void CalculateCrownCommand() = 0;
    virtual void ValidateInventory() = 0;
    // None while no computed analysis area exists.
    virtual std::optional<CanopyHeightReport> CanopyHeights() const = 0;
    // The plot chosen on the canopy page drawn there with its values, on the
    // scale the page asks for; nothing while no area has that plot.
    virtual void ShowChosenPlot() = 0;
    // The chosen plot's profile as the page scales it, for the large graph
    // window and the printout; none while no area has that plot.
    virtual std::optional<PlotProfile> ChosenPlotProfile() const = 0;
    // Fire-only mode: the fuel-bed depth the total row's 10-hr load gives
    // (ft), which the surface page's key offers; 0 while there is none.
    virtual double SuggestedFuelbedDepth() const = 0;
};

}  // namespace kv
