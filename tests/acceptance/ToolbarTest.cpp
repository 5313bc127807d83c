// The toolbar as the program starts: every key shows its picture.
#include <QAction>

#include "ProgramUnderTest.h"
#include "main_window/KeyedToolBar.h"
#include "main_window/frmKV2.h"

namespace kv::test {
namespace {

using Toolbar = ProgramUnderTest;

TEST_F(Toolbar, KeysShowTheirPicturesNotTheirNames) {
    frmKV2& window = StartWithNewProject("Keys.kv3");
    for (const char* key : {"New", "Open", "Save", "Validate", "CalcCrown", "CalcFire", "Notes", "Log", "Exit", "Help"}) {
        QAction* button = window.barMain->button(key);
        ASSERT_NE(button, nullptr) << key;
        EXPECT_FALSE(button->icon().isNull()) << key;
    }
    EXPECT_TRUE(window.barMain->button(" ")->icon().isNull());  // the spacer stays blank
    Screenshot("toolbar.png", window.barMain);
}

}  // namespace
}  // namespace kv::test
