/*
 * Tests ShowStatus against a window registered with SetStatusWindow that holds a status panel and
 * an icon label. Each status kind sets the panel's text, background, text colour and boldness,
 * plus the icon's iconKey property. Beeps are counted by ScriptedDialogs. The fixture unregisters
 * the window in its destructor so that no later test reaches a destroyed window.
 */
#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

#include "support/ScriptedDialogs.h"
#include "window_conventions/QtColor.h"
#include "window_conventions/StatusLine.h"

namespace kv {
namespace {

class StatusLineTest : public ::testing::Test {
protected:
    StatusLineTest() {
        panel = new QLabel(&window);
        // The status line finds its labels in the registered window, so they carry these object
        // names.
        panel->setObjectName("lblStatus_0");
        icon = new QLabel(&window);
        icon->setObjectName("eleMessageIcon");
        SetStatusWindow(&window);
        window.show();
    }
    // Runs before the members are destroyed, so the window is unregistered while it still exists.
    ~StatusLineTest() override { SetStatusWindow(nullptr); }

    QColor Background() const { return panel->palette().color(QPalette::Window); }
    QColor TextColor() const { return panel->palette().color(QPalette::WindowText); }
    QColor ButtonFace() const { return QApplication::palette().color(QPalette::Button); }

    // Declared first so it is destroyed last, outliving the window.
    test::ScriptedDialogs dialogs;
    QWidget window;
    QLabel* panel;
    QLabel* icon;
};

// While the main window is hidden nothing changes and no beep sounds.
TEST_F(StatusLineTest, HiddenMainWindowKeepsTheLineAsItIs) {
    window.hide();
    ShowStatus(status::Error, "Bad");
    EXPECT_EQ(panel->text(), "");
    EXPECT_EQ(dialogs.beeps, 0);
}

TEST_F(StatusLineTest, ErrorShowsWhiteBoldOnRedAndBeepsEachTime) {
    ShowStatus(status::Error, "First");
    ShowStatus(status::Error, "Second");
    // Each error beeps, so two errors give two beeps, and the later text replaces the earlier.
    EXPECT_EQ(dialogs.beeps, 2);
    EXPECT_EQ(panel->text(), "Second");
    EXPECT_EQ(Background(), QColor(255, 0, 0));
    EXPECT_EQ(TextColor(), QColor(255, 255, 255));
    EXPECT_TRUE(panel->font().bold());
    EXPECT_EQ(icon->property("iconKey").toString(), "Error");
}

TEST_F(StatusLineTest, InformationAfterErrorIsBlueOnRed) {
    ShowStatus(status::Error, "Bad");
    ShowStatus(status::Information, "Computing Kavarin");
    EXPECT_EQ(panel->text(), "Computing Kavarin");
    // Information keeps the red background an error left and only changes the text to blue.
    EXPECT_EQ(Background(), QColor(255, 0, 0));
    EXPECT_EQ(TextColor(), QColor(0, 0, 255));
    EXPECT_EQ(icon->property("iconKey").toString(), "Info");
}

TEST_F(StatusLineTest, PlainInformationRestoresTheButtonFace) {
    ShowStatus(status::Error, "Bad");
    ShowStatus(status::PlainInformation, "Inventory OK");
    EXPECT_EQ(Background(), ButtonFace());
    EXPECT_EQ(TextColor(), QColor(0, 0, 255));
    EXPECT_TRUE(panel->font().bold());
}

TEST_F(StatusLineTest, ClearIgnoresItsTextAndKeepsTheTextColour) {
    ShowStatus(status::Error, "Bad");
    ShowStatus(status::Clear, "ignored");
    EXPECT_EQ(panel->text(), "");
    EXPECT_EQ(Background(), ButtonFace());
    // Clear empties the text and restores the button face, but leaves the white text colour the
    // error set; bold is turned off.
    EXPECT_EQ(TextColor(), QColor(255, 255, 255));
    EXPECT_FALSE(panel->font().bold());
}

TEST_F(StatusLineTest, UnknownKindChangesNothing) {
    ShowStatus(status::Information, "Kept");
    // 5 is not one of the status kinds, so the text stays and no beep sounds.
    ShowStatus(5, "Other");
    EXPECT_EQ(panel->text(), "Kept");
    EXPECT_EQ(dialogs.beeps, 0);
}

TEST(ColorFromBgr, ReadsBlueGreenRedOrder) {
    EXPECT_EQ(ColorFromBgr(0xFF0000), QColor(0, 0, 255));
    // The low byte is red: 0x0080FF gives red 0xFF, green 0x80 and blue 0.
    EXPECT_EQ(ColorFromBgr(0x0080FF), QColor(255, 128, 0));
    EXPECT_EQ(ColorFromBgr(0x808000), QColor(0, 128, 128));
}

}  // namespace
}  // namespace kv
