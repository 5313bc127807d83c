#pragma once
// The five charts of the quick results tab: standard deviation, percent error
// and standard error of the area's statistics, and the composition of the
// canopy and surface loads.
namespace kv {

class BoundaryUnit;
class frmKV2;

void ShowAreaStatisticsCharts(frmKV2& window, const BoundaryUnit& unit);

}  // namespace kv
