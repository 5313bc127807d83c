#include "model/tree.h"

#include "common/Numbers.h"

namespace kv {

std::string tree::CrownDiaText() const { return GeneralNumberText(CrownDia); }

void tree::SetCrownDiaText(std::string_view text) { CrownDia = StrictValue(text); }

}  // namespace kv
