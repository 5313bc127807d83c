// The window trace names each window as it shows, so that a run without a
// screen can tell how far start-up got.
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <gtest/gtest.h>

#include "app/WindowTrace.h"

namespace kv {
namespace {

QStringList traced;

void Capture(QtMsgType, const QMessageLogContext& context, const QString& text) {
    if (QString::fromLatin1(context.category) == "kavarin.windows") traced << text;
}

TEST(WindowTrace, NamesEachShownWindowAndWhatAMessageBoxAsks) {
    QLoggingCategory::setFilterRules("kavarin.windows.info=true");
    WindowTrace trace;
    qApp->installEventFilter(&trace);
    const QtMessageHandler previous = qInstallMessageHandler(Capture);
    traced.clear();

    QWidget named;
    named.setObjectName("frmKV2");
    named.show();
    QWidget parent;
    QWidget child(&parent);  // not a window: not traced
    child.show();
    QMessageBox box;
    box.setText("Enable Super User Mode?");
    box.show();

    qInstallMessageHandler(previous);
    qApp->removeEventFilter(&trace);
    QLoggingCategory::setFilterRules(QString());
    EXPECT_EQ(traced, (QStringList{"shown frmKV2", "shown QMessageBox \"Enable Super User Mode?\""}));
}

}  // namespace
}  // namespace kv
