#include "window_conventions/PickListKeys.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QPointer>

namespace kv {

namespace {

// Tab and Shift+Tab, which move the focus; not with Ctrl or Alt.
bool IsTab(const QKeyEvent& press) {
    if (press.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    return press.key() == Qt::Key_Tab || press.key() == Qt::Key_Backtab;
}

class PickListKeys : public QObject {
public:
    PickListKeys(QListWidget* list, QWidget* grid, std::function<void(int)> take)
        : QObject(list), list_(list), grid_(grid), take_(std::move(take)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != list_) return false;
        if (event->type() == QEvent::FocusOut) {
            list_->hide();
            return false;
        }
        if (event->type() != QEvent::KeyPress) return false;
        auto* press = static_cast<QKeyEvent*>(event);
        const int key = press->key();
        if (IsTab(*press) && grid_) {
            // Closed without a choice, the grid moves on from the cell the
            // list was opened for, as Tab does there.
            LeavePickList(list_, grid_);
            QKeyEvent tab(QEvent::KeyPress, key, press->modifiers());
            QCoreApplication::sendEvent(grid_, &tab);
            return true;
        }
        if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape) return false;
        const int row = list_->currentRow();
        if (key == Qt::Key_Escape || row < 0) LeavePickList(list_, grid_);
        else take_(row);
        return true;
    }

private:
    QListWidget* list_;
    QPointer<QWidget> grid_;
    std::function<void(int)> take_;
};

}  // namespace

void WatchPickListKeys(QListWidget* list, QWidget* grid, std::function<void(int row)> take) {
    list->installEventFilter(new PickListKeys(list, grid, std::move(take)));
}

void LeavePickList(QListWidget* list, QWidget* grid) {
    // The grid takes the keys before the list hides, so that they never
    // pass to the next control on the way.
    if (grid) grid->setFocus(Qt::OtherFocusReason);
    list->hide();
}

void HidePickList(QListWidget* list, QWidget* grid) {
    if (list->window()->focusWidget() == list && list->isVisible() && grid) grid->setFocus(Qt::OtherFocusReason);
    list->hide();
}

}  // namespace kv
