#pragma once
// The computation's questions and notices as message boxes of the shared
// dialogs, so that tests answer them like every other message.
#include "common/ComputationPrompts.h"
#include "window_conventions/UserDialogs.h"

class QWidget;

namespace kv {

class DialogPrompts : public ComputationPrompts {
public:
    // The icons differ by computation: the crown run's questions warn, the
    // fire run's carry no icon.
    explicit DialogPrompts(QWidget* parent, MessageIcon questionIcon = MessageIcon::Exclamation,
                           MessageIcon noticeIcon = MessageIcon::Information)
        : parent_(parent), questionIcon_(questionIcon), noticeIcon_(noticeIcon) {}
    bool AskYesNo(const std::string& text, const std::string& caption) override;
    void Tell(const std::string& text, const std::string& caption) override;

private:
    QWidget* parent_;
    MessageIcon questionIcon_;
    MessageIcon noticeIcon_;
};

}  // namespace kv
