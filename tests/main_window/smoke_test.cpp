/*
 * Builds the main window over a fresh program state with fake commands and shows it. Then it
 * checks that a visible top-level widget named "frmKV2" exists.
 */
#include <QApplication>

#include <gtest/gtest.h>

#include "main_window/ProgramState.h"
#include "main_window/frmKV2.h"
#include "support/FakeWindowCommands.h"

namespace kv {
namespace {

TEST(MainWindowSmoke, OpensUnderItsObjectName) {
    test::FakeWindowCommands commands;
    ProgramState program;
    frmKV2 window(program);
    window.SetCommands(commands.Commands());
    window.show();
    QWidget* found = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "frmKV2") found = w;
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(found->isVisible());
}

}  // namespace
}  // namespace kv
