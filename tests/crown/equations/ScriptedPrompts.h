#pragma once
// Prompts that answer from a script and record what they were shown.
#include <deque>
#include <string>
#include <vector>

#include "common/ComputationPrompts.h"

namespace kv::testing_support {

class ScriptedPrompts : public ComputationPrompts {
public:
    std::deque<bool> answers;       // answers to AskYesNo, Yes when empty
    std::vector<std::string> asked;
    std::vector<std::string> told;

    bool AskYesNo(const std::string& text, const std::string&) override {
        asked.push_back(text);
        if (answers.empty()) return true;
        bool a = answers.front();
        answers.pop_front();
        return a;
    }
    void Tell(const std::string& text, const std::string&) override { told.push_back(text); }
};

}  // namespace kv::testing_support
