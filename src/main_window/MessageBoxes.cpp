/*
 * Maps the program's message box choices onto QMessageBox and routes every box through one
 * replaceable instance: Messages() returns the one installed by SetMessages, or a function-local
 * QtMessageBoxes while none is installed.
 */
#include "main_window/MessageBoxes.h"

#include <QMessageBox>

namespace kv {

namespace {

QMessageBox::Icon ToQt(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Question: return QMessageBox::Question;
        case MsgIcon::Exclamation: return QMessageBox::Warning;
        case MsgIcon::Information: return QMessageBox::Information;
        case MsgIcon::Critical: return QMessageBox::Critical;
        case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// Not owned here: the installed object must outlive its use through Messages().
MessageBoxes* g_current = nullptr;

}  // namespace

MsgAnswer QtMessageBoxes::Show(QWidget* parent, const QString& text, MsgButtons buttons,
                               MsgIcon icon, const QString& title) {
    // An empty title falls back to kApplicationTitle.
    QMessageBox box(ToQt(icon), title.isEmpty() ? kApplicationTitle : title, text,
                    QMessageBox::NoButton, parent);
    switch (buttons) {
        case MsgButtons::OK: box.setStandardButtons(QMessageBox::Ok); break;
        case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        case MsgButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
    }
    switch (box.exec()) {
        case QMessageBox::Yes: return MsgAnswer::Yes;
        case QMessageBox::No: return MsgAnswer::No;
        case QMessageBox::Cancel: return MsgAnswer::Cancel;
        // Ok and any other result, such as closing the box, land here: the answer is OK for an OK
        // box and Cancel for the others.
        default: return buttons == MsgButtons::OK ? MsgAnswer::OK : MsgAnswer::Cancel;
    }
}

MessageBoxes& Messages() {
    static QtMessageBoxes real;
    return g_current ? *g_current : real;
}

void SetMessages(MessageBoxes* boxes) { g_current = boxes; }

}  // namespace kv
