#pragma once
// Scoring a fuel model against a surface fuel profile: the weighted percent
// differences of the fuel-bed depth, the 0 to 3 in dead load and the 1-hr
// load. The lower the score, the closer the model.
#include <optional>

namespace kv {

struct SuggestionWeights {
    double small = 0.1;    // the 0 to 3 in dead load (1-, 10- and 100-hr)
    double oneHour = 0.2;  // the 1-hr load
    double depth = 0.7;    // the fuel-bed depth
};

// The sum of the weights, formed in extended precision and rounded to a
// double, is exactly 1.
bool WeightsAddUpToOne(const SuggestionWeights& weights);
double WeightTotal(const SuggestionWeights& weights);

// Fuel-bed depth (ft), 1-hr and 0 to 3 in dead load (t/ac).
struct SurfaceFuelBed {
    double depth = 0;
    double oneHour = 0;
    double small = 0;
};

// The score of a model of `category` against the profile; none when the
// category is not the primary fire carrier chosen (the model is set aside).
// A profile value of 0 or less counts as 0.01; with a positive small load the
// small-load term is at least 1.
std::optional<double> SuggestionScore(const SurfaceFuelBed& profile, const SurfaceFuelBed& model, int category,
                                      int primaryCarrier, const SuggestionWeights& weights);

}  // namespace kv
