/*
 * Logs each top-level window as it is shown, through an application-wide event filter that is
 * installed only when the window category's info level is on, so a silent trace costs no
 * filtering.
 */
#include "app/WindowTrace.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QWidget>

namespace kv {

Q_LOGGING_CATEGORY(lcWindows, "kavarin.windows", QtWarningMsg)

QString WindowTrace::Describe(const QWidget& window) {
    QString name = window.objectName();
    if (name.isEmpty()) name = QString::fromLatin1(window.metaObject()->className());
    // A message box is told apart by what it asks.
    if (const auto* box = qobject_cast<const QMessageBox*>(&window))
        name += QString(" \"%1\"").arg(box->text());
    return name;
}

bool WindowTrace::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        const auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow()) qCInfo(lcWindows).noquote() << "shown" << Describe(*widget);
    }
    // Returning false lets every event go on to its target; the trace only observes.
    return false;
}

void InstallWindowTrace() {
    if (!lcWindows().isInfoEnabled()) return;
    qApp->installEventFilter(new WindowTrace(qApp));
}

}  // namespace kv
