#pragma once
// The program's dialogs for code that cannot include UserDialogs.h because
// it has message and file-dialog types of its own (the project files).
// Icons: 0 none, 1 information, 2 exclamation, 3 critical, 4 question.
#include <QString>
#include <optional>

class QDialog;

namespace kv::dialog_bridge {

bool AskYesNo(const QString& text, const QString& title, int icon);
void Tell(const QString& text, const QString& title, int icon);
std::optional<QString> ChooseOpenPath(const QString& title, const QString& filter,
                                      const QString& folder, const QString& fileName);
std::optional<QString> ChooseSavePath(const QString& title, const QString& filter,
                                      const QString& folder, const QString& fileName);

// Shows a dialog modally (tests answer it instead).
int RunModal(QDialog& dialog);

}  // namespace kv::dialog_bridge
