/*
 * Tests the button and border looks. GetButtonColors reads a button's current colours,
 * HighlightButton and UnhighlightButton switch between two looks, and FlashButton shows a pressed
 * look while running the event loop itself, then returns. ConnectButtonLooks makes plain child
 * buttons follow Enter and Leave events. The fixture builds a form whose editable boxes and combo
 * get a FlatControl child from FlattenFormControls, whose state follows hover, focus and the open
 * list.
 */
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "window_conventions/ButtonLooks.h"
#include "window_conventions/CommandButton.h"
#include "window_conventions/FlatBorders.h"
#include "window_conventions/QtColor.h"

namespace kv {
namespace {

// Checks the back colour and that the dark shadow, light shadow and highlight all share the one
// edge colour.
void ExpectLook(const QPushButton& button, uint32_t back, uint32_t edges) {
    const ButtonColors colors = GetButtonColors(&button);
    EXPECT_EQ(colors.back, back);
    EXPECT_EQ(colors.darkShadow, edges);
    EXPECT_EQ(colors.lightShadow, edges);
    EXPECT_EQ(colors.highlight, edges);
}

TEST(ButtonLooks, HoverAndNormalLooksAlternate) {
    CommandButton button("Close");
    ExpectLook(button, bgr::LightBlue, bgr::Black);
    // Runs twice so that switching back and forth is shown to repeat, not to work only once.
    for (int i = 0; i < 2; ++i) {
        HighlightButton(&button);
        ExpectLook(button, 0xC0FFFF, 0x80FF);
        UnhighlightButton(&button);
        ExpectLook(button, 0xFFC0C0, 0);
    }
}

TEST(ButtonLooks, FlashShowsOrangeForAQuarterSecondThenTheHoverLook) {
    CommandButton button("Close");
    button.show();
    bool sawPressedLook = false;
    // A zero timer fires at the flash's first turn of the event loop, however
    // late a busy machine lets the flash run.
    QTimer::singleShot(0, [&] {
        const ButtonColors colors = GetButtonColors(&button);
        sawPressedLook = colors.back == bgr::Orange && colors.highlight == bgr::White;
    });
    QElapsedTimer clock;
    clock.start();
    // FlashButton returns only after the flash, so the elapsed time is at least
    // kFlashMilliseconds. The zero timer can only have fired if the call ran the event loop
    // meanwhile.
    EXPECT_TRUE(FlashButton(&button, false));
    EXPECT_GE(clock.elapsed(), kFlashMilliseconds);
    EXPECT_TRUE(sawPressedLook);
    // With false the button ends in the hover look, and with true it ends in the normal look.
    ExpectLook(button, bgr::LightYellow, bgr::Orange);
    EXPECT_TRUE(FlashButton(&button, true));
    ExpectLook(button, bgr::LightBlue, bgr::Black);
}

TEST(ButtonLooks, SecondFlashOfTheSameButtonIsRefused) {
    CommandButton button("OK");
    // Starts true, so the test also fails if the timer never runs inside the outer flash.
    bool nestedResult = true;
    // Fires while the outer flash is still running, so this is a second flash of the same button.
    // It gets false, while the outer call still reports true.
    QTimer::singleShot(0, [&] { nestedResult = FlashButton(&button, false); });
    EXPECT_TRUE(FlashButton(&button, false));
    EXPECT_FALSE(nestedResult);
}

TEST(ButtonLooks, ConnectedButtonFollowsTheMouse) {
    QWidget form;
    auto* plain = new QPushButton("Plain", &form);
    // Only the form is passed, yet its plain QPushButton child follows the mouse. sendEvent
    // delivers each event at once, so the look can be checked right after.
    ConnectButtonLooks(&form);
    ExpectLook(*plain, bgr::LightBlue, bgr::Black);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(plain, &enter);
    ExpectLook(*plain, bgr::LightYellow, bgr::Orange);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(plain, &leave);
    ExpectLook(*plain, bgr::LightBlue, bgr::Black);
}

class FlatBordersTest : public ::testing::Test {
protected:
    FlatBordersTest() {
        auto* layout = new QVBoxLayout(&form);
        edit = new QLineEdit(&form);
        locked = new QLineEdit(&form);
        locked->setReadOnly(true);
        combo = new QComboBox(&form);
        combo->addItems({"a", "b"});
        other = new QLineEdit(&form);
        for (QWidget* w : {static_cast<QWidget*>(edit), static_cast<QWidget*>(locked),
                           static_cast<QWidget*>(combo), static_cast<QWidget*>(other)})
            layout->addWidget(w);
        // The count is taken before flattening, so the differences below count only this form's
        // decorations.
        before = FlatControlCount();
        FlattenFormControls(&form);
        form.show();
    }
    // Looks through all of the control's descendants and gives null when the control was left
    // undecorated.
    static FlatControl* Decoration(QWidget* w) { return w->findChild<FlatControl*>(); }

    QWidget form;
    QLineEdit* edit;
    QLineEdit* locked;
    QComboBox* combo;
    QLineEdit* other;
    int before = 0;
};

TEST_F(FlatBordersTest, LockedBoxIsFlatWithoutAFrame) {
    EXPECT_FALSE(locked->hasFrame());
    EXPECT_EQ(Decoration(locked), nullptr);
    ASSERT_NE(Decoration(edit), nullptr);
    ASSERT_NE(Decoration(combo), nullptr);
    // The edit, the combo and the other box are decorated and the read-only box is not: 4 − 1 = 3.
    EXPECT_EQ(FlatControlCount() - before, 3);
}

TEST_F(FlatBordersTest, FocusAndHoverLightTheFrame) {
    FlatControl* flat = Decoration(edit);
    EXPECT_EQ(flat->State(), FlatState::Normal);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(edit, &enter);
    EXPECT_EQ(flat->State(), FlatState::Highlighted);
    EXPECT_TRUE(flat->Hovering());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(edit, &leave);
    EXPECT_EQ(flat->State(), FlatState::Normal);

    QFocusEvent focusIn(QEvent::FocusIn);
    QCoreApplication::sendEvent(edit, &focusIn);
    EXPECT_EQ(flat->State(), FlatState::Highlighted);
    QFocusEvent focusOut(QEvent::FocusOut);
    QCoreApplication::sendEvent(edit, &focusOut);
    EXPECT_EQ(flat->State(), FlatState::Normal);
}

TEST_F(FlatBordersTest, OpenListDrawsThePressedButton) {
    FlatControl* flat = Decoration(combo);
    combo->showPopup();
    EXPECT_TRUE(flat->DroppedDown());
    // Opening the list puts the border into the Down state. After the list closes the state is
    // anything but Down, because hover or focus may still hold it lit.
    EXPECT_EQ(flat->State(), FlatState::Down);
    combo->hidePopup();
    EXPECT_FALSE(flat->DroppedDown());
    EXPECT_NE(flat->State(), FlatState::Down);
}

TEST_F(FlatBordersTest, LoadingAgainDecoratesAgain) {
    const int after = FlatControlCount();
    FlattenFormControls(&form);
    // Flattening the same form again adds another 3 decorations rather than skipping controls that
    // already have one.
    EXPECT_EQ(FlatControlCount() - after, 3);
}

}  // namespace
}  // namespace kv
