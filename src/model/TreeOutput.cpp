#include "model/TreeOutput.h"

#include <cstring>

namespace kv {

namespace {
const CutTreeLoads kNothingCut;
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
        cut_.emplace(loads);
}

}  // namespace kv
