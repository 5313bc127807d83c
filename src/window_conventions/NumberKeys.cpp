/*
 * Decides for each key press which characters a numeric box accepts, and installs that decision as
 * an event filter on the box's line edit. Swallows reduces a key event to one character and asks
 * NumberKeyPasses.
 */
#include "window_conventions/NumberKeys.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace kv {

bool NumberKeyPasses(QChar key, const QString& text, bool wholeTextSelected, NumberKeys kind) {
    if (key == QChar('\b')) return true;
    if (key >= QChar('0') && key <= QChar('9')) return true;
    if (kind == NumberKeys::Decimal && key == QChar('.'))
        return !text.contains('.') || wholeTextSelected;
    return false;
}

QLineEdit* EditPartOf(QWidget* box) {
    if (auto* edit = qobject_cast<QLineEdit*>(box)) return edit;
    if (auto* combo = qobject_cast<QComboBox*>(box)) return combo->lineEdit();
    return nullptr;
}

bool NumberKeyFilter::Swallows(const QKeyEvent& key, const QLineEdit& edit) const {
    const QString typed = key.text();
    // Keys without a character move, delete or commit as usual.
    if (typed.isEmpty()) return false;
    const QChar c = typed.at(0);
    // Control characters other than Backspace, such as Tab or Escape typed as text, are left to
    // the box.
    if (c != QChar('\b') && c.category() == QChar::Other_Control) return false;
    // An empty box never counts as wholly selected.
    const bool whole = !edit.text().isEmpty() && edit.selectedText() == edit.text();
    return !NumberKeyPasses(c, edit.text(), whole, kind_);
}

bool NumberKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* edit = qobject_cast<QLineEdit*>(watched);
    return edit && Swallows(*static_cast<QKeyEvent*>(event), *edit);
}

void FilterNumberKeys(QWidget* box, NumberKeys kind) {
    // The filter is parented to the edit, so it goes with the edit; a box without a line edit gets
    // no filter.
    if (QLineEdit* edit = EditPartOf(box)) edit->installEventFilter(new NumberKeyFilter(kind, edit));
}

}  // namespace kv
