#pragma once
// The questions and notices of a computation, asked in the program's
// message boxes.
#include "common/ComputationPrompts.h"

class QWidget;

namespace kv {

class WindowPrompts : public ComputationPrompts {
public:
    explicit WindowPrompts(QWidget* parent) : parent_(parent) {}
    bool AskYesNo(const std::string& text, const std::string& caption) override;
    void Tell(const std::string& text, const std::string& caption) override;

private:
    QWidget* parent_;
};

}  // namespace kv
