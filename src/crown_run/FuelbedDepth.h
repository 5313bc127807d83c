#pragma once
// The fuel-bed depth of a row of the surface-load table from its 10-hr load,
// the slope and the two 10-hr depth assumptions (activity and predominant
// species).
namespace kv {

struct DepthConstants {
    double activity = 0.728;  // f
    double d2 = 0;
    double a = 0;
};
// By the index of the chosen activity and predominant species; none chosen
// (-1) gives the composite activity and no species (no depth).
DepthConstants DepthConstantsFor(int activityIndex, int speciesIndex);

// f x sqrt(L10 / ((1 + (slope / 100)^2) x 11.64 x d2 x a x 0.48)) ft; false
// (nothing written) when the divisor is 0 or the load negative.
bool FuelbedDepth(const DepthConstants& c, double slopePercent, double load10Hour, double& depth);

}  // namespace kv
