#pragma once
// What the project files ask of the user: file dialogs, Yes/No questions and
// messages. The main window answers with real dialogs, tests with scripts.
#include <optional>

#include <QString>

#include "common/MessageIcon.h"

namespace kv {

struct FileDialogRequest {
    QString title;
    QString filter;    // Qt form: "Kavarin Files(*.kv3);;Kavarin Files v2(*.kvi)"
    QString folder;    // initial folder
    QString fileName;  // initial file name
};

class ProjectDialogs {
public:
    virtual ~ProjectDialogs() = default;
    // The chosen full path, or none when the user cancelled. The open dialog
    // only lets an existing file be chosen.
    virtual std::optional<QString> ChooseFileToOpen(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> ChooseFileToSave(const FileDialogRequest& request) = 0;
    // True for Yes; `enterAnswer` is the answer Enter gives.
    virtual bool AskYesNo(const QString& text, const QString& title, MessageIcon icon, QuestionDefault enterAnswer) = 0;
    virtual void ShowMessage(const QString& text, const QString& title, MessageIcon icon) = 0;
};

}  // namespace kv
