/*
 * Computes the area's statistics from the plots' finished outputs. ComputeStatistics gathers each
 * plot's values into one Sample per statistic, gets a sample standard deviation from
 * ComputeStandardDeviation, divides it by the square root of the sample size for the standard
 * error, and then fills in means and percent errors. Load means are turned into tons, while
 * deviations and standard errors stay in pounds. Percent errors compare values in the same units.
 * Canopy base height is taken only from plots whose canopy heights were computed.
 */
#include "crown/AreaStatistics.h"

#include <cmath>

#include "model/BoundaryUnit.h"

namespace kv {

namespace {

// Load means are turned from pounds to tons with this factor; deviations and standard errors keep
// pounds.
constexpr double kTonsPerPound = 0.0005;
// Raised into every percent error that is computed, so that a computed 0 can
// be told from one that was not computed.
constexpr double kComputedMark = 0.0001;

// The per-plot values behind one statistic, with their sum.
struct Sample {
    std::vector<double> values;
    double sum = 0;
    void Add(double v) {
        values.push_back(v);
        sum += v;
    }
};

// Standard error as a percent of the mean sum/count, plus the mark: a standard error of 10 with a
// sum of 400 over 4 plots gives a mean of 100 and a result of 10.0001. A sum of 0 or below gives
// exactly 0, without the mark.
double PercentErrorOf(double standardError, double sum, double count) {
    return sum > 0 ? standardError / (sum / count) * 100 + kComputedMark : 0;
}

}  // namespace

// Two passes over the finite values: the first gets the mean, the second sums the squared
// deviations. For {1, 3, NaN}, used is 2, the mean is 2, squares is 2, and the result is
// sqrt(2/1), about 1.414.
double ComputeStandardDeviation(const std::vector<double>& values) {
    double sum = 0;
    std::size_t used = 0;
    for (double v : values)
        if (std::isfinite(v)) {
            sum += v;
            ++used;
        }
    if (used < 2) return 0;
    const double mean = sum / static_cast<double>(used);
    double squares = 0;
    for (double v : values)
        if (std::isfinite(v)) squares += (v - mean) * (v - mean);
    return std::sqrt(squares / static_cast<double>(used - 1));
}

void ComputeStatistics(BoundaryUnit& unit) {
    Statistics& stats = unit.BoundaryUnitOutput.Statistics;
    // Only these three records are reset, so an area with fewer than two plots reports zeros for
    // them; Mean fields are written further down.
    stats.StandError = StatisticsRecord{};
    stats.PercentError = StatisticsRecord{};
    stats.StandDeviation = StatisticsRecord{};

    const std::size_t plotCount = unit.Plots.Count();
    if (plotCount < 2) return;
    const double n = static_cast<double>(plotCount);
    const double s = std::sqrt(n);

    // Every plot adds one value to each sample except baseHeight, which holds only plots with
    // computed canopy heights.
    Sample baseHeight, foliage, oneHour, tenHour, hundredHour, thousandHour, total, bulkDensity;
    for (const bplot& plot : unit.Plots) {
        const PlotOutput& p = plot.PlotOutput;
        if (p.CanopyHeightsCalculated) baseHeight.Add(p.CanopyBaseHeight);
        thousandHour.Add(p.WeightNetCrownPerAcre1000Hour);
        hundredHour.Add(p.WeightNetCrownPerAcre100Hour);
        tenHour.Add(p.WeightNetCrownPerAcre10Hour);
        oneHour.Add(p.WeightNetCrownPerAcre1Hour);
        foliage.Add(p.WeightNetCrownPerAcreFoliage);
        // The per-plot total is summed before the deviation is taken, so its deviation is that of
        // the plot totals, not a combination of the class deviations.
        total.Add(p.WeightNetCrownPerAcre1Hour + p.WeightNetCrownPerAcreFoliage +
                  p.WeightNetCrownPerAcre10Hour + p.WeightNetCrownPerAcre100Hour +
                  p.WeightNetCrownPerAcre1000Hour);
        bulkDensity.Add(p.CanopyBulkDensity);
    }

    // Canopy base height is a sample of the plots that have one, as the area
    // value is: mean, standard error and percent error over those plots.
    const double k = static_cast<double>(baseHeight.values.size());
    // With a single plot having heights, the deviation is 0, so the standard error is 0 too; the
    // mean is still that plot's height.
    stats.StandDeviation.CanopyBaseHeight = ComputeStandardDeviation(baseHeight.values);
    if (k > 0) {
        stats.StandError.CanopyBaseHeight = stats.StandDeviation.CanopyBaseHeight / std::sqrt(k);
        stats.Mean.CanopyBaseHeight = baseHeight.sum / k;
    }

    // Ties a sample to a StatisticsRecord field through a member pointer, so the five load classes
    // share each loop below.
    struct Member {
        Sample& sample;
        double StatisticsRecord::*field;
    };
    const Member loads[] = {
        {thousandHour, &StatisticsRecord::WeightNetCrownPerAcre1000Hour},
        {hundredHour, &StatisticsRecord::WeightNetCrownPerAcre100Hour},
        {tenHour, &StatisticsRecord::WeightNetCrownPerAcre10Hour},
        {oneHour, &StatisticsRecord::WeightNetCrownPerAcre1Hour},
        {foliage, &StatisticsRecord::WeightNetCrownPerAcreFoliage},
    };
    for (const Member& m : loads) stats.StandDeviation.*m.field = ComputeStandardDeviation(m.sample.values);
    stats.StandDeviation.TotalWeightNetCrown = ComputeStandardDeviation(total.values);
    stats.StandDeviation.CanopyBulkDensity = ComputeStandardDeviation(bulkDensity.values);

    // Standard error is the deviation over sqrt(n): a deviation of 40 over 4 plots gives 20.
    for (const Member& m : loads) stats.StandError.*m.field = stats.StandDeviation.*m.field / s;
    stats.StandError.TotalWeightNetCrown = stats.StandDeviation.TotalWeightNetCrown / s;
    stats.StandError.CanopyBulkDensity = stats.StandDeviation.CanopyBulkDensity / s;

    double totalMean = 0;
    for (const Member& m : loads) {
        // Means are in tons: a sum of 8000 lb over 4 plots is 2000 lb, which is 1 ton. The total
        // mean is the sum of the five class means, so it is in tons as well.
        stats.Mean.*m.field = m.sample.sum * kTonsPerPound / n;
        totalMean += stats.Mean.*m.field;
    }
    // Bulk density is averaged over all n plots without any conversion.
    stats.Mean.CanopyBulkDensity = bulkDensity.sum / n;
    stats.Mean.TotalWeightNetCrown = totalMean;

    for (const Member& m : loads)
        stats.PercentError.*m.field = PercentErrorOf(stats.StandError.*m.field, m.sample.sum, n);
    stats.PercentError.CanopyBaseHeight =
        k > 0 ? PercentErrorOf(stats.StandError.CanopyBaseHeight, baseHeight.sum, k) : 0;
    stats.PercentError.CanopyBulkDensity =
        PercentErrorOf(stats.StandError.CanopyBulkDensity, bulkDensity.sum, n);
    // The total's standard error is in pounds, so it is turned into tons before it is divided by
    // the ton mean. The guard is on the pound sum, so a sum of 0 or below gives 0.
    stats.PercentError.TotalWeightNetCrown =
        total.sum > 0 ? stats.StandError.TotalWeightNetCrown * kTonsPerPound /
                                stats.Mean.TotalWeightNetCrown * 100 + kComputedMark
                      : 0;
}

}  // namespace kv
