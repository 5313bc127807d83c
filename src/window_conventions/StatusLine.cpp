/*
 * Shows status messages in the panels of one registered window. SetStatusWindow records the
 * window; ShowStatus restyles each panel named lblStatus_ followed by digits according to the
 * message kind, sets the icon panel and repaints at once. The window is held as a QPointer, so
 * ShowStatus does nothing once the window is deleted or while it is hidden. StatusIcon maps an
 * icon key to a 16-pixel standard style icon.
 */
#include "window_conventions/StatusLine.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QStyle>

#include "window_conventions/QtColor.h"
#include "window_conventions/UserDialogs.h"

namespace kv {
namespace {

QPointer<QWidget> statusWindow;

QColor ButtonFace() { return QApplication::palette().color(QPalette::Button); }

void SetBackground(QWidget* panel, const QColor& color) {
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, color);
    panel->setPalette(palette);
    // Without auto-fill the Window colour would not be painted behind the panel.
    panel->setAutoFillBackground(true);
}

void SetTextColor(QWidget* panel, const QColor& color) {
    QPalette palette = panel->palette();
    palette.setColor(QPalette::WindowText, color);
    panel->setPalette(palette);
}

void SetEmphasis(QWidget* panel, bool on) {
    QFont font = panel->font();
    font.setBold(on);
    panel->setFont(font);
}

void SetText(QWidget* panel, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(panel)) label->setText(text);
    else panel->setProperty("text", text);
}

void SetIcon(const QString& key) {
    // Reached only from ShowStatus after statusWindow was checked; the icon panel itself may still
    // be missing.
    QWidget* iconPanel = statusWindow->findChild<QWidget*>("eleMessageIcon");
    if (!iconPanel) return;
    // The key is stored as a property too, so an icon panel that is not a label still carries it.
    iconPanel->setProperty("iconKey", key);
    if (auto* label = qobject_cast<QLabel*>(iconPanel)) label->setPixmap(StatusIcon(key));
}

}  // namespace

void SetStatusWindow(QWidget* mainWindow) { statusWindow = mainWindow; }

QWidget* StatusWindow() { return statusWindow.data(); }

QPixmap StatusIcon(const QString& key) {
    // Only "Error" gives the critical icon; "Info" and any other key give the information icon.
    const QStyle::StandardPixmap which = key == "Error" ? QStyle::SP_MessageBoxCritical
                                                        : QStyle::SP_MessageBoxInformation;
    return QApplication::style()->standardIcon(which).pixmap(16, 16);
}

void ShowStatus(int16_t kind, const QString& text) {
    if (!statusWindow || !statusWindow->isVisible()) return;
    // Matches "lblStatus_0" or "lblStatus_12", but not "lblStatus_" or "lblStatus_a".
    static const QRegularExpression panelName("^lblStatus_\\d+$");
    const QList<QWidget*> panels = statusWindow->findChildren<QWidget*>(panelName);
    for (QWidget* panel : panels) {
        switch (kind) {
            case status::Information:
                // Information keeps the panel's background and boldness as they stand; only the
                // other kinds reset them.
                panel->setVisible(true);
                SetTextColor(panel, ColorFromBgr(bgr::MessageBlue));
                SetText(panel, text);
                SetIcon("Info");
                break;
            case status::Error:
                SetBackground(panel, ColorFromBgr(bgr::ErrorRed));
                SetTextColor(panel, ColorFromBgr(bgr::White));
                SetEmphasis(panel, true);
                SetText(panel, text);
                SetIcon("Error");
                break;
            case status::Clear:
                SetBackground(panel, ButtonFace());
                SetEmphasis(panel, false);
                SetText(panel, QString());
                SetIcon("Info");
                break;
            case status::PlainInformation:
                SetBackground(panel, ButtonFace());
                SetTextColor(panel, ColorFromBgr(bgr::MessageBlue));
                SetEmphasis(panel, true);
                SetText(panel, text);
                SetIcon("Info");
                break;
            // Any other kind leaves the panels unchanged.
            default:
                break;
        }
    }
    // The beep sounds once per message, not once per panel.
    if (kind == status::Error) Dialogs().Beep();
    // Painted at once, without running other events: a message shown from
    // inside an event (the window's activation) must not let another
    // window be deleted under it.
    if (QWidget* first = statusWindow->findChild<QWidget*>("lblStatus_0")) first->repaint();
}

}  // namespace kv
