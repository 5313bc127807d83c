#pragma once
// The computation's questions and notices as message boxes of the shared
// dialogs, so that tests answer them like every other message.
#include "common/ComputationPrompts.h"

class QWidget;

namespace kv {

class DialogPrompts : public ComputationPrompts {
public:
    explicit DialogPrompts(QWidget* parent) : parent_(parent) {}
    bool AskYesNo(const std::string& text, const std::string& caption) override;
    void Tell(const std::string& text, const std::string& caption) override;

private:
    QWidget* parent_;
};

}  // namespace kv
