/*
 * Shows the computation's questions and notices as message boxes over the parent window, with the
 * default title when the caption is empty.
 */
#include "crown_run/ui/DialogPrompts.h"

#include "app/services/UserDialogs.h"

namespace kv {

namespace {
QString TitleOf(const std::string& caption) {
    return caption.empty() ? QString(kDefaultMessageTitle) : QString::fromStdString(caption);
}
}  // namespace

// True only for Yes; any other answer counts as no.
bool DialogPrompts::AskYesNo(const std::string& text, const std::string& caption) {
    return ShowMessage(parent_, QString::fromStdString(text), MessageIcon::Exclamation, MessageButtons::YesNo,
                       TitleOf(caption)) == MessageAnswer::Yes;
}

void DialogPrompts::Tell(const std::string& text, const std::string& caption) {
    ShowMessage(parent_, QString::fromStdString(text), MessageIcon::Information, MessageButtons::Ok,
                TitleOf(caption));
}

}  // namespace kv
