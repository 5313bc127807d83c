/*
 * Reparents a widget onto the anchor's top-level window when needed, places it by the anchor's
 * offset, then shows and raises it.
 */
#include "main_window/views/Floating.h"

#include <QWidget>

namespace kv {

void FloatOverWindow(QWidget* floating, QWidget* anchor, QPoint offset) {
    QWidget* window = anchor->window();
    if (floating->parentWidget() != window) {
        // Clears the window-type bits so the reparented widget stays a child of the window.
        const Qt::WindowFlags flags = floating->windowFlags() & ~Qt::WindowType_Mask;
        floating->setParent(window, flags);
    }
    floating->move(anchor->mapTo(window, offset));
    floating->show();
    floating->raise();
}

}  // namespace kv
