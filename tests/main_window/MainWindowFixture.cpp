/*
 * Reads the fixture's status text from the window's first status label.
 */
#include "main_window/MainWindowFixture.h"

#include <QLabel>

namespace kv::test {

QString MainWindowTest::StatusText() const { return window->lblStatus[0]->text(); }

}  // namespace kv::test
