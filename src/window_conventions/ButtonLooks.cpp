#include "window_conventions/ButtonLooks.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QThread>

#include "window_conventions/CommandButton.h"
#include "window_conventions/QtColor.h"

namespace kv {
namespace {

void SetLook(QPushButton* button, uint32_t back, uint32_t edges) {
    SetButtonColors(button, {back, edges, edges, edges});
}

QSet<QPushButton*>& FlashingButtons() {
    static QSet<QPushButton*> flashing;
    return flashing;
}

// Follows the mouse over a button that has no enter and leave signals.
class HoverLook : public QObject {
public:
    explicit HoverLook(QPushButton* button) : QObject(button) { button->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A button being destroyed still sends events (its focus going) as a
        // plain widget: it is no button any more.
        if (event->type() != QEvent::Enter && event->type() != QEvent::Leave) return false;
        auto* button = qobject_cast<QPushButton*>(watched);
        if (event->type() == QEvent::Enter) HighlightButton(button);
        else UnhighlightButton(button);
        return false;
    }
};

}  // namespace

void HighlightButton(QPushButton* button) {
    if (button) SetLook(button, bgr::LightYellow, bgr::Orange);
}

void UnhighlightButton(QPushButton* button) {
    if (button) SetLook(button, bgr::LightBlue, bgr::Black);
}

bool FlashButton(QPushButton* button, bool normalAfter) {
    if (!button || FlashingButtons().contains(button)) return false;
    FlashingButtons().insert(button);
    QPointer<QPushButton> guard(button);
    SetLook(button, bgr::Orange, bgr::White);
    button->repaint();
    // A monotonic clock: the pause ends after 0.25 s whatever the time of day does.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kFlashMilliseconds) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
        QThread::msleep(5);
    }
    FlashingButtons().remove(button);
    if (!guard) return true;
    if (normalAfter) UnhighlightButton(button);
    else HighlightButton(button);
    return true;
}

void ConnectButtonLook(QPushButton* button) {
    if (!button || button->property("kvHoverLook").toBool()) return;
    button->setProperty("kvHoverLook", true);
    UnhighlightButton(button);
    new HoverLook(button);
}

void ConnectButtonLooks(QWidget* form) {
    for (QPushButton* button : form->findChildren<QPushButton*>()) ConnectButtonLook(button);
}

}  // namespace kv
