#pragma once
// The rule an additional species must meet to be kept in the additional
// species file, shared by the species editor (which refuses to save one that
// breaks it) and the file's reader (which reports and leaves out such a
// record), so that the editor never writes what the next start would refuse.
#include <optional>
#include <string>

namespace kv {

class Species;
class TreeSpecies;

// Whether a species can lend its equations to an additional species: a core
// species (type "N") with a wood density above 0 to scale the weights by.
bool CanBeSurrogate(const Species& species);

// What is wrong with a species of this code, name, surrogate code and wood
// density, in words for the user; none when it can be kept. The code must
// not be blank, the name not empty, the density above 0, and the surrogate
// a core species of the catalogue (type "N", written as the catalogue writes
// it) with equations of its own and a wood density above 0, the density the
// species' weights are scaled by.
std::optional<std::string> AdditionalSpeciesProblem(const TreeSpecies& catalogue, const std::string& code,
                                                    const std::string& name, const std::string& surrogate,
                                                    double density);

}  // namespace kv
