#pragma once
// Answers Yes/No questions from a script and records what was asked.
#include <deque>
#include <string>
#include <vector>

#include "common/ComputationPrompts.h"

namespace kv::test {

class ScriptedPrompts : public ComputationPrompts {
public:
    std::deque<bool> answers;  // Yes when true; No once the script runs out
    std::vector<std::string> asked;
    std::vector<std::string> told;

    bool AskYesNo(const std::string& text, const std::string&) override {
        asked.push_back(text);
        if (answers.empty()) return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void Tell(const std::string& text, const std::string&) override { told.push_back(text); }
};

}  // namespace kv::test
