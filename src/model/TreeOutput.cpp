#include "model/TreeOutput.h"

#include <cstring>

namespace kv {

namespace {
const CutTreeLoads kNothingCut;
}

TreeOutput& TreeOutput::operator=(const TreeOutput& other) {
    if (this == &other) return *this;
    WeightNetCrownPerAcre1000Hour = other.WeightNetCrownPerAcre1000Hour;
    WeightNetCrownPerAcre100Hour = other.WeightNetCrownPerAcre100Hour;
    WeightNetCrownPerAcre10Hour = other.WeightNetCrownPerAcre10Hour;
    WeightNetCrownPerAcre1Hour = other.WeightNetCrownPerAcre1Hour;
    WeightNetPerAcre1HourSegment = other.WeightNetPerAcre1HourSegment;
    WeightNetCrownPerAcreFoliage = other.WeightNetCrownPerAcreFoliage;
    WeightNetPerAcreFoliageSegment = other.WeightNetPerAcreFoliageSegment;
    BasalArea = other.BasalArea;
    CrownBaseHeight = other.CrownBaseHeight;
    cut_ = other.cut_ ? std::make_unique<CutTreeLoads>(*other.cut_) : nullptr;
    return *this;
}

const CutTreeLoads& TreeOutput::Cut() const { return cut_ ? *cut_ : kNothingCut; }

void TreeOutput::SetCut(const CutTreeLoads& loads) {
    // Held bit for bit: a load of -0 is kept apart from 0.
    if (std::memcmp(&loads, &kNothingCut, sizeof loads) == 0) {
        cut_.reset();
        return;
    }
    if (cut_)
        *cut_ = loads;
    else
        cut_ = std::make_unique<CutTreeLoads>(loads);
}

}  // namespace kv
