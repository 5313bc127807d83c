#include "model/BoundaryUnit.h"

namespace kv {

std::string BoundaryUnit::Revision() {
    return std::to_string(KAVARIN_VERSION_MAJOR) + "." + std::to_string(KAVARIN_VERSION_MINOR) +
           "." + std::to_string(KAVARIN_VERSION_PATCH);
}

}  // namespace kv
