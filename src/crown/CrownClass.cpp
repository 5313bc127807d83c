#include "crown/CrownClass.h"

#include "common/TextCase.h"

namespace kv {

std::optional<CrownClassCode> CrownClassOf(std::string_view text) {
    const std::string_view code = TrimmedView(text);
    if (code.size() == 1) {
        switch (LowerAscii(code[0])) {
        case 'd': return CrownClassCode::Dominant;
        case 'i': return CrownClassCode::Intermediate;
        case 's': return CrownClassCode::Suppressed;
        default: return std::nullopt;
        }
    }
    if (EqualsNoCase(code, "CD")) return CrownClassCode::CoDominant;
    return std::nullopt;
}

}  // namespace kv
