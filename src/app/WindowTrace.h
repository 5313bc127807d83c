#pragma once
// A trace of the windows the program shows, for developers who need to know
// how far start-up got on a machine without a screen (QT_QPA_PLATFORM=offscreen).
// Silent unless switched on: QT_LOGGING_RULES="kavarin.windows.info=true".
#include <QLoggingCategory>
#include <QObject>

class QWidget;

namespace kv {

Q_DECLARE_LOGGING_CATEGORY(lcWindows)

// Logs "shown <objectName or class> [\"<message text>\"]" for every top-level
// window as it is shown.
class WindowTrace : public QObject {
public:
    using QObject::QObject;
    // Describes a window as the trace writes it.
    static QString Describe(const QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Installs the trace on the application when its category is switched on.
void InstallWindowTrace();

}  // namespace kv
