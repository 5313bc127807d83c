#pragma once
// Area statistics: how the plot results spread around their mean. Mean holds
// loads in tons per acre, StandDeviation and StandError in lb/acre,
// PercentError in percent; bulk density in lb/ft3 and base height in ft.

namespace kv {

struct StatisticsRecord {
    double TotalWeightNetCrown = 0;
    double CanopyBulkDensity = 0;
    double CanopyBaseHeight = 0;
    double WeightNetCrownPerAcreFoliage = 0;
    double WeightNetCrownPerAcre1Hour = 0;
    double WeightNetCrownPerAcre10Hour = 0;
    double WeightNetCrownPerAcre100Hour = 0;
    double WeightNetCrownPerAcre1000Hour = 0;
};

class Statistics {
public:
    StatisticsRecord Mean;
    StatisticsRecord PercentError;
    StatisticsRecord StandDeviation;
    StatisticsRecord StandError;
};

}  // namespace kv
