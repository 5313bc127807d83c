#include "window_conventions/CommandButton.h"

#include <QVariant>

#include "window_conventions/QtColor.h"

namespace kv {

void SetButtonColors(QPushButton* button, const ButtonColors& c) {
    button->setProperty("kvBackColor", c.back);
    button->setProperty("kvDarkShadow", c.darkShadow);
    button->setProperty("kvLightShadow", c.lightShadow);
    button->setProperty("kvHighlight", c.highlight);
    // The highlight edge runs along the top and left, the shadows along the
    // bottom and right, as on a raised button. The button holding the
    // keyboard focus shows it: heavier edges (the padding gives up what they
    // take, so nothing moves) and a dotted frame round its caption or picture.
    button->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; color: black;"
                       " border-top: 1px solid %2; border-left: 1px solid %2;"
                       " border-bottom: 2px solid %3; border-right: 2px solid %4;"
                       " padding: 2px 8px; }"
                       " QPushButton:focus { border-width: 2px 3px 3px 2px; padding: 1px 7px;"
                       " outline: 1px dotted black; }"
                       " QPushButton:disabled { color: gray; }")
            .arg(ColorFromBgr(c.back).name(), ColorFromBgr(c.highlight).name(),
                 ColorFromBgr(c.darkShadow).name(), ColorFromBgr(c.lightShadow).name()));
}

ButtonColors GetButtonColors(const QPushButton* button) {
    return {button->property("kvBackColor").toUInt(), button->property("kvDarkShadow").toUInt(),
            button->property("kvLightShadow").toUInt(), button->property("kvHighlight").toUInt()};
}

CommandButton::CommandButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    SetButtonColors(this, {bgr::LightBlue, bgr::Black, bgr::Black, bgr::Black});
}

void CommandButton::enterEvent(QEnterEvent* event) {
    QPushButton::enterEvent(event);
    emit mouseEntered();
}

void CommandButton::leaveEvent(QEvent* event) {
    QPushButton::leaveEvent(event);
    emit mouseLeft();
}

}  // namespace kv
