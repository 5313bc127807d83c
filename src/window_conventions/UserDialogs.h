#pragma once
// Every message box and file dialog of the program goes through this
// interface, so that tests can answer them without a window blocking.
#include <optional>

#include <QString>
#include <QStringList>

#include "common/MessageIcon.h"
#include "common/Version.h"

class QDialog;
class QWidget;

class QUrl;

namespace kv {

enum class MessageButtons { Ok, YesNo, OkCancel, YesNoCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel };

// The title of every message box: the program's.
inline const char* const kDefaultMessageTitle = kApplicationTitle;

struct MessageRequest {
    QString text;
    QString title = kDefaultMessageTitle;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    // The button Enter presses; none: the first (Yes or OK).
    std::optional<MessageAnswer> defaultAnswer;
};

// The answer Enter gives to the box `request` asks for.
MessageAnswer EnterAnswer(const MessageRequest& request);

struct FileChoiceRequest {
    QString caption;
    QString folder;        // initial folder
    QString proposedName;  // file name proposed in the name box
    QString filter;        // Qt filter text: "Kavarin Files (*.kv3);;..."
};

struct FileChoice {
    QString path;            // empty when cancelled
    QString selectedFilter;  // the filter the user chose
    bool Cancelled() const { return path.isEmpty(); }
};

// The name chosen in a save dialog with the extension of the chosen filter
// added when the name has none ("stand" under "Kavarin Files(*.kv3)" is
// "stand.kv3"), so that the file is listed when it is looked for again.
QString WithFilterExtension(const QString& path, const QString& selectedFilter);

class UserDialogs {
public:
    virtual ~UserDialogs() = default;
    virtual MessageAnswer Message(QWidget* parent, const MessageRequest& request) = 0;
    virtual FileChoice SaveFileName(QWidget* parent, const FileChoiceRequest& request) = 0;
    virtual FileChoice OpenFileName(QWidget* parent, const FileChoiceRequest& request) = 0;
    // The system beep of error messages.
    virtual void Beep() = 0;
    // Shows a dialog modally and returns when it has closed.
    virtual int RunModal(QDialog& dialog);
    // Hands a document or web address to the desktop's viewer; false when
    // no viewer took it.
    virtual bool OpenDocument(const QUrl& url);
};

// The dialogs in use: Qt's own message boxes and file dialogs unless a test
// has installed its own answers.
UserDialogs& Dialogs();
// Installs `dialogs` (not owned); nullptr goes back to Qt's dialogs.
void SetDialogs(UserDialogs* dialogs);

// Shorthands for the common messages.
MessageAnswer ShowMessage(QWidget* parent, const QString& text, MessageIcon icon = MessageIcon::None,
                          MessageButtons buttons = MessageButtons::Ok,
                          const QString& title = kDefaultMessageTitle);
// A Yes/No question with the answer Enter gives; true for Yes.
bool AskYesNo(QWidget* parent, const QString& text, MessageIcon icon, QuestionDefault enterAnswer,
              const QString& title = kDefaultMessageTitle);

}  // namespace kv
