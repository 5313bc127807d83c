#pragma once
// The fuel-bed depths and totals of the surface fuels table, from the 10-hr
// depth assumptions and the slope of the analysis area (read here until the
// crown factors page offers them typed).
namespace kv {

class frmKV2;

// In fire-only mode `suggestedDepth` gets the computed total depth.
void ComputeFuelbedDepthAndTotals(frmKV2& window, double& suggestedDepth);

}  // namespace kv
