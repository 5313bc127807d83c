#pragma once
// Small analysis areas for the computation tests, and prompts answered from a script.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "common/ComputationPrompts.h"
#include "common/KavarinError.h"
#include "model/BoundaryUnit.h"

namespace kv::testing {

class ScriptedPrompts : public ComputationPrompts {
public:
    std::deque<bool> answers;       // Yes/No answers, in order; Yes when empty
    std::vector<std::string> asked;
    std::vector<std::string> told;
    bool AskYesNo(const std::string& text, const std::string&) override {
        asked.push_back(text);
        if (answers.empty()) return true;
        bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void Tell(const std::string& text, const std::string&) override { told.push_back(text); }
};

// A standing tree with every canopy share 1 and nothing cut.
inline tree& AddTree(bplot& plot, const std::string& species, int16_t height, double crownRatio,
                     double tpa, double dbh = 10, const std::string& crownClass = "D") {
    tree& t = plot.Trees.Add(std::to_string(plot.Trees.Count() + 1), dbh, species, height, 0,
                             crownRatio, tpa, 0, crownClass, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0);
    return t;
}

struct Raised {
    int32_t number = 0;
    std::string description;
};

inline Raised RaisedBy(const std::function<void()>& action) {
    try {
        action();
    } catch (const KavarinError& e) {
        return {e.Number(), e.Description()};
    }
    return {};
}

}  // namespace kv::testing
