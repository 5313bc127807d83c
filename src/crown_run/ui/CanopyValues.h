#pragma once
// The computed area's canopy values on the quick results and canopy fire
// pages, the what-if list of canopy base heights, and the spotting defaults
// taken from the stand.
#include <cstdint>

namespace kv {

class BoundaryUnit;
class frmKV2;
struct TreeTableReading;

// Stand height, canopy fuel, bulk density (capped at 0.062 lb/ft3 outside
// Super User Mode, with a message), canopy heights, density used and basal
// area.
void ShowCalculatedCanopyValues(frmKV2& window, const BoundaryUnit& unit);

// The what-if list of canopy base heights with the bulk density of the layer
// from each height to the ceiling, the override heights, the canopy base
// height used and the choice between adjusted and override height.
// `storedOverrideCBH` is the override height saved with the project (0: none).
void FillWhatIfCanopyBaseHeights(frmKV2& window, const BoundaryUnit& unit, int16_t storedOverrideCBH);

// Spotting environment from the stand: the TPA-weighted DBH, the canopy
// ceiling as cover and torching height, and the fire environment's weather.
void ShowSpottingDefaults(frmKV2& window, const BoundaryUnit& unit, double dbhSum, double tpaSum);

// Bulk density (lb/ft3) of `load` lb/ac spread from `bottom` to `top` ft, to 4
// decimals; a band of no thickness counts as 1 ft and moves `top` up by one.
// 0 for a negative input; raises Overflow for a band beyond the integer range.
double LayerBulkDensity(double load, int16_t bottom, int16_t& top);

}  // namespace kv
