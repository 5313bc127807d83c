/*
 * Implements the program's dialog interface with Qt's message boxes, file dialogs and beep, and
 * adds a hook that can swap in another implementation. ShowMessage and AskYesNo build a
 * MessageRequest and pass it to whatever Dialogs() returns, so callers never touch QMessageBox
 * directly. The Qt implementation turns the request's icon and buttons into QMessageBox settings,
 * sets the Enter button from EnterAnswer, and maps the clicked button back to a MessageAnswer.
 * Save dialogs add the chosen filter's extension through WithFilterExtension. SetDialogs stores a
 * pointer it does not own, and nullptr falls back to the built-in Qt instance.
 */
#include "window_conventions/UserDialogs.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace kv {
namespace {

// Maps an answer to the QMessageBox button that Enter should press. Ok, and any value the switch
// does not name, gives QMessageBox::Ok.
QMessageBox::StandardButton StandardButtonOf(MessageAnswer answer) {
    switch (answer) {
        case MessageAnswer::Yes: return QMessageBox::Yes;
        case MessageAnswer::No: return QMessageBox::No;
        case MessageAnswer::Cancel: return QMessageBox::Cancel;
        case MessageAnswer::Ok: break;
    }
    return QMessageBox::Ok;
}

class QtDialogs : public UserDialogs {
public:
    MessageAnswer Message(QWidget* parent, const MessageRequest& request) override {
        QMessageBox box(parent);
        // A box asked for without a title carries the program's, not the
        // platform's name of the program.
        box.setWindowTitle(request.title.isEmpty() ? QString(kDefaultMessageTitle) : request.title);
        box.setText(request.text);
        switch (request.icon) {
            case MessageIcon::None: box.setIcon(QMessageBox::NoIcon); break;
            case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
            case MessageIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
            case MessageIcon::Critical: box.setIcon(QMessageBox::Critical); break;
            case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
        }
        switch (request.buttons) {
            case MessageButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
            case MessageButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
            case MessageButtons::OkCancel:
                box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
                break;
            case MessageButtons::YesNoCancel:
                box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
                break;
        }
        // With no defaultAnswer, EnterAnswer makes Enter press Yes on YesNo and YesNoCancel boxes
        // and OK on the others.
        box.setDefaultButton(StandardButtonOf(EnterAnswer(request)));
        // exec returns the standard button that closed the box. Any result other than Yes, No or
        // Cancel goes on to the return after the switch.
        switch (box.exec()) {
            case QMessageBox::Yes: return MessageAnswer::Yes;
            case QMessageBox::No: return MessageAnswer::No;
            case QMessageBox::Cancel: return MessageAnswer::Cancel;
            default: break;
        }
        // Closing a Yes/No box by the window system counts as No.
        return request.buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    }

    FileChoice SaveFileName(QWidget* parent, const FileChoiceRequest& request) override {
        FileChoice answer;
        QString start = request.folder;
        // With a proposed name the dialog starts on the folder joined with that name, so folder
        // "C:/data" and name "stand" give "C:/data/stand". Without one it starts on the folder
        // alone.
        if (!request.proposedName.isEmpty()) start = QDir(request.folder).filePath(request.proposedName);
        // DontConfirmOverwrite: the Qt dialog asks nothing before an existing file is chosen.
        answer.path = QFileDialog::getSaveFileName(parent, request.caption, start, request.filter,
                                                   &answer.selectedFilter,
                                                   QFileDialog::DontConfirmOverwrite);
        // A cancelled dialog gives an empty path, which WithFilterExtension returns unchanged, so
        // Cancelled() still reports the cancel.
        answer.path = WithFilterExtension(answer.path, answer.selectedFilter);
        return answer;
    }

    FileChoice OpenFileName(QWidget* parent, const FileChoiceRequest& request) override {
        FileChoice answer;
        answer.path = QFileDialog::getOpenFileName(parent, request.caption, request.folder,
                                                   request.filter, &answer.selectedFilter);
        return answer;
    }

    void Beep() override { QApplication::beep(); }
};

// Set only by SetDialogs and not owned. While it is null, Dialogs() uses the static Qt instance.
UserDialogs* installed = nullptr;

}  // namespace

QString WithFilterExtension(const QString& path, const QString& selectedFilter) {
    const QFileInfo file(path);
    // A name that already has a suffix, or ends in a dot, stays as typed: "stand.txt" is kept
    // under any filter.
    if (path.isEmpty() || path.endsWith('.') || !file.suffix().isEmpty()) return path;
    // Only the first "*.word" in the filter text counts, so "(*.kv3 *.kv2)" gives "kv3". A filter
    // with no such pattern leaves the path as it is.
    static const QRegularExpression pattern(R"(\*\.(\w+))");
    const QRegularExpressionMatch extension = pattern.match(selectedFilter);
    return extension.hasMatch() ? path + "." + extension.captured(1) : path;
}

int UserDialogs::RunModal(QDialog& dialog) { return dialog.exec(); }

bool UserDialogs::OpenDocument(const QUrl& url) { return QDesktopServices::openUrl(url); }

MessageAnswer EnterAnswer(const MessageRequest& request) {
    // An explicitly requested default takes precedence over the rule based on the button set.
    if (request.defaultAnswer) return *request.defaultAnswer;
    const bool asksYes = request.buttons == MessageButtons::YesNo || request.buttons == MessageButtons::YesNoCancel;
    return asksYes ? MessageAnswer::Yes : MessageAnswer::Ok;
}

UserDialogs& Dialogs() {
    // Built on first use and kept for the life of the program. Installing another instance does
    // not destroy it.
    static QtDialogs qtDialogs;
    return installed ? *installed : qtDialogs;
}

void SetDialogs(UserDialogs* dialogs) { installed = dialogs; }

MessageAnswer ShowMessage(QWidget* parent, const QString& text, MessageIcon icon,
                          MessageButtons buttons, const QString& title) {
    MessageRequest request;
    request.text = text;
    request.icon = icon;
    request.buttons = buttons;
    request.title = title;
    return Dialogs().Message(parent, request);
}

bool AskYesNo(QWidget* parent, const QString& text, MessageIcon icon, QuestionDefault enterAnswer,
              const QString& title) {
    MessageRequest request;
    request.text = text;
    request.icon = icon;
    request.buttons = MessageButtons::YesNo;
    request.title = title;
    // QuestionDefault::No makes Enter answer No; every other value makes Enter answer Yes.
    request.defaultAnswer = enterAnswer == QuestionDefault::No ? MessageAnswer::No : MessageAnswer::Yes;
    // Any answer but Yes, including the No that closing the box gives, returns false.
    return Dialogs().Message(parent, request) == MessageAnswer::Yes;
}

}  // namespace kv
