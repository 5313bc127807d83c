#include "crown/CrownComputation.h"

#include <algorithm>

#include "common/ComputationPrompts.h"
#include "common/Version.h"
#include "common/KavarinError.h"
#include "common/TextCase.h"
#include "crown/AreaStatistics.h"
#include "crown/CanopyProfile.h"
#include "crown/DensityRatio.h"
#include "crown/Validation.h"
#include "crown/equations/CrownEquations.h"
#include "model/BoundaryUnit.h"
#include "model/TreeSpecies.h"

namespace kv {

namespace {

constexpr double kBasalAreaFactor = 0.005454;  // ft2 per square inch of DBH

// Per-plot sums of trees per acre and of height x trees per acre.
struct HeightSums {
    double trees = 0;
    double heightTrees = 0;
    void Add(double height, double tpa) {
        trees += tpa;
        heightTrees += height * tpa;
    }
};

const Species& EntryOf(const tree& t, const TreeSpecies& species) {
    const Species* entry = species.Item(Trim(t.SpeciesCode));
    if (!entry) RaiseError(err::SpeciesNotInCatalogue, "Compute: , Invalid Species Code: " + t.SpeciesCode);
    return *entry;
}

void CrownWeightsOf(const tree& t, const Species& entry, const BoundaryUnit& unit,
                    const TreeSpecies& species, ComputationPrompts& prompts,
                    const EquationSets& sets, CrownWeights& weights) {
    const std::string surrogate = Trim(entry.Surrogate);
    if (surrogate == "NTPA") return;
    CrownEquationContext context{species, unit.EastWest, unit.SuperUserMode, prompts};
    if (!sets.crown(surrogate, t, entry, context, weights))
        prompts.Tell(kUnknownSurrogateNotice + surrogate, kApplicationTitle);
}

// Loads per acre of one tree from its weights per tree.
void WriteTreeLoads(tree& t, const Species& entry, const BoundaryUnit& unit, double r,
                    const CrownWeights& cw, const TopWeights& tops, double bole) {
    TreeOutput& out = t.TreeOutput;
    const double cut = t.CutProportion;
    const double tpa = t.TreesPerAcre;
    const double f = CrownClassAdjustment(t.CrownClass, unit);
    const double canopy[5] = {t.CanopyNeedlesProportion, t.Canopy1HourProportion,
                              t.Canopy10HourProportion, t.Canopy100HourProportion,
                              t.Canopy1000HourProportion};
    const double fuelBed[5] = {t.FuelBedNeedlesProportion, t.FuelBed1HourProportion,
                               t.FuelBed10HourProportion, t.FuelBed100HourProportion,
                               t.FuelBed1000HourProportion};
    double net[5], surface[5];
    for (int k = 0; k < 5; ++k) {
        const double woody = k == Foliage ? 1 : r;  // foliage is not scaled by wood density
        net[k] = (1 - cut) * canopy[k] * tpa * cw[k] * f * woody;
        surface[k] = cut * canopy[k] * tpa * cw[k] * f * fuelBed[k] * woody;
    }
    out.WeightNetCrownPerAcreFoliage = net[Foliage];
    out.WeightNetCrownPerAcre1Hour = net[OneHour];
    out.WeightNetCrownPerAcre10Hour = net[TenHour];
    out.WeightNetCrownPerAcre100Hour = net[HundredHour];
    out.WeightNetCrownPerAcre1000Hour = net[ThousandHour];
    out.WeightCrownSurfacePerAcreFoliage = surface[Foliage];
    out.WeightCrownSurfacePerAcre1Hour = surface[OneHour];
    out.WeightCrownSurfacePerAcre10Hour = surface[TenHour];
    out.WeightCrownSurfacePerAcre100Hour = surface[HundredHour];
    out.WeightCrownSurfacePerAcre1000Hour = surface[ThousandHour];

    out.WeightBolePerAcre1000Hour = cut * bole * tpa * r;
    out.WeightTopPerAcre10Hour = cut * tops[0] * tpa * r;
    out.WeightTopPerAcre100Hour = cut * tops[1] * tpa * r;
    out.WeightTopPerAcre1000Hour = cut * tops[2] * tpa * r;

    // Loads per foot of live crown, for the canopy profile. A crown of no
    // length (an "NTPA" line of height 0) has none.
    if (!entry.exclude && t.CrownRatio != 0) {
        const double length = t.Height - out.CrownBaseHeight;
        if (length > 0) {
            out.WeightNetPerAcreFoliageSegment = out.WeightNetCrownPerAcreFoliage / length;
            out.WeightNetPerAcre1HourSegment =
                out.WeightNetCrownPerAcre1Hour * unit.Proportion1hourFuelsCrowningContribution / length;
        }
    }
}

void AddTreeToPlot(const TreeOutput& t, bool excluded, PlotOutput& p) {
    if (!excluded) {
        p.WeightNetCrownPerAcreFoliage += t.WeightNetCrownPerAcreFoliage;
        p.WeightNetCrownPerAcre1Hour += t.WeightNetCrownPerAcre1Hour;
        p.WeightNetCrownPerAcre10Hour += t.WeightNetCrownPerAcre10Hour;
        p.WeightNetCrownPerAcre100Hour += t.WeightNetCrownPerAcre100Hour;
        p.WeightNetCrownPerAcre1000Hour += t.WeightNetCrownPerAcre1000Hour;
        p.WeightNetPerAcreFoliageSegment += t.WeightNetPerAcreFoliageSegment;
        p.WeightNetPerAcre1HourSegment += t.WeightNetPerAcre1HourSegment;
    }
    p.WeightCrownSurfacePerAcreFoliage += t.WeightCrownSurfacePerAcreFoliage;
    p.WeightCrownSurfacePerAcre1Hour += t.WeightCrownSurfacePerAcre1Hour;
    p.WeightCrownSurfacePerAcre10Hour += t.WeightCrownSurfacePerAcre10Hour;
    p.WeightCrownSurfacePerAcre100Hour += t.WeightCrownSurfacePerAcre100Hour;
    p.WeightCrownSurfacePerAcre1000Hour += t.WeightCrownSurfacePerAcre1000Hour;
    p.WeightBolePerAcre1000Hour += t.WeightBolePerAcre1000Hour;
    p.WeightTopPerAcre10Hour += t.WeightTopPerAcre10Hour;
    p.WeightTopPerAcre100Hour += t.WeightTopPerAcre100Hour;
    p.WeightTopPerAcre1000Hour += t.WeightTopPerAcre1000Hour;
    p.BasalArea += t.BasalArea;
}

void AddPlotToArea(const PlotOutput& p, BoundaryUnitOutput& a) {
    a.WeightNetCrownPerAcreFoliage += p.WeightNetCrownPerAcreFoliage;
    a.WeightNetCrownPerAcre1Hour += p.WeightNetCrownPerAcre1Hour;
    a.WeightNetCrownPerAcre10Hour += p.WeightNetCrownPerAcre10Hour;
    a.WeightNetCrownPerAcre100Hour += p.WeightNetCrownPerAcre100Hour;
    a.WeightNetCrownPerAcre1000Hour += p.WeightNetCrownPerAcre1000Hour;
    a.WeightCrownSurfacePerAcreFoliage += p.WeightCrownSurfacePerAcreFoliage;
    a.WeightCrownSurfacePerAcre1Hour += p.WeightCrownSurfacePerAcre1Hour;
    a.WeightCrownSurfacePerAcre10Hour += p.WeightCrownSurfacePerAcre10Hour;
    a.WeightCrownSurfacePerAcre100Hour += p.WeightCrownSurfacePerAcre100Hour;
    a.WeightCrownSurfacePerAcre1000Hour += p.WeightCrownSurfacePerAcre1000Hour;
    a.WeightBolePerAcre1000Hour += p.WeightBolePerAcre1000Hour;
    a.WeightTopPerAcre10Hour += p.WeightTopPerAcre10Hour;
    a.WeightTopPerAcre100Hour += p.WeightTopPerAcre100Hour;
    a.WeightTopPerAcre1000Hour += p.WeightTopPerAcre1000Hour;
    a.BasalArea += p.BasalArea;
    a.StandHeight += p.StandHeight;
    a.SpottingStandHeight += p.SpottingStandHeight;
    AddPlotCanopyToArea(p, a);
}

void DivideAreaSums(BoundaryUnitOutput& a, double n) {
    for (double* v : {&a.BasalArea, &a.WeightNetCrownPerAcre1000Hour, &a.WeightNetCrownPerAcre100Hour,
                      &a.WeightNetCrownPerAcre10Hour, &a.WeightNetCrownPerAcre1Hour,
                      &a.WeightNetCrownPerAcreFoliage, &a.WeightCrownSurfacePerAcre1000Hour,
                      &a.WeightCrownSurfacePerAcre100Hour, &a.WeightCrownSurfacePerAcre10Hour,
                      &a.WeightCrownSurfacePerAcre1Hour, &a.WeightCrownSurfacePerAcreFoliage,
                      &a.WeightBolePerAcre1000Hour, &a.WeightTopPerAcre10Hour,
                      &a.WeightTopPerAcre100Hour, &a.WeightTopPerAcre1000Hour, &a.StandHeight,
                      &a.SpottingStandHeight})
        *v /= n;
}

void ComputePlot(BoundaryUnit& unit, bplot& plot, const TreeSpecies& species,
                 ComputationPrompts& prompts, const EquationSets& sets) {
    if (plot.Trees.Count() < 1) RaiseError(err::PlotWithoutTrees, PlotWithoutTreesText(plot));
    int tallest = 0;
    HeightSums all, included;
    for (tree& t : plot.Trees) {
        ValidateTree(plot, t, species, prompts);
        TreeOutput& out = t.TreeOutput;
        out.BasalArea = t.DBH * t.DBH * kBasalAreaFactor * t.TreesPerAcre * (1 - t.CutProportion);
        out.CrownBaseHeight = t.Height - t.Height * t.CrownRatio;
        tallest = std::max(tallest, static_cast<int>(t.Height));

        CrownWeights weights{0, 0, 0, 0, 0};
        TopWeights tops{0, 0, 0};
        double bole = 0;
        const Species& entry = EntryOf(t, species);
        CrownWeightsOf(t, entry, unit, species, prompts, sets, weights);
        sets.boleAndTops(t, tops, bole, species, unit.MinimumTopDIB, unit.FoldTopsIntoBole,
                                 weights, prompts);
        const double r = DensityRatio(t.SpeciesCode, entry, species);
        WriteTreeLoads(t, entry, unit, r, weights, tops, bole);

        AddTreeToPlot(out, entry.exclude, plot.PlotOutput);
        if (!entry.exclude) included.Add(t.Height, t.TreesPerAcre);
        all.Add(t.Height, t.TreesPerAcre);
    }
    BuildCanopyProfile(unit, plot, tallest, unit.BoundaryUnitOutput);
    PlotOutput& p = plot.PlotOutput;
    p.StandHeight = all.trees > 0 ? all.heightTrees / all.trees : 0;
    if (included.trees != 0) p.SpottingStandHeight = included.heightTrees / included.trees;
    AddPlotToArea(p, unit.BoundaryUnitOutput);
}

}  // namespace

double CrownClassAdjustment(const std::string& crownClass, const BoundaryUnit& unit) {
    const std::string code = UpperCase(Trim(crownClass));
    if (code == "D") return unit.DominantBiomassAdjust;
    if (code == "CD") return unit.CoDominantBiomassAdjust;
    if (code == "I") return unit.IntermediateBiomassAdjust;
    if (code == "S") return unit.SuppressedBiomassAdjust;
    return 1.0;
}

void ComputeCrownWeights(BoundaryUnit& unit, const TreeSpecies& species,
                         ComputationPrompts& prompts, const EquationSets& sets) {
    ValidateBoundaryUnitFactors(unit);
    if (unit.Plots.Count() == 0) RaiseError(err::NoPlots, NoPlotsText());
    if (species.Count() == 0) RaiseError(err::EmptySpeciesCatalogue, NoSpeciesText());
    for (bplot& plot : unit.Plots) ComputePlot(unit, plot, species, prompts, sets);

    BoundaryUnitOutput& area = unit.BoundaryUnitOutput;
    DivideAreaSums(area, static_cast<double>(unit.Plots.Count()));
    FinishAreaCanopy(area, unit.Plots.Count());
    ComputeStatistics(unit);
}

}  // namespace kv
