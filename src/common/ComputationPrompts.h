#pragma once
// What a computation may ask or tell the user while it runs. The main window
// answers with message boxes; tests answer from a script. Session-wide
// "don't ask again" choices are kept here, not in globals.
#include <set>
#include <string>

namespace kv {

class ComputationPrompts {
public:
    virtual ~ComputationPrompts() = default;
    // A Yes/No question; true for Yes.
    virtual bool AskYesNo(const std::string& text, const std::string& caption) = 0;
    // A notice with an OK button.
    virtual void Tell(const std::string& text, const std::string& caption) = 0;

    // Keys of the questions the user asked not to see again this session.
    std::set<std::string> suppressed;
};

// Answers Yes to every question and ignores notices (for batch runs).
class SilentPrompts : public ComputationPrompts {
public:
    bool AskYesNo(const std::string&, const std::string&) override { return true; }
    void Tell(const std::string&, const std::string&) override {}
};

}  // namespace kv
