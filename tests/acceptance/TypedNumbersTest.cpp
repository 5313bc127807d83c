// Numbers a user types or pastes into the boxes of the main window: a number
// too large for any computation is refused at the box, naming it, and a text
// that is no number is refused by the fire run, naming its box. The program
// goes on either way. An empty temperature box is no temperature; a minus
// sign typed over a temperature is taken. Enter leads from box to box, and
// a button holding the keys shows it. Every path goes through key and mouse
// events, as X delivers them.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QWindow>

#include "FirePagesFixture.h"
#include "common/Numbers.h"
#include "support/UserInput.h"

namespace kv::test {
namespace {

class TypedNumbers : public FirePages {
protected:
    // The edit part of a box or of a list that takes typing.
    QLineEdit* Edit(const QString& name) const {
        if (auto* list = FindControl<QComboBox>(name)) return list->lineEdit();
        return Control<QLineEdit>(name);
    }
    // Clicks into the box, on its page, and selects its text with Ctrl+A, as
    // X sends it.
    QLineEdit* ClickInto(const QString& name) {
        QLineEdit* edit = Edit(name);
        if (!edit) return nullptr;
        kv::test::ShowPagesOf(edit);
        ClickAt(edit, edit->rect().center());
        Pump();
        EXPECT_TRUE(edit->hasFocus()) << name.toStdString();
        QTest::sendKeyEvent(QTest::Click, static_cast<QWidget*>(nullptr), Qt::Key_A, QString(QChar(0x01)),
                            Qt::ControlModifier);
        return edit;
    }
    // Ctrl+V as X sends it: the key with its control character.
    void Paste(const QString& text) {
        QApplication::clipboard()->setText(text);
        QTest::sendKeyEvent(QTest::Click, static_cast<QWidget*>(nullptr), Qt::Key_V, QString(QChar(0x16)),
                            Qt::ControlModifier);
        Pump();
    }
    // Delete as X sends it: the key with the character 127.
    void PressDelete() {
        QTest::sendKeyEvent(QTest::Click, static_cast<QWidget*>(nullptr), Qt::Key_Delete, QString(QChar(0x7f)),
                            Qt::NoModifier);
        Pump();
    }
    // Keys typed into the box, its text selected first.
    void TypeOver(const QString& name, const QString& text) {
        ASSERT_NE(ClickInto(name), nullptr) << name.toStdString();
        TypeKeys(text);
        Pump();
    }
    // The box clicked into, then its whole text selected by a drag of the
    // mouse from one end to the other.
    QLineEdit* DragAcross(const QString& name, bool leftToRight) {
        QLineEdit* edit = Edit(name);
        if (!edit) return nullptr;
        kv::test::ShowPagesOf(edit);
        ClickAt(edit, edit->rect().center());
        Pump();
        const int y = edit->height() / 2;
        QPoint from(2, y), to(edit->width() - 3, y);
        if (!leftToRight) std::swap(from, to);
        QWindow* window = edit->window()->windowHandle();
        auto at = [&](QPoint p) { return window->mapFromGlobal(edit->mapToGlobal(p)); };
        QTest::mousePress(window, Qt::LeftButton, {}, at(from));
        QTest::mouseMove(window, at((from + to) / 2));
        QTest::mouseMove(window, at(to));
        QTest::mouseRelease(window, Qt::LeftButton, {}, at(to));
        Pump();
        EXPECT_EQ(edit->selectedText(), edit->text()) << name.toStdString();
        return edit;
    }
    // The message of the command's environment warning listing these lines.
    static QString Warning(const QString& lines) {
        return "Please correct the following environment values: \r\r" + lines;
    }
};

// The points where two pictures of a control differ as dark from light.
int StarkDifferences(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height();
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 100) ++count;
    return count;
}

// The boxes whose change handlers once ended the program on such a number,
// with the caption the status line names them by. The fire effects page comes
// first: a change elsewhere marks the fire calculation needed, and the page
// is then entered only through a run.
const struct {
    const char* box;
    const char* caption;
} kOnceFatal[] = {
    {"txtHours", "Hours Fire Has Been Growing"},
    {"txtWS", "20-Foot Wind Speed (mph)"},
    {"cboWindReduce", "Wind Adjustment Factor"},
    {"txtTemp", "Temperature (F)"},
    {"txt1HrFM", "1 Hour Fuel Moisture (%)"},
    {"txtDDWSurf_2", "Current Surface Fuel Profile: Foliage"},
    {"txtDDWSurf_3", "Current Surface Fuel Profile: 1 Hour"},
    {"txtDDWSurf_4", "Current Surface Fuel Profile: 10 Hour"},
    {"txtDDWSurf_5", "Current Surface Fuel Profile: 100 Hour"},
    {"txtDDWSurf_6", "Current Surface Fuel Profile: 1000 Hour"},
    {"txtCBD", "Critical Canopy Bulk Density (lbs/ft3)"},
    {"txtWFSmall", "Weighting Factor Small (0\"-3\")"},
    {"txtWF1Hour", "Weighting Factor 1 Hour"},
    {"txtWFDepth", "Weighting Factor Depth"},
};

// "1" and 309 zeros, typed: the last zero would carry the number beyond the
// range of a double and is refused; the box keeps the rest and the status
// line names it.
TEST_F(TypedNumbers, ANumberTooLargeIsRefusedAtTheKeyNamingTheBox) {
    OpenAndCalculateCrown();
    CalculateFire();  // the fire effects page shows a run
    const QString largest = "1" + QString(308, '0');
    for (const auto& c : kOnceFatal) {
        TypeOver(c.box, largest + "0");
        QLineEdit* edit = Edit(c.box);
        // An empty profile box puts a 0 in front of what is typed.
        EXPECT_EQ(TryStrictValue(edit->text().toStdString()), 1e308) << c.box;
        EXPECT_TRUE(Status().startsWith(QString(c.caption) + ": the number is too large"))
            << c.box << ": " << Status().toStdString();
    }
    ASSERT_TRUE(Window().isVisible());
}

// Pasted by Ctrl+V: a number beyond the range goes nowhere; the text the box
// held stays.
TEST_F(TypedNumbers, APastedNumberTooLargeLeavesTheBoxAsItWas) {
    OpenAndCalculateCrown();
    CalculateFire();
    for (const auto& c : kOnceFatal) {
        QLineEdit* edit = ClickInto(c.box);
        ASSERT_NE(edit, nullptr) << c.box;
        const QString before = edit->text();
        Paste("1e999");
        EXPECT_EQ(edit->text(), before) << c.box;
        EXPECT_EQ(Status(), QString(c.caption) + ": the number is too large to be used; the box keeps its text");
    }
}

// A number that fits but whose results do not (the critical density in
// kg/m3, the fire size after so many hours) is reported naming the box; the
// fire run names the input it cannot compute with.
TEST_F(TypedNumbers, AResultTooLargeNamesTheBoxItCameFrom) {
    OpenAndCalculateCrown();
    CalculateFire();
    const QString largest = "1" + QString(308, '0');
    TypeOver("txtHours", largest);
    TypeOver("txtTemp", "71");  // the fire is to be calculated again
    Key("CalcFire");
    EXPECT_EQ(Status(), "The fire cannot be computed from Hours Fire Has Been Growing 1E+308 (Overflow)");

    TypeOver("txtCBD", largest);
    EXPECT_EQ(Status(), "Critical Canopy Bulk Density (lbs/ft3): the number is too large to compute with");
}

// Pasted texts that are no number are refused by the run, naming the box,
// where they once ran as 0 or as their leading number.
TEST_F(TypedNumbers, APastedTextThatIsNoNumberStopsTheRunNamingTheBox) {
    OpenAndCalculateCrown();
    CalculateFire();
    const QString rateBefore = Text("txtROS");
    const struct {
        const char* box;
        const char* text;
        const char* named;
    } cases[] = {{"txtTemp", "inf", "Temperature (F) (txtTemp) does not hold a number: \"inf\""},
                 {"cboSlope_1", "nan", "Slope Steepness (%) (cboSlope_1) does not hold a number: \"nan\""},
                 {"txt1HrFM", "1.2.3", "1 Hour Fuel Moisture (%) (txt1HrFM) does not hold a number: \"1.2.3\""}};
    for (const auto& c : cases) {
        QLineEdit* edit = ClickInto(c.box);
        ASSERT_NE(edit, nullptr) << c.box;
        const QString before = edit->text();
        Paste(c.text);
        EXPECT_EQ(edit->text(), c.text);
        dialogs.messages.clear();
        Key("CalcFire");
        ASSERT_EQ(dialogs.messages.size(), 1u) << c.box;
        EXPECT_TRUE(dialogs.messages[0].text.contains(c.named)) << dialogs.messages[0].text.toStdString();
        EXPECT_EQ(Text("txtROS"), rateBefore);
        TypeOver(c.box, before);
    }
    CalculateFire();
    EXPECT_EQ(Text("txtROS"), rateBefore);
}

// Mended: an empty "Temperature (F)" box read 0 deg F, passed the range
// check, and the run showed a scorch height and every tree's mortality for a
// temperature nobody entered. The run is refused in the environment
// warning, naming the box; the spot temperature box too while spotting is
// on. 0 typed is a temperature. (Mended on the way: Delete, which X sends
// with a character, was swallowed by the boxes' key filters.)
TEST_F(TypedNumbers, AnEmptyTemperatureBoxRefusesTheRun) {
    OpenAndCalculateCrown();
    ClickModel("TU03");
    CalculateFire();
    const std::string shown = Figures(Shown());

    ASSERT_NE(ClickInto("txtTemp"), nullptr);
    PressDelete();
    ASSERT_EQ(Text("txtTemp"), "");
    dialogs.messages.clear();
    Key("CalcFire");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, Warning("Temperature must be entered, in range of -40 to 120 f \r"));
    EXPECT_EQ(Control<QTabWidget>("tabCrownFire")->currentIndex(), kEnvironmentPage);
    EXPECT_TRUE(FireNeeded());
    EXPECT_EQ(Figures(Shown()), shown);

    // The twin took the 0 typed; emptied while spotting is on, it is refused.
    TypeOver("txtTemp", "0");
    Tick("chkCalcSpot", true);
    ASSERT_NE(ClickInto("txtTempSpotIgnite"), nullptr);
    PressKey(Qt::Key_Backspace);
    dialogs.messages.clear();
    Key("CalcFire");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, Warning("Spot Temperature must be entered, in range of -40 to 120 f \r"));
    EXPECT_TRUE(FireNeeded());

    TypeOver("txtTempSpotIgnite", "0");
    CalculateFire();
    EXPECT_EQ(RequestShown().environment.temperature, 0);
    EXPECT_EQ(RequestShown().spotting.temperature, 0);
    EXPECT_TRUE(Shown().scorchHeight.has_value());
}

// Mended: a minus typed over a temperature selected whole by Ctrl+A or by a
// drag from left to right was swallowed: the box held 40 and the run took
// 40 deg F without a word. A leading minus is taken however the old text
// was selected, in both temperature boxes; typed into an emptied box or
// pasted, as before.
TEST_F(TypedNumbers, AMinusTypedOverATemperatureIsTaken) {
    OpenAndCalculateCrown();
    ClickModel("TU03");
    for (const QString box : {"txtTemp", "txtTempSpotIgnite"}) {
        SCOPED_TRACE(box.toStdString());
        TypeOver(box, "-40");  // over the text selected by Ctrl+A
        EXPECT_EQ(Text(box), "-40");
        for (bool leftToRight : {true, false}) {
            TypeOver(box, "70");
            ASSERT_NE(DragAcross(box, leftToRight), nullptr);
            TypeKeys("-40");
            EXPECT_EQ(Text(box), "-40") << (leftToRight ? "dragged to the right" : "dragged to the left");
        }
        ASSERT_NE(ClickInto(box), nullptr);
        PressKey(Qt::Key_Backspace);
        TypeKeys("-40");
        EXPECT_EQ(Text(box), "-40") << "typed into the emptied box";
        TypeOver(box, "70");
        ASSERT_NE(ClickInto(box), nullptr);
        Paste("-40");
        EXPECT_EQ(Text(box), "-40") << "pasted";
        // One minus, in front only.
        TypeKeys("-");
        EXPECT_EQ(Text(box), "-40");
    }
    TypeOver("txtTemp", "-40");
    Tick("chkCalcSpot", true);
    CalculateFire();
    EXPECT_EQ(RequestShown().environment.temperature, -40);
    EXPECT_EQ(RequestShown().spotting.temperature, -40);
}

// Mended: Enter in the 1-hour box moved the keys onto its assistant button,
// which showed nothing, and the next number typed was lost. Enter (as Tab)
// leads from box to box, the assistant buttons after the last box.
TEST_F(TypedNumbers, EnterLeadsFromBoxToBoxOnTheEnvironmentPage) {
    OpenAndCalculateCrown();
    ASSERT_NE(ClickInto("txt1HrFMReference"), nullptr);
    const char* path[] = {"txt1HrFMReference", "txt1HrFM", "txt10hrFM", "txt100hrFM", "txtHerbFM", "txtWoodyFM"};
    const char* typed[] = {"7", "6", "8", "9", "120", "90"};
    for (std::size_t i = 0; i < std::size(path); ++i) {
        ASSERT_EQ(QApplication::focusWidget(), Edit(path[i])) << "the keys go to " << FocusHolder().toStdString();
        TypeKeys(typed[i]);
        PressKey(Qt::Key_Return);
    }
    EXPECT_EQ(QApplication::focusWidget(), Edit("txtWS")) << FocusHolder().toStdString();
    for (std::size_t i = 0; i < std::size(path); ++i) EXPECT_EQ(Text(path[i]), typed[i]);
}

// Mended: a button holding the keyboard focus looked as any other. It shows
// heavier edges and a dotted frame, gone again when the focus moves on.
TEST_F(TypedNumbers, AButtonHoldingTheFocusShowsIt) {
    OpenAndCalculateCrown();
    ShowFirePage(kEnvironmentPage);
    auto* button = Control<QPushButton>("cmd1HrAsst");
    ASSERT_NE(ClickInto("txtTreesTorch"), nullptr);
    const QImage normal = button->grab().toImage();
    for (int presses = 0; presses < 200 && QApplication::focusWidget() != button; ++presses) PressKey(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), button) << "Tab never reached the button";
    EXPECT_GT(StarkDifferences(button->grab().toImage(), normal), 20);
    Screenshot("focus-on-an-assistant-button.png");
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(StarkDifferences(button->grab().toImage(), normal), 0);
}

}  // namespace
}  // namespace kv::test
