#pragma once
// The crown (structural) classes of a tree record.
#include <optional>
#include <string_view>

namespace kv {

enum class CrownClassCode { Dominant, CoDominant, Intermediate, Suppressed };

// The class a text names: "D", "CD", "I" or "S", blanks around it and letter
// case aside; none for any other text.
std::optional<CrownClassCode> CrownClassOf(std::string_view text);

}  // namespace kv
