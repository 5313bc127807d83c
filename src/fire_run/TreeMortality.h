#pragma once
// Crown volume scorched and probability of mortality of one tree
// (Ryan and Reinhardt 1988), with bark thickness from a factor per species.
#include <string>
#include <string_view>

namespace kv {

class ComputationPrompts;

// Whether the user has silenced the warning about a species code without a
// bark factor; lives for one fill of the tree effects list.
struct BarkWarningState {
    bool silenced = false;
};

// Marks a crown volume scorched that does not apply (a tree without crown).
constexpr double NoCrownVolume = -1;

struct TreeMortality {
    double crownLengthScorched = 0;  // ft
    double crownVolumeScorched = 0;  // %, 0-100; NoCrownVolume for a tree without crown
    double probabilityOfMortality = 0;  // %, 0-100
};

// Bark thickness (in) of a tree: DBH x the factor of the code. NTPA has none
// (0); any other code without a factor takes the fallback factor and, unless
// the warning was silenced in this fill, asks whether to go on warning.
double BarkThickness(double dbh, std::string_view code, BarkWarningState& warning,
                     ComputationPrompts& prompts);

// hs scorch height (ft), Ht tree height (ft), CL crown length (ft), bark
// thickness (in). A tree without crown (CL 0) has no crown volume to scorch:
// its crown volume is NoCrownVolume and its mortality comes from the bark alone.
TreeMortality ComputeTreeMortality(double hs, double Ht, double CL, double barkThickness);

}  // namespace kv
