// The results page as the fire commands fill it: the canopy values a
// fire-only run puts in use, and the boxes that must hold numbers.
#include "support/NamedControl.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "FireRunWindowFixture.h"
#include "main_window/ProgramState.h"
#include "main_window/views/RestrictedDefaultsView.h"

namespace kv::test {
namespace {

using ShowFireRunResultTest = FireRunWindowTest;

// A fire-only run that selects the maximum density method puts the area's
// adjusted density in use, shows it in kg/m3, and leaves the manual heights
// usable only for a density other than 0.
TEST_F(ShowFireRunResultTest, FireOnlyRunShowsTheDensityItPutsInUse) {
    SwitchToFireOnlyInputs();
    window->RestrictedDefaults().SetUpLists();  // as start-up leaves the what-if list: off
    Box("txtAvgCBD")->setText("0.0125");
    commands.RerunFireBehavior();
    EXPECT_TRUE(MaxDensityMethod()->isChecked());
    EXPECT_FALSE(NamedControl<QRadioButton>(*window, "optCalcCBH")->isChecked());
    EXPECT_EQ(TextOf("txtCBDUsed"), "0.01");
    EXPECT_EQ(TextOf("txtCBHUsed"), "0");
    EXPECT_EQ(TextOf("lblCBDkgFB"), "0.1602 (kg/m3)");
    EXPECT_TRUE(NamedControl<QComboBox>(*window, "cboCBHPlay")->isEnabled());
    EXPECT_TRUE(NamedControl<QComboBox>(*window, "cboCCHPlay")->isEnabled());
    EXPECT_FALSE(window->findChild<QComboBox*>("cboCanopyBaseHeightPlay")->isEnabled());

    Box("txtAvgCBD")->clear();
    commands.RerunFireBehavior();
    EXPECT_EQ(TextOf("txtCBDUsed"), "0");
    EXPECT_EQ(TextOf("lblCBDkgFB"), "0.0 (kg/m3)");
    EXPECT_FALSE(NamedControl<QComboBox>(*window, "cboCBHPlay")->isEnabled());
    EXPECT_FALSE(NamedControl<QComboBox>(*window, "cboCCHPlay")->isEnabled());
}

// A box the run needs as a number that holds text stops the command before
// the run, with a message naming the box; nothing shown changes.
TEST_F(ShowFireRunResultTest, BoxesThatMustHoldNumbersAreNamed) {
    struct Case {
        const char* box;
        const char* text;
        const char* named;
    } const cases[] = {{"txtWS", "12/3", "20-Foot Wind Speed (mph) (txtWS) does not hold a number: \"12/3\""},
                       {"txtHours", "2x", "Hours Fire Has Been Growing: \"2x\" is not a number"},
                       // Texts that once read as 0 or as their leading number.
                       {"txtTemp", "inf", "Temperature (F) (txtTemp) does not hold a number: \"inf\""},
                       {"cboSlope_1", "nan", "Slope Steepness (%) (cboSlope_1) does not hold a number: \"nan\""},
                       {"txt1HrFM", "1.2.3", "1 Hour Fuel Moisture (%) (txt1HrFM) does not hold a number: \"1.2.3\""}};
    auto edit = [this](const char* box) {
        if (auto* list = qobject_cast<QComboBox*>(Control(box))) return list->lineEdit();
        return qobject_cast<QLineEdit*>(Control(box));
    };
    for (const Case& c : cases) {
        dialogs.messages.clear();
        qobject_cast<QLineEdit*>(Control("txtROS"))->setText("before");
        const QString old = edit(c.box)->text();
        edit(c.box)->setText(c.text);
        commands.CalculateFireCommand();
        ASSERT_EQ(dialogs.messages.size(), 1u) << c.box;
        EXPECT_TRUE(dialogs.messages[0].text.contains(c.named)) << dialogs.messages[0].text.toStdString();
        EXPECT_EQ(TextOf("txtROS"), "before");
        edit(c.box)->setText(old);
    }
}

}  // namespace
}  // namespace kv::test
