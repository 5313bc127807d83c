#include "window_conventions/DialogPrompts.h"

namespace kv {

namespace {
// A box without a title of its own carries the program's.
QString TitleOf(const std::string& caption) {
    return caption.empty() ? QString(kDefaultMessageTitle) : QString::fromStdString(caption);
}
}  // namespace

bool DialogPrompts::AskYesNo(const std::string& text, const std::string& caption) {
    return ShowMessage(parent_, QString::fromStdString(text), questionIcon_, MessageButtons::YesNo,
                       TitleOf(caption)) == MessageAnswer::Yes;
}

void DialogPrompts::Tell(const std::string& text, const std::string& caption) {
    ShowMessage(parent_, QString::fromStdString(text), noticeIcon_, MessageButtons::Ok, TitleOf(caption));
}

}  // namespace kv
