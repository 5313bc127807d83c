#pragma once
// The surface fuels page's load table as the crown run fills it: the row of
// fuel that the crowns, boles and tops leave on the ground, and the fuel-bed
// depths and totals derived from it and the dead and down row.
// (The page's own view takes these over once it has its typed calls.)
namespace kv {

class frmKV2;
struct CrownSurfaceRow;

// The crown row (t/ac); the depth box gets "0" until
// ComputeFuelbedDepthAndTotals works it out.
void FillCrownSurfaceRow(frmKV2& window, const CrownSurfaceRow& row);

// Fuel-bed depth of the crown row and of the total row from their 10-hr loads,
// slope, activity and predominant species; adds the rows up. In fire-only mode
// the total row keeps the depth typed with the dead and down fuel and
// `suggestedDepth` gets the computed one. Without a predominant species
// nothing is written.
void ComputeFuelbedDepthAndTotals(frmKV2& window, double& suggestedDepth);

}  // namespace kv
