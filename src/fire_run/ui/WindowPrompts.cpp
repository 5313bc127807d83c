/*
 * Puts a computation's yes/no questions and notices into the program's message boxes over the
 * parent window, with an empty caption replaced by the program's title.
 */
#include "fire_run/ui/WindowPrompts.h"

#include "app/services/UserDialogs.h"

namespace kv {

namespace {
// A box without a title of its own carries the program's.
QString TitleOf(const std::string& caption) {
    return caption.empty() ? QString(kDefaultMessageTitle) : QString::fromStdString(caption);
}
}  // namespace

bool WindowPrompts::AskYesNo(const std::string& text, const std::string& caption) {
    // True only when the user answers Yes.
    return ShowMessage(parent_, QString::fromStdString(text), MessageIcon::None,
                       MessageButtons::YesNo, TitleOf(caption)) == MessageAnswer::Yes;
}

void WindowPrompts::Tell(const std::string& text, const std::string& caption) {
    ShowMessage(parent_, QString::fromStdString(text), MessageIcon::None, MessageButtons::Ok,
                TitleOf(caption));
}

}  // namespace kv
