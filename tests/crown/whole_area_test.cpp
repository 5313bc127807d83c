/*
 * Puts one plot per catalogue species into one unit and gives it seven trees spanning 0.5 to 99 in
 * DBH. Heights, shares and crown diameters vary with the tree index, and half of the trees are
 * partly cut. After one Compute it checks tree, plot and unit results for finite values. It also
 * checks that the unit has some foliage load, that some plot computed canopy heights, and that no
 * DBH prompt was raised.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "crown/TestArea.h"
#include "model/TreeSpecies.h"

namespace kv {
namespace {

using testing::AddTree;
using testing::ScriptedPrompts;

// Every species of the catalogue across the sizes the tree list allows: the
// equation sets and the driver together must give finite results, and the
// clamped tree results are never negative.
TEST(WholeArea, EverySpeciesAndSizeGivesFiniteResults) {
    TreeSpecies species;
    ScriptedPrompts prompts;
    BoundaryUnit unit;
    unit.RunningAveragemeanwindowCBD = 13;
    const double diameters[] = {0.5, 1, 3, 9, 20, 45, 99};
    const int16_t heights[] = {1, 4, 15, 60, 150, 200};
    int plotNumber = 0;
    for (const Species& s : species) {
        bplot& plot = unit.Plots.Add(std::to_string(++plotNumber));
        // Seven diameters cycle through six heights, so the seventh tree (99 in) takes height 1,
        // pairing the largest DBH with the shortest tree.
        for (std::size_t i = 0; i < std::size(diameters); ++i) {
            tree& t = AddTree(plot, s.SpeciesCode, heights[i % std::size(heights)], 0.1 + 0.1 * (i % 9),
                              10 + i, diameters[i]);
            // This gives crown diameters of 1, 4, 7 and so on up to 19.
            t.CrownDia = 1 + 3 * static_cast<double>(i);
            // Odd-indexed trees are half cut and even-indexed trees uncut, so both paths run for
            // every species.
            t.EditShares().CutProportion = i % 2 ? 0.5 : 0;
            t.EditShares().FuelBed1HourProportion = t.EditShares().FuelBed10HourProportion = t.EditShares().FuelBed100HourProportion =
                t.EditShares().FuelBed1000HourProportion = 0.5;
            t.EditShares().BolesLeftProportion = 0.5;
            t.EditShares().RottenProportion = 0.2;
        }
    }
    unit.Compute(species, prompts);

    // Returns false at the first value that is infinite or NaN.
    auto finite = [](std::initializer_list<double> values) {
        for (double v : values)
            if (!std::isfinite(v)) return false;
        return true;
    };
    for (const bplot& plot : unit.Plots) {
        for (const tree& t : plot.Trees) {
            const TreeOutput& o = t.TreeOutput;
            EXPECT_TRUE(finite({o.WeightNetCrownPerAcreFoliage, o.WeightNetCrownPerAcre1Hour,
                                o.WeightNetCrownPerAcre10Hour, o.WeightNetCrownPerAcre100Hour,
                                o.WeightNetCrownPerAcre1000Hour, o.Cut().WeightCrownSurfacePerAcre1Hour,
                                o.Cut().WeightBolePerAcre1000Hour, o.Cut().WeightTopPerAcre10Hour,
                                o.Cut().WeightTopPerAcre100Hour, o.Cut().WeightTopPerAcre1000Hour,
                                o.WeightNetPerAcreFoliageSegment, o.WeightNetPerAcre1HourSegment}))
                << t.SpeciesCode << " DBH " << t.DBH;
        }
        const PlotOutput& p = plot.PlotOutput;
        EXPECT_TRUE(finite({p.CanopyBulkDensity, p.CanopyBaseHeight, p.StandHeight,
                            p.WeightNetCrownPerAcre1Hour, p.WeightBolePerAcre1000Hour}))
            << plot.PlotNum;
    }
    const BoundaryUnitOutput& a = unit.BoundaryUnitOutput;
    EXPECT_TRUE(finite({a.CanopyBulkDensity, a.CanopyBaseHeight, a.CanopyCeilingHeight,
                        a.Statistics.PercentError.TotalWeightNetCrown,
                        a.Statistics.StandDeviation.CanopyBaseHeight}));
    EXPECT_GT(a.WeightNetCrownPerAcreFoliage, 0);
    EXPECT_GT(a.CountPlotHeightsCalculated, 0);
    // A prompt would appear only for a DBH outside 0.5 to 99.
    EXPECT_EQ(prompts.asked.size(), 0u);  // every DBH within 0.5 to 99
}

}  // namespace
}  // namespace kv
