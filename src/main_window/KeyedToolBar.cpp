/*
 * Keeps a fixed, icon-only toolbar whose buttons are filed by a text key; each click is re-emitted
 * as buttonClicked with that key.
 */
#include "main_window/KeyedToolBar.h"

#include <QAction>

namespace kv {

KeyedToolBar::KeyedToolBar(QWidget* parent) : QToolBar(parent) {
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

QAction* KeyedToolBar::AddButton(const QString& key, const QString& tooltip) {
    // Until the start-up gives the buttons their images the key is shown.
    QAction* action = addAction(key);
    // A blank or whitespace-only key gets the shared name barMain_Blank.
    action->setObjectName(key.trimmed().isEmpty() ? QStringLiteral("barMain_Blank")
                                                  : QStringLiteral("barMain_") + key);
    action->setData(key);
    action->setToolTip(tooltip);
    connect(action, &QAction::triggered, this, [this, key] { emit buttonClicked(key); });
    // A repeated key replaces the entry: button() then finds the newer action, while the older one
    // stays on the bar and still reports the key.
    buttons_.insert(key, action);
    return action;
}

void KeyedToolBar::AddSeparatorButton() { addSeparator(); }

QAction* KeyedToolBar::button(const QString& key) const { return buttons_.value(key, nullptr); }

}  // namespace kv
