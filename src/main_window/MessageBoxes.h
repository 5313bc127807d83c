#pragma once
// Every message box of the main window goes through this interface so that
// tests can answer them without a dialog ever blocking.
#include <QString>

class QWidget;

namespace kv {

enum class MsgButtons { OK, YesNo, YesNoCancel };
enum class MsgIcon { None, Question, Exclamation, Information, Critical };
enum class MsgAnswer { OK, Yes, No, Cancel };

// The title shown when a message box is given none.
inline const QString kApplicationTitle = QStringLiteral("KV");

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual MsgAnswer Show(QWidget* parent, const QString& text, MsgButtons buttons,
                           MsgIcon icon, const QString& title) = 0;
};

// Real message boxes; an empty title becomes the application title.
class QtMessageBoxes : public MessageBoxes {
public:
    MsgAnswer Show(QWidget* parent, const QString& text, MsgButtons buttons, MsgIcon icon,
                   const QString& title) override;
};

// The message boxes in use; QtMessageBoxes unless replaced (tests replace it).
MessageBoxes& Messages();
void SetMessages(MessageBoxes* boxes);  // nullptr restores the real ones

}  // namespace kv
