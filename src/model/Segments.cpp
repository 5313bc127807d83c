#include "model/Segments.h"

#include <memory>

namespace kv {

Segment& Segments::Add(double CrownBaseHeight, double RunningMean, double BulkDensityFoliage,
                       double BulkDensity1Hour, double WeightPerAcreFoliageand1Hour,
                       const std::string& sKey) {
    auto layer = std::make_shared<Segment>();
    layer->CrownBaseHeight = CrownBaseHeight;
    layer->RunningMean = RunningMean;
    layer->BulkDensityFoliage = BulkDensityFoliage;
    layer->BulkDensity1Hour = BulkDensity1Hour;
    layer->WeightPerAcreFoliageand1Hour = WeightPerAcreFoliageand1Hour;
    return list_.Add(std::move(layer), sKey);
}

}  // namespace kv
