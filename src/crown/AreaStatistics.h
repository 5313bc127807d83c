#pragma once
// Mean, sample standard deviation, standard error and percent error over the
// plots of an analysis area.
#include <vector>

namespace kv {

class BoundaryUnit;

// Sample standard deviation (divisor count - 1); 0 for fewer than two values.
// Values that are not numbers are skipped.
double ComputeStandardDeviation(const std::vector<double>& values);

// Fills the area's Statistics from its finished plot values.
void ComputeStatistics(BoundaryUnit& unit);

}  // namespace kv
