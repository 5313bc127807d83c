#include "model/Segment.h"

namespace kv {

Segment& Segment::operator=(const Segment& other) {
    if (this == &other) return *this;
    SegmentNumber = other.SegmentNumber;
    CriticalCrownBulkDensityFlag = other.CriticalCrownBulkDensityFlag;
    MaxCrownBulkDensityFlag = other.MaxCrownBulkDensityFlag;
    BulkDensityFoliageAnd1Hour = other.BulkDensityFoliageAnd1Hour;
    WeightPerAcreFoliageand1Hour = other.WeightPerAcreFoliageand1Hour;
    RunningMean = other.RunningMean;
    given_ = other.given_ ? std::make_unique<std::array<double, 3>>(*other.given_) : nullptr;
    return *this;
}

void Segment::SetGivenHeld(GivenValue which, double value) {
    if (!given_) given_ = std::make_unique<std::array<double, 3>>();
    (*given_)[which] = value;
}

}  // namespace kv
