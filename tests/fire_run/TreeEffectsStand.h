#pragma once
// A small stand for the tree effects: PSME, an added species standing in for
// PIPO, one without bark factor, and a tree with no crown.
#include <gtest/gtest.h>

#include "ScriptedPrompts.h"
#include "fire_run/TreeEffectsList.h"

namespace kv::test {

struct TreeEffectsStand : ::testing::Test {
    std::vector<TreeEffectsTree> trees{
        {"1", "1", "PSME", 10, 100, 0.5, 50, 0.2, "D", 50},
        {"1", "2", "MYPI", 20, 60, 0.4, 30, 0, "CD", 36},
        {"2", "3", "ODD", 10, 40, 0.5, 12.5, 1, "I", 20},
        {"2", "4", "PSME", 4, 20, 0, 100, 0, "S", 20},
    };
    TreeEffectsSpeciesLookup lookup = [](const std::string& code) -> std::optional<TreeEffectsSpecies> {
        if (code == "PSME") return TreeEffectsSpecies{"N", "PSME", "PSME", "Douglas-fir"};
        if (code == "MYPI") return TreeEffectsSpecies{"I", "MYPI", "PIPO", "My pine"};
        if (code == "ODD") return TreeEffectsSpecies{"N", "ODD", "ODD", "Odd tree"};
        return std::nullopt;
    };
    ScriptedPrompts prompts;
};

}  // namespace kv::test
