#include "main_window/views/KeyFilters.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace kv {

namespace {

class KeyFilter : public QObject {
public:
    KeyFilter(QLineEdit* box, KeyRule rule) : QObject(box), box_(box), rule_(rule) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != box_ || event->type() != QEvent::KeyPress) return false;
        return !KeyAccepted(*box_, rule_, static_cast<QKeyEvent*>(event)->text());
    }

private:
    QLineEdit* box_;
    KeyRule rule_;
};

class FocusSelection : public QObject {
public:
    explicit FocusSelection(QLineEdit* box) : QObject(box), box_(box) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == box_ && event->type() == QEvent::FocusIn)
            QTimer::singleShot(0, box_, &QLineEdit::selectAll);
        return false;
    }

private:
    QLineEdit* box_;
};

bool IsDigit(QChar c) { return c >= '0' && c <= '9'; }

// A minus typed now stands first in the box and is its only one: typed at
// the start, or over a selection that begins there, however it was made
// (Ctrl+A and a drag leave the cursor at its end).
bool MinusLandsInFront(const QLineEdit& box) {
    QString rest = box.text();
    int at = box.cursorPosition();
    if (box.hasSelectedText()) {
        at = box.selectionStart();
        rest.remove(at, box.selectedText().length());
    }
    return at == 0 && !rest.contains('-');
}

}  // namespace

bool KeyAccepted(const QLineEdit& box, KeyRule rule, const QString& typed) {
    if (typed.isEmpty()) return true;
    const QChar c = typed.front();
    const bool backspace = c == QChar('\b');
    // Enter, Escape, Tab and Delete (which X sends with the character 127)
    // are no typed characters: they reach the box's own handling (Enter
    // applies a box's rule at once).
    if (c.category() == QChar::Other_Control && !backspace) return true;
    const bool wholeTextSelected = box.selectedText().length() == box.text().length();
    switch (rule) {
        case KeyRule::Decimal:
            return IsDigit(c) || backspace || (c == '.' && (!box.text().contains('.') || wholeTextSelected));
        case KeyRule::Digits:
            return IsDigit(c) || backspace;
        case KeyRule::SignedDigits:
            return IsDigit(c) || backspace || (c == '-' && MinusLandsInFront(box));
        case KeyRule::Factor:
            return IsDigit(c) || c == '.';
    }
    return true;
}

void FilterKeys(QLineEdit* box, KeyRule rule) { box->installEventFilter(new KeyFilter(box, rule)); }

void SelectAllOnFocus(QLineEdit* box) { box->installEventFilter(new FocusSelection(box)); }

}  // namespace kv
