/*
 * Builds and throws the program's single error type, whose source is always "Kavarin".
 */
#include "common/KavarinError.h"

namespace kv {

KavarinError::KavarinError(int32_t number, std::string description)
    : std::runtime_error(description),
      number_(number),
      description_(std::move(description)),
      source_("Kavarin") {}

void RaiseError(int32_t number, const std::string& description) {
    throw KavarinError(number, description);
}

}  // namespace kv
