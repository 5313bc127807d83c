/*
 * Runs the crown fuel computation of an area. ComputeCrownWeights checks the unit's factors,
 * raises when there are no plots or no species, builds the species facts once, and runs
 * ComputePlot on each plot in order. Each tree is validated and given a basal area and crown base
 * height. It gets weights per tree from the crown equations and the bole and top method, and
 * WriteTreeLoads turns these into standing and cut loads per acre, which AddTreeToPlot adds into
 * the plot. After its trees, a plot gets its canopy profile and stand heights and is added to the
 * area sums. Those sums are then divided by the plot count, and the canopy values and the
 * statistics are finished.
 */
#include "crown/CrownComputation.h"

#include <algorithm>

#include "common/ComputationPrompts.h"
#include "common/Version.h"
#include "common/KavarinError.h"
#include "common/VectorState.h"
#include "crown/AreaStatistics.h"
#include "crown/CanopyProfile.h"
#include "crown/CrownClass.h"
#include "crown/TreeSpeciesFacts.h"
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
    // Weights each height by trees per acre, so heightTrees / trees is the weighted mean height:
    // 40 ft at 10 tpa and 60 ft at 30 tpa give (400 + 1800) / 40 = 55 ft.
    void Add(double height, double tpa) {
        trees += tpa;
        heightTrees += height * tpa;
    }
};

// The arithmetic's own failures (a weight beyond the range of a double, an
// argument no function takes, a table without the row asked for) say which
// tree they came from, as the checks do; the equations' questions and the
// species texts carry their own words.
bool IsArithmeticFailure(int32_t number) {
    return number == err::Overflow || number == err::InvalidArgument || number == err::DivisionByZero ||
           number == err::SubscriptOutOfRange;
}

const Species& EntryOf(const tree& t, const TreeSpeciesFacts& facts) {
    // A tree whose species has no catalogue entry raises here, naming the tree's species code.
    if (!facts.entry) RaiseError(err::SpeciesNotInCatalogue, "Compute: , Invalid Species Code: " + t.SpeciesCode);
    return *facts.entry;
}

void CrownWeightsOf(const EquationTree& t, const TreeSpeciesFacts& facts, const BoundaryUnit& unit,
                    const TreeSpecies& species, ComputationPrompts& prompts, CrownWeights& weights) {
    // For a noTreesSurrogate, or a surrogate without equations (after a notice), the weights stay
    // at the zeros the caller set, and the computation goes on without raising.
    if (facts.noTreesSurrogate) return;
    if (!facts.equations) {
        prompts.Tell(kUnknownSurrogateNotice + facts.surrogate, kApplicationTitle);
        return;
    }
    // The equations get the catalogue, the unit's EastWest and SuperUserMode settings, and the
    // prompts to ask their questions through.
    CrownEquationContext context{species, unit.EastWest, unit.SuperUserMode, prompts};
    RunCrownEquations(*facts.equations, facts.surrogate, t, *facts.entry, context, weights);
}

// Loads per acre of one tree from its weights per tree.
void WriteTreeLoads(tree& t, const Species& entry, const BoundaryUnit& unit, double r,
                    const CrownWeights& cw, const TopWeights& tops, double bole) {
    TreeOutput& out = t.TreeOutput;
    const TreeShares& shares = t.Shares();
    const double cut = shares.CutProportion;
    const double tpa = t.TreesPerAcre;
    const double f = CrownClassAdjustment(t.CrownClass, unit);
    const double canopy[5] = {shares.CanopyNeedlesProportion, shares.Canopy1HourProportion,
                              shares.Canopy10HourProportion, shares.Canopy100HourProportion,
                              shares.Canopy1000HourProportion};
    const double fuelBed[5] = {shares.FuelBedNeedlesProportion, shares.FuelBed1HourProportion,
                               shares.FuelBed10HourProportion, shares.FuelBed100HourProportion,
                               shares.FuelBed1000HourProportion};
    double net[5], surface[5];
    for (int k = 0; k < 5; ++k) {
        const double woody = k == Foliage ? 1 : r;  // foliage is not scaled by wood density
        // Standing net load takes the uncut share and the cut surface load takes the cut share
        // times the fuel bed proportion. With cut 0.25, canopy 1, 100 tpa, 20 lb per tree and f
        // and r of 1, net is 0.75*1*100*20 = 1500 lb/acre, and with a fuel bed share of 0.5 the
        // surface load is 0.25*1*100*20*0.5 = 250.
        net[k] = (1 - cut) * canopy[k] * tpa * cw[k] * f * woody;
        surface[k] = cut * canopy[k] * tpa * cw[k] * f * fuelBed[k] * woody;
    }
    out.WeightNetCrownPerAcreFoliage = net[Foliage];
    out.WeightNetCrownPerAcre1Hour = net[OneHour];
    out.WeightNetCrownPerAcre10Hour = net[TenHour];
    out.WeightNetCrownPerAcre100Hour = net[HundredHour];
    out.WeightNetCrownPerAcre1000Hour = net[ThousandHour];
    // `left` is a copy held by value, so the loads below reach the tree only through SetCut.
    CutTreeLoads left = out.Cut();
    left.WeightCrownSurfacePerAcreFoliage = surface[Foliage];
    left.WeightCrownSurfacePerAcre1Hour = surface[OneHour];
    left.WeightCrownSurfacePerAcre10Hour = surface[TenHour];
    left.WeightCrownSurfacePerAcre100Hour = surface[HundredHour];
    left.WeightCrownSurfacePerAcre1000Hour = surface[ThousandHour];
    // Bole and top loads count only the cut share and are scaled by the density ratio, but not by
    // the crown class factor.
    left.WeightBolePerAcre1000Hour = cut * bole * tpa * r;
    left.WeightTopPerAcre10Hour = cut * tops[0] * tpa * r;
    left.WeightTopPerAcre100Hour = cut * tops[1] * tpa * r;
    left.WeightTopPerAcre1000Hour = cut * tops[2] * tpa * r;
    out.SetCut(left);

    // Loads per foot of live crown, for the canopy profile. A crown of no
    // length (an "NTPA" line of height 0) has none.
    if (!entry.exclude && t.CrownRatio != 0) {
        const double length = t.Height - out.CrownBaseHeight;
        if (length > 0) {
            // Load per foot of crown length: 1500 lb/acre on a 60 ft tree with a 36 ft crown base
            // gives 1500 / 24 = 62.5. The 1-hour load is further scaled by the unit's crowning
            // share.
            out.WeightNetPerAcreFoliageSegment = out.WeightNetCrownPerAcreFoliage / length;
            out.WeightNetPerAcre1HourSegment =
                out.WeightNetCrownPerAcre1Hour * unit.Proportion1hourFuelsCrowningContribution / length;
        }
    }
}

void AddTreeToPlot(const TreeOutput& t, bool excluded, PlotOutput& p) {
    // Excluded trees still add their cut, bole and top loads and their basal area. Only the net
    // crown and per-foot sums skip them.
    const CutTreeLoads& cut = t.Cut();
    if (!excluded) {
        p.WeightNetCrownPerAcreFoliage += t.WeightNetCrownPerAcreFoliage;
        p.WeightNetCrownPerAcre1Hour += t.WeightNetCrownPerAcre1Hour;
        p.WeightNetCrownPerAcre10Hour += t.WeightNetCrownPerAcre10Hour;
        p.WeightNetCrownPerAcre100Hour += t.WeightNetCrownPerAcre100Hour;
        p.WeightNetCrownPerAcre1000Hour += t.WeightNetCrownPerAcre1000Hour;
        p.WeightNetPerAcreFoliageSegment += t.WeightNetPerAcreFoliageSegment;
        p.WeightNetPerAcre1HourSegment += t.WeightNetPerAcre1HourSegment;
    }
    p.WeightCrownSurfacePerAcreFoliage += cut.WeightCrownSurfacePerAcreFoliage;
    p.WeightCrownSurfacePerAcre1Hour += cut.WeightCrownSurfacePerAcre1Hour;
    p.WeightCrownSurfacePerAcre10Hour += cut.WeightCrownSurfacePerAcre10Hour;
    p.WeightCrownSurfacePerAcre100Hour += cut.WeightCrownSurfacePerAcre100Hour;
    p.WeightCrownSurfacePerAcre1000Hour += cut.WeightCrownSurfacePerAcre1000Hour;
    p.WeightBolePerAcre1000Hour += cut.WeightBolePerAcre1000Hour;
    p.WeightTopPerAcre10Hour += cut.WeightTopPerAcre10Hour;
    p.WeightTopPerAcre100Hour += cut.WeightTopPerAcre100Hour;
    p.WeightTopPerAcre1000Hour += cut.WeightTopPerAcre1000Hour;
    p.BasalArea += t.BasalArea;
}

// Plot values are summed here and turned into means by DivideAreaSums after the last plot; the
// canopy sums go through AddPlotCanopyToArea.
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

// Each listed sum becomes a mean per plot. Canopy values are left to FinishAreaCanopy. n is at
// least 1, because a unit without plots raises first.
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

void ComputePlot(BoundaryUnit& unit, bplot& plot, const TreeSpecies& species, SpeciesFactsOfTrees& speciesFacts,
                 ComputationPrompts& prompts, const EquationSets& sets) {
    // A plot without trees raises before any of its trees is computed; earlier plots keep their
    // results.
    if (plot.Trees.Count() < 1) RaiseError(err::PlotWithoutTrees, PlotWithoutTreesText(plot));
    ClearUpperVectorState();  // again after any question the plot before asked
    int tallest = 0;
    HeightSums all, included;
    for (tree& t : plot.Trees) {
        const TreeSpeciesFacts& facts = speciesFacts.Of(t.SpeciesCode);
        ValidateTree(plot, t, facts, prompts);
        TreeOutput& out = t.TreeOutput;
        // A DBH of 10 in gives 100 * 0.005454 = 0.5454 ft2 per tree; at 50 tpa with no cut that is
        // about 27.3 ft2 per acre.
        out.BasalArea = t.DBH * t.DBH * kBasalAreaFactor * t.TreesPerAcre * (1 - t.Shares().CutProportion);
        // The crown starts at height times (1 - crown ratio): a 60 ft tree with ratio 0.4 has its
        // base at 36 ft.
        out.CrownBaseHeight = t.Height - t.Height * t.CrownRatio;
        // The height is truncated to whole feet; the tallest tree sets how many 1-ft layers the
        // profile gets.
        tallest = std::max(tallest, static_cast<int>(t.Height));

        CrownWeights weights{0, 0, 0, 0, 0};
        TopWeights tops{0, 0, 0};
        double bole = 0;
        const Species& entry = EntryOf(t, facts);
        const EquationTree measures = EquationTreeOf(t);
        // Arithmetic failures are raised again with the plot and tree named in front of the
        // description; any other error passes through unchanged.
        try {
            CrownWeightsOf(measures, facts, unit, species, prompts, weights);
            sets.boleAndTops(measures, facts.bole, unit.MinimumTopDIB, unit.FoldTopsIntoBole, weights, prompts,
                             tops, bole);
        } catch (const KavarinError& e) {
            if (!IsArithmeticFailure(e.Number())) throw;
            RaiseError(e.Number(), TreeContext(plot, t) + ", " + e.Description());
        }
        // Checked after the equations, so an equation failure of the same tree is reported first.
        if (facts.densityFailure) RaiseError(err::SpeciesNotInCatalogue, *facts.densityFailure);
        WriteTreeLoads(t, entry, unit, facts.densityRatio, weights, tops, bole);

        AddTreeToPlot(out, entry.exclude, plot.PlotOutput);
        // StandHeight weights every tree, while SpottingStandHeight weights only trees of species
        // that are not excluded.
        if (!entry.exclude) included.Add(t.Height, t.TreesPerAcre);
        all.Add(t.Height, t.TreesPerAcre);
    }
    // Runs after all trees because it reads their per-foot loads and the tallest height.
    BuildCanopyProfile(unit, plot, tallest, unit.BoundaryUnitOutput);
    PlotOutput& p = plot.PlotOutput;
    p.StandHeight = all.trees > 0 ? all.heightTrees / all.trees : 0;
    // With no included trees per acre, SpottingStandHeight keeps the value it had.
    if (included.trees != 0) p.SpottingStandHeight = included.heightTrees / included.trees;
    // Added after the profile so that the plot's canopy values reach the area sums.
    AddPlotToArea(p, unit.BoundaryUnitOutput);
}

}  // namespace

double CrownClassAdjustment(std::string_view crownClass, const BoundaryUnit& unit) {
    const std::optional<CrownClassCode> code = CrownClassOf(crownClass);
    // Text that names no crown class gives the neutral factor 1.0.
    if (!code) return 1.0;
    switch (*code) {
    case CrownClassCode::Dominant: return unit.DominantBiomassAdjust;
    case CrownClassCode::CoDominant: return unit.CoDominantBiomassAdjust;
    case CrownClassCode::Intermediate: return unit.IntermediateBiomassAdjust;
    case CrownClassCode::Suppressed: return unit.SuppressedBiomassAdjust;
    }
    return 1.0;
}

void ComputeCrownWeights(BoundaryUnit& unit, const TreeSpecies& species,
                         ComputationPrompts& prompts, const EquationSets& sets) {
    // The unit's factors are checked before the emptiness checks and before any plot is computed.
    ValidateBoundaryUnitFactors(unit);
    if (unit.Plots.Count() == 0) RaiseError(err::NoPlots, NoPlotsText());
    if (species.Count() == 0) RaiseError(err::EmptySpeciesCatalogue, NoSpeciesText());
    // Species facts are built once and shared by every plot.
    SpeciesFactsOfTrees speciesFacts(species, sets.crown);
    for (bplot& plot : unit.Plots) ComputePlot(unit, plot, species, speciesFacts, prompts, sets);

    BoundaryUnitOutput& area = unit.BoundaryUnitOutput;
    // Only after the last plot do the sums become means; the statistics come last and read the
    // plots' own outputs.
    DivideAreaSums(area, static_cast<double>(unit.Plots.Count()));
    FinishAreaCanopy(area, unit.Plots.Count());
    ComputeStatistics(unit);
}

}  // namespace kv
