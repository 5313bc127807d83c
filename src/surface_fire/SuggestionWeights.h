#pragma once
// The weights with which a fuel model suggestion scores the differences
// between a fuel model and the fuel bed, and the primary fire carrier whose
// models are scored.
namespace kv {

struct SuggestionWeights {
    double small = 0.1;    // the 0 to 3 in dead load
    double oneHour = 0.2;  // the 1-hour load
    double depth = 0.7;    // the fuel-bed depth
    int fireCarrier = 3;   // 1 grass, 2 brush, 3 timber litter, 4 slash

    // The weights summed as the suggestion checks them (depth, 1-hour,
    // small, in extended precision, rounded once to a double).
    double Total() const {
        return static_cast<double>(static_cast<long double>(depth) + oneHour + small);
    }
};

}  // namespace kv
