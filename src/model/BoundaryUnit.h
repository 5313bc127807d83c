#pragma once
// The analysis area: one stand described by a tree-list inventory, the
// assumptions that steer the crown fuel computation, its plots and results.
#include <cstdint>
#include <string>

#include "model/BoundaryUnitOutput.h"
#include "model/Plots.h"

namespace kv {

class ComputationPrompts;
class TreeSpecies;

class BoundaryUnit {
public:
    int16_t MinimumTopDIB = 0;  // inches, 3-6; 0 or less means 4 with tops folded into boles
    kv::BoundaryUnitOutput BoundaryUnitOutput;
    int16_t EastWest = 0;       // 0 "Intermountain", 1 "Northwest Pacific Coast"
    double Proportion1hourFuelsCrowningContribution = 0.5;
    // Stored and returned unchanged; nothing reads them.
    int16_t UnitsOfMeasureArea = 0;
    int16_t UnitsOfMeasureFuelLoad = 0;
    int16_t UnitsOfMeasureBasalArea = 0;
    int16_t UnitsOfMeasureLength = 0;
    int16_t UnitsOfmeasureWeight = 0;
    int16_t UnitsOfMeasureBulkDensity = 0;
    double RunningAverageMeanWindow = 3;     // layers, for the canopy heights
    double RunningAveragemeanwindowCBD = 0;  // layers, for the bulk density
    double CriticalBulkDensity = 0.00069;    // lb/ft3
    double SuppressedBiomassAdjust = 0.4;
    double IntermediateBiomassAdjust = 0.6;
    double CoDominantBiomassAdjust = 0.8;
    double DominantBiomassAdjust = 1.0;
    std::string Name;
    kv::Plots Plots;

    // Set by the factor check when MinimumTopDIB was 0 or less (and became 4):
    // the tops of cut trees are then added to their boles.
    bool FoldTopsIntoBole = false;
    // Shows the diagnostic notices of some equation sets.
    bool SuperUserMode = false;

    // Runs the checks only: -1 when every check passed. Raises on the first
    // failing check. (Defined with the computation, in the crown library.)
    int16_t Validate(const TreeSpecies& species, ComputationPrompts& prompts);
    // Runs the whole crown fuel computation. (Defined in the crown library.)
    void Compute(const TreeSpecies& species, ComputationPrompts& prompts);

    // The program's version: major.minor.revision.
    static std::string Revision();
};

}  // namespace kv
