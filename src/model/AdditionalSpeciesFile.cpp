#include "model/TreeSpecies.h"

namespace kv {

// Reading of the user's additional species file; filled in with the record reader.
void TreeSpecies::ImportFile(const std::filesystem::path&) {}

}  // namespace kv
