/*
 * Builds the data for one plot's canopy profile chart from the computed area. One pass over all
 * plots finds the largest bulk density and layer count. The chosen plot's running means then fill
 * the bars.
 */
#include "crown_run/PlotProfile.h"

#include <algorithm>

#include "common/Format.h"
#include "common/Numbers.h"
#include "model/BoundaryUnit.h"

namespace kv {

PlotProfile PlotProfileOf(const BoundaryUnit& unit, const bplot& plot, double criticalDensity, bool useMaximum) {
    double maxBulkDensity = 0;
    std::size_t maxSegments = 0;
    // Both maxima are taken even when useMaximum is false. They start at 0, so an area without
    // plots scales to 0.
    for (const bplot& p : unit.Plots) {
        maxBulkDensity = std::max(maxBulkDensity, p.PlotOutput.CanopyBulkDensity);
        maxSegments = std::max(maxSegments, p.PlotOutput.Segments.Count());
    }
    const PlotOutput& o = plot.PlotOutput;
    const std::size_t segments = o.Segments.Count();

    PlotProfile p;
    p.plotNum = plot.PlotNum;
    // The windows as the factor lists show them.
    p.header = "Canopy Mean Window for CBH/CCH is " + PlainNumberText(unit.RunningAverageMeanWindow) +
               " feet and for CBD is " + PlainNumberText(unit.RunningAveragemeanwindowCBD) + " feet";
    const double b = useMaximum ? maxBulkDensity : o.CanopyBulkDensity;
    // For example, b = 0.12345 shows as 0.1235, giving a step of 0.0247 and an axis up to 0.1482.
    p.scaleStep = RoundHalfAway(b, 4) / 5;  // b as shown with "####0.0000"
    p.criticalDensity = criticalDensity;
    p.plotDensity = o.CanopyBulkDensity;
    // The area scale adds one empty position above the tallest plot; the plot scale ends at its
    // own top layer.
    p.positions = useMaximum ? maxSegments + 1 : segments;
    for (std::size_t i = 1; i <= p.positions; ++i) {
        if (i > segments) {
            // Positions past this plot's layers get zero bars, so every plot charted on the area
            // scale spans the same X range.
            p.bars.emplace_back(static_cast<double>(i), 0.0);
        } else {
            // Segments are indexed from 1 here, matching i.
            const Segment& s = o.Segments.Item(i);
            p.bars.emplace_back(s.SegmentNumber, s.RunningMean);
        }
    }
    return p;
}

}  // namespace kv
