#include "CleanProgramState.h"

#include <QApplication>
#include <QDir>

#include "fire_run/FireRunState.h"
#include "reports/ReportPrintSetup.h"

namespace kv::test {

namespace {

// The process's own starting values, taken before any program ran.
struct ProcessStart {
    QString folder = QDir::currentPath();
    int keyboardInputInterval = QApplication::keyboardInputInterval();
};

const ProcessStart& Start() {
    static const ProcessStart start;
    return start;
}

}  // namespace

void StartFromCleanProgramState() {
    const ProcessStart& start = Start();
    QDir::setCurrent(start.folder);
    QApplication::setKeyboardInputInterval(start.keyboardInputInterval);
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    // The set-up's own PDF file lies in this test's program folder.
    CurrentReportPrintSetup() = DefaultReportPrintSetup();
    LastFireRun() = FireRunState();
}

}  // namespace kv::test
