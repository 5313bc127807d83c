#pragma once
// The surface fuels page's load table: the row of fuel that the crowns, boles
// and tops of the last crown calculation leave on the ground, and the
// fuel-bed depths and totals derived from it and the dead and down row.
namespace kv {

class BoundaryUnitOutput;
class frmKV2;

// Fills the crown row (t/ac) from the area's results; the depth box gets "0"
// until ComputeFuelbedDepthAndTotals works it out.
void FillCrownSurfaceRow(frmKV2& window, const BoundaryUnitOutput& area);

// Fuel-bed depth of the crown row and of the total row from their 10-hr loads,
// slope, activity and predominant species; adds the rows up. In fire-only mode
// the total row keeps the depth typed with the dead and down fuel and
// `suggestedDepth` gets the computed one. Without a predominant species
// nothing is written.
void ComputeFuelbedDepthAndTotals(frmKV2& window, double& suggestedDepth);

// f x sqrt(L10 / ((1 + (slope / 100)^2) x 11.64 x d2 x a x 0.48)); nothing
// when the divisor is 0 or the load negative.
struct DepthConstants {
    double activity = 0.728;  // f
    double d2 = 0;
    double a = 0;
};
DepthConstants DepthConstantsFor(int activityIndex, int speciesIndex);
bool FuelbedDepth(const DepthConstants& c, double slopePercent, double load10Hour, double& depth);

}  // namespace kv
