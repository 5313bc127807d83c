// Numbers a user types or pastes into the boxes of the main window: a number
// too large for any computation is refused at the box, naming it, and a text
// that is no number is refused by the fire run, naming its box. The program
// goes on either way. Every path goes through key and mouse events, as X
// delivers them.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>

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
    // Keys typed into the box, its text selected first.
    void TypeOver(const QString& name, const QString& text) {
        ASSERT_NE(ClickInto(name), nullptr) << name.toStdString();
        TypeKeys(text);
        Pump();
    }
};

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

}  // namespace
}  // namespace kv::test
