#pragma once
// One entry of the species catalogue.
#include <string>

namespace kv {

class Species {
public:
    // "N": built-in with its own equation set; "NS": built-in on another's
    // equations; "I": added by the user.
    std::string SType;
    double PoundsPerCubicFeet = 0;  // wood density, lb/ft3
    std::string Surrogate;          // code of the species whose equations are used
    std::string SpeciesName;
    bool exclude = false;           // trees left out of the canopy calculations
    std::string SpeciesCode;
};

}  // namespace kv
