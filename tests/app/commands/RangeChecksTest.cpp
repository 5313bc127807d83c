// The range checks of the fire calculation command: one message box with
// every value out of range, the Environment page in front, and no run.
#include "support/NamedControl.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "FireRunWindowFixture.h"
#include "main_window/KvTabWidget.h"

namespace kv::test {
namespace {

const QString kHeading = "Please correct the following environment values: \r\r";

struct RangeCase {
    const char* box;
    const char* low;   // the low bound, which passes
    const char* high;  // the high bound, which passes
    const char* bad;   // just outside the range
    const char* message;
};

// Environment first, then the spotting values, in the order of the checks.
const std::vector<RangeCase>& Cases() {
    static const std::vector<RangeCase> cases = {
        {"txt1HrFMReference", "1", "60", "60.01", "1 Hour Reference Fuel Moisture must be in range of 1-60% "},
        {"txt1HrFM", "1", "60", "0.99", "1 Hour Fuel Moisture must be in range of 1-60% "},
        {"txt10hrFM", "1", "60", "61", "10 Hour Fuel Moisture must be in range of 1-60% "},
        {"txt100hrFM", "1", "60", "0", "100 Hour Fuel Moisture must be in range of 1-60% "},
        {"txtHerbFM", "30", "300", "301", "Herb Fuel Moisture must be in range of 30-300% "},
        {"txtWoodyFM", "30", "300", "29.9", "Shrub Fuel Moisture must be in range of 30-300% "},
        {"txtMidFlameWind", "0", "60", "60.01", "Midflame Wind must be in range of 0-60 MPH "},
        {"txtTemp", "-40", "120", "-41", "Temperature must be in range of -40 to 120 f "},
        {"cboSlope_1", "0", "604", "605", "Slope must be in the range 0 to 604% "},
        {"txtTempSpotIgnite", "-40", "120", "121", "Spot Temperature must be in range of -40 to 120 f "},
        {"txt1HrFMSpotIgniteRef", "1", "60", "abc",
         "Spot Reference 1 Hour Fuel Moisture must be in range of 1 - 60% "},
        {"txt1HrFMSpotIgnite", "1", "60", "61", "Spot 1 Hour Fuel Moisture must be in range of 1 - 60% "},
        {"txtWSSpotIgnite", "0", "80", "80.5", "Spot Wind must be in range of 0 - 80 MPH "},
        {"txtTreeHeightSpotIgnite", "0", "300", "301",
         "Spot Tree Height must be in range of 0 - 300 feet "},
        {"txtCoverHeightSpot", "0", "300", "-1",
         "Spot Mean Cover Height must be in range of 0 - 300 feet "},
        {"txtDBHSpot", "2", "40", "1.9", "Spot DBH must be in range of 2 - 40 inches "},
        {"txtTreesTorch", "1", "30", "31", "Spot Torching Trees must be in range of 1 - 30 trees "},
    };
    return cases;
}

class RangeChecksTest : public FireRunWindowTest {
protected:
    void Type(const char* box, const QString& text) {
        QWidget* control = Control(box);
        if (auto* combo = qobject_cast<QComboBox*>(control))
            combo->setEditText(text);
        else
            qobject_cast<QLineEdit*>(control)->setText(text);
    }
    // Types every box last, since a box's change may copy into its twin.
    void TypeAll(const char* RangeCase::*value) {
        for (const RangeCase& c : Cases()) Type(c.box, c.*value);
    }
};

TEST_F(RangeChecksTest, EveryCheckNamesItsValueAndStopsTheRun) {
    for (const RangeCase& c : Cases()) {
        // An environment value is copied into its spotting twin: spotting is
        // off while an environment value is checked alone.
        const QString box = c.box;
        NamedControl<QCheckBox>(*window, "chkCalcSpot")->setChecked(box.contains("Spot") || box.contains("Torch"));
        const QString good = TextOf(c.box);
        Type(c.box, c.bad);
        window->tabMain->setCurrentIndex(0);
        commands.CalculateFireCommand();
        EXPECT_EQ(window->EnvironmentErrors, QString(c.message) + "\r") << c.box;
        ASSERT_FALSE(dialogs.messages.empty()) << c.box;
        EXPECT_EQ(dialogs.messages.back().text, kHeading + c.message + "\r");
        EXPECT_EQ(dialogs.messages.back().icon, MessageIcon::Exclamation);
        EXPECT_EQ(dialogs.messages.back().title, "KV");
        EXPECT_EQ(window->tabMain->currentIndex(), 2);
        EXPECT_EQ(window->tabCrownFire->currentIndex(), 2);
        EXPECT_TRUE(TextOf("txtROS").isEmpty()) << c.box;
        Type(c.box, good);
    }
}

TEST_F(RangeChecksTest, BoundsBelongToTheRange) {
    for (auto bound : {&RangeCase::low, &RangeCase::high}) {
        TypeAll(bound);
        commands.CalculateFireCommand();
        EXPECT_TRUE(window->EnvironmentErrors.isEmpty()) << window->EnvironmentErrors.toStdString();
        EXPECT_TRUE(dialogs.messages.empty());
    }
}

// All failures in one box in the order of the checks; a second command
// lists them again rather than adding to the list. The 1-hr moisture went
// into its spotting twin too.
TEST_F(RangeChecksTest, FailuresAreListedTogetherEachTime) {
    Type("txt1HrFM", "0");
    Type("txtHerbFM", "301");
    const QString expected = kHeading +
                             "1 Hour Fuel Moisture must be in range of 1-60% \r"
                             "Herb Fuel Moisture must be in range of 30-300% \r"
                             "Spot 1 Hour Fuel Moisture must be in range of 1 - 60% \r";
    window->SetFireCalcState(0);
    for (int run = 0; run < 2; ++run) {
        commands.CalculateFireCommand();
        ASSERT_EQ(dialogs.messages.size(), run + 1u);
        EXPECT_EQ(dialogs.messages.back().text, expected);
    }
    EXPECT_TRUE(Key("CalcFire")->isEnabled());
}

// The spotting values are looked at only while spotting is switched on.
TEST_F(RangeChecksTest, SpottingValuesOnlyWhileSpottingIsOn) {
    Type("txtDBHSpot", "0");
    Type("txt1HrFMSpotIgniteRef", "abc");
    NamedControl<QCheckBox>(*window, "chkCalcSpot")->setChecked(false);
    commands.CalculateFireCommand();
    EXPECT_TRUE(window->EnvironmentErrors.isEmpty());
    EXPECT_EQ(TextOf("txtROS"), "26.5");

    NamedControl<QCheckBox>(*window, "chkCalcSpot")->setChecked(true);
    commands.CalculateFireCommand();
    EXPECT_EQ(window->EnvironmentErrors,
              "Spot Reference 1 Hour Fuel Moisture must be in range of 1 - 60% \r"
              "Spot DBH must be in range of 2 - 40 inches \r");
}

}  // namespace
}  // namespace kv::test
