#include "window_conventions/EnterKey.h"

#include <algorithm>
#include <vector>

#include <QAbstractItemView>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>

namespace kv {

namespace {

bool IsEnter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Enter on a button that holds the focus: pressed, unless it is one Enter
// never presses; either way the key goes no further, so that it cannot reach
// the dialog's Enter button instead.
class EnterOnFocusedButton : public QObject {
public:
    EnterOnFocusedButton(QObject* parent, std::vector<const QPushButton*> neverByEnter)
        : QObject(parent), neverByEnter_(std::move(neverByEnter)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!IsEnter(event)) return false;
        auto* button = static_cast<QPushButton*>(watched);
        const bool never = std::find(neverByEnter_.begin(), neverByEnter_.end(), button) != neverByEnter_.end();
        if (!never && button->isEnabled()) button->click();
        return true;
    }

private:
    std::vector<const QPushButton*> neverByEnter_;
};

// Enter in a list: its current entry activated, the key taken.
class EnterActivatesEntry : public QObject {
public:
    explicit EnterActivatesEntry(QAbstractItemView* list) : QObject(list), list_(list) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (!IsEnter(event)) return false;
        if (list_->currentIndex().isValid()) emit list_->activated(list_->currentIndex());
        return true;
    }

private:
    QAbstractItemView* list_;
};

}  // namespace

void SetEnterButton(QDialog* dialog, QPushButton* enterButton, std::initializer_list<QPushButton*> neverByEnter) {
    auto* filter = new EnterOnFocusedButton(dialog, std::vector<const QPushButton*>(neverByEnter.begin(), neverByEnter.end()));
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->window() != dialog) continue;
        // No button becomes the default by being first or by taking the focus.
        button->setAutoDefault(false);
        button->setDefault(false);
        button->installEventFilter(filter);
    }
    if (enterButton) enterButton->setDefault(true);
}

void KeepEnterInList(QAbstractItemView* list) { list->installEventFilter(new EnterActivatesEntry(list)); }

}  // namespace kv
