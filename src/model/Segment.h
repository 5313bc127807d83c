#pragma once
// One 1-ft layer of a plot's canopy profile. An area holds millions of
// layers, so the three values only Segments.Add gives (0 from the canopy
// profile) are held apart, and only when one of them is not 0.
#include <array>
#include <bit>
#include <cstdint>

#include "model/CopyingPtr.h"

namespace kv {

class Segment {
public:
    int32_t SegmentNumber = 0;  // height of the layer's lower edge, ft
    bool CriticalCrownBulkDensityFlag = false;  // running mean above the critical density
    bool MaxCrownBulkDensityFlag = false;       // running mean equals the plot's largest
    double BulkDensityFoliageAnd1Hour = 0;      // lb/ft3
    double WeightPerAcreFoliageand1Hour = 0;    // lb/acre inside the layer
    double RunningMean = 0;                     // lb/ft3

    // As given to Segments.Add.
    double BulkDensity1Hour() const { return Given(kBulkDensity1Hour); }
    double BulkDensityFoliage() const { return Given(kBulkDensityFoliage); }
    double CrownBaseHeight() const { return Given(kCrownBaseHeight); }
    void SetBulkDensity1Hour(double value) { SetGiven(kBulkDensity1Hour, value); }
    void SetBulkDensityFoliage(double value) { SetGiven(kBulkDensityFoliage, value); }
    void SetCrownBaseHeight(double value) { SetGiven(kCrownBaseHeight, value); }

private:
    enum GivenValue { kBulkDensity1Hour, kBulkDensityFoliage, kCrownBaseHeight };
    double Given(GivenValue which) const { return given_ ? (*given_)[which] : 0.0; }
    void SetGiven(GivenValue which, double value) {
        // A value is held as given, bit for bit: -0 is kept apart from 0.
        if (given_ || std::bit_cast<uint64_t>(value) != 0) SetGivenHeld(which, value);
    }
    void SetGivenHeld(GivenValue which, double value);

    CopyingPtr<std::array<double, 3>> given_;  // none while all three are 0
};

}  // namespace kv
