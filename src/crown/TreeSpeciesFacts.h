#pragma once
// What the crown computation needs of the species code of a tree, looked up
// in the catalogue once for all the trees that carry the same code: the
// catalogue entry with the checks of the code, the entry's surrogate with its
// crown equations and bole species, and the wood density ratio.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "crown/equations/BoleAndTopMethods.h"
#include "crown/equations/CrownEquations.h"

namespace kv {

class Species;
class TreeSpecies;

struct TreeSpeciesFacts {
    bool noTreesLine = false;  // the code is "NTPA": a plot without trees
    // The entry under the trimmed code (keys ignore letter case); none when
    // the catalogue holds no such key.
    const Species* entry = nullptr;
    // Whether some species' code is exactly the trimmed code.
    bool listed = false;
    // Why the entry's surrogate cannot scale its weights; none when it can.
    std::optional<std::string> surrogateProblem;

    // Of the entry, when there is one:
    std::string surrogate;                      // trimmed
    bool noTreesSurrogate = false;              // the surrogate is "NTPA"
    const CrownEquations* equations = nullptr;  // none when the surrogate has none or is "NTPA"
    BoleSpecies bole;
    double densityRatio = 0;                    // 0 for "NTPA"
    std::optional<std::string> densityFailure;  // the error text when there is no ratio
};

// The facts of every code met during one computation, each looked up once.
class SpeciesFactsOfTrees {
public:
    SpeciesFactsOfTrees(const TreeSpecies& species, CrownEquationsFinder findEquations);

    // The facts of a species code as a tree carries it.
    const TreeSpeciesFacts& Of(std::string_view code);

private:
    TreeSpeciesFacts LookUp(std::string_view code) const;

    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    const TreeSpecies& species_;
    CrownEquationsFinder findEquations_;
    std::unordered_map<std::string, TreeSpeciesFacts, TextHash, std::equal_to<>> facts_;
};

}  // namespace kv
