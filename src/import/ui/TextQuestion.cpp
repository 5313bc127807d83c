/*
 * Asks the user for one line of text. An installed function answers if there is one; otherwise a
 * standard Qt input box appears, titled like the program's messages.
 */
#include "import/ui/TextQuestion.h"

#include <QInputDialog>

#include "window_conventions/UserDialogs.h"

namespace kv {

namespace {
// Empty until SetTextQuestion installs a function; every call in the process shares it.
TextQuestion installed;
}

std::optional<QString> AskForText(QWidget* parent, const QString& prompt) {
    if (installed) return installed(parent, prompt);
    bool ok = false;
    const QString text = QInputDialog::getText(parent, kDefaultMessageTitle, prompt, QLineEdit::Normal, QString(), &ok);
    // Cancel gives no value, while OK on an empty box gives an empty string.
    if (!ok) return std::nullopt;
    return text;
}

void SetTextQuestion(TextQuestion question) { installed = std::move(question); }

}  // namespace kv
