/*
 * Scores how far a fuel model lies from a surface fuel bed as weighted percent differences of
 * depth, 1-hr load and small dead load, and gives no score to a model outside the primary fire
 * carrier.
 */
#include "surface_fire/FuelModelSuggestion.h"

#include <cmath>

namespace kv {

double WeightTotal(const SuggestionWeights& w) {
    const long double sum = static_cast<long double>(w.depth) + w.oneHour + w.small;
    return static_cast<double>(sum);
}

bool WeightsAddUpToOne(const SuggestionWeights& w) { return WeightTotal(w) == 1.0; }

std::optional<double> SuggestionScore(const SurfaceFuelBed& p, const SurfaceFuelBed& m, int category,
                                      int primaryCarrier, const SuggestionWeights& w) {
    if (category != primaryCarrier) return std::nullopt;
    auto positive = [](double value) { return value > 0 ? value : 0.01; };
    const double depth = std::fabs(positive(p.depth) - m.depth) * 100 / positive(p.depth) * w.depth;
    double small = w.small * std::fabs(positive(p.small) - m.small) * 100 / positive(p.small);
    // Example: a profile and a model that both have a small load of 5 give a term of 0, which is
    // raised to 1.
    if (p.small > 0 && small < 1) small = 1;
    const double oneHour = std::fabs(positive(p.oneHour) - m.oneHour) * 100 / positive(p.oneHour) * w.oneHour;
    return small + depth + oneHour;
}

}  // namespace kv
