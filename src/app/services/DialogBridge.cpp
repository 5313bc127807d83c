/*
 * Maps the bridge's integer icons and plain strings onto the program's message and file dialogs,
 * always with no parent window. Icons 1 to 4 select information, exclamation, critical and
 * question; any other number, 0 or 7 alike, shows no icon. A cancelled file choice becomes an
 * empty optional, never an empty path.
 */
#include "app/services/DialogBridge.h"

#include "app/services/UserDialogs.h"

namespace kv::dialog_bridge {
namespace {

MessageIcon IconOf(int icon) {
    switch (icon) {
        case 1: return MessageIcon::Information;
        case 2: return MessageIcon::Exclamation;
        case 3: return MessageIcon::Critical;
        case 4: return MessageIcon::Question;
        default: return MessageIcon::None;
    }
}

FileChoiceRequest Request(const QString& title, const QString& filter, const QString& folder,
                          const QString& fileName) {
    FileChoiceRequest request;
    request.caption = title;
    request.filter = filter;
    request.folder = folder;
    request.proposedName = fileName;
    return request;
}

std::optional<QString> PathOf(const FileChoice& choice) {
    if (choice.Cancelled()) return std::nullopt;
    return choice.path;
}

}  // namespace

bool AskYesNo(const QString& text, const QString& title, int icon) {
    // True only for a Yes answer; any other way of closing counts as No.
    return ShowMessage(nullptr, text, IconOf(icon), MessageButtons::YesNo, title) == MessageAnswer::Yes;
}

void Tell(const QString& text, const QString& title, int icon) {
    // The answer of the Ok box is ignored.
    ShowMessage(nullptr, text, IconOf(icon), MessageButtons::Ok, title);
}

std::optional<QString> ChooseOpenPath(const QString& title, const QString& filter, const QString& folder,
                                      const QString& fileName) {
    return PathOf(Dialogs().OpenFileName(nullptr, Request(title, filter, folder, fileName)));
}

std::optional<QString> ChooseSavePath(const QString& title, const QString& filter, const QString& folder,
                                      const QString& fileName) {
    return PathOf(Dialogs().SaveFileName(nullptr, Request(title, filter, folder, fileName)));
}

// Returns the dialog's result code as Dialogs().RunModal gives it.
int RunModal(QDialog& dialog) { return Dialogs().RunModal(dialog); }

}  // namespace kv::dialog_bridge
