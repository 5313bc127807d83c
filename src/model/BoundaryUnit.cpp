/*
 * Answers the analysis area's revision with the program's version text.
 */
#include "model/BoundaryUnit.h"

#include "common/Version.h"

namespace kv {

std::string BoundaryUnit::Revision() { return ProgramVersionText(); }

}  // namespace kv
