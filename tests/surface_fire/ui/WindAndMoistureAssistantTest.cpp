// The wind adjustment, reference moisture and 1-hour correction assistants,
// driven from the main window's buttons.
#include "support/NamedControl.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QApplication>
#include <QKeyEvent>

#include "SurfaceFireDialogFixture.h"
#include "support/UserInput.h"

namespace kv::test {
namespace {

// Types the characters one key at a time, as the keyboard would.
void Type(QWidget* box, const QString& keys) {
    // Each character goes as its own press and release, with key code 0 and the character as text.
    // This way the box's key filter judges it as typed, not as set.
    for (QChar key : keys) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(key));
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(key));
        QApplication::sendEvent(box, &release);
    }
}

using WindAdjustTest = SurfaceFireDialogTest;

TEST_F(WindAdjustTest, ShowsFactorAndMidflameWindOfEachChoice) {
    NamedControl<QLineEdit>(*window, "txtWS")->setText("17");
    Open(NamedControl<QPushButton>(*window, "cmdWindAdjustAsst"), [](QDialog& d) {
        EXPECT_EQ(BoxText(d, "txtFactor"), "None");
        EXPECT_EQ(BoxText(d, "txtWS"), "None");
        EXPECT_FALSE(Child<QPushButton>(d, "cmdClose")->isEnabled());
        auto* tabs = Child<QTabWidget>(d, "VideoSoftIndexTab1");
        EXPECT_EQ(tabs->currentIndex(), 0);
        struct Case { int page; const char* option; const char* factor; const char* wind; };
        for (const Case& c : {Case{0, "OpUnshelteredFM_0", "0.6", "10.2"}, Case{0, "OpUnshelteredFM_1", "0.5", "8.5"},
                              Case{0, "OpUnshelteredFM_2", "0.4", "6.8"}, Case{0, "OpUnshelteredFM_3", "0.3", "5.1"},
                              Case{1, "optParitalSheltered", "0.3", "5.1"},
                              Case{2, "optFullySheltered_0", "0.2", "3.4"},
                              Case{2, "optFullySheltered_1", "0.1", "1.7"}}) {
            tabs->setCurrentIndex(c.page);
            kv::test::Click(Child<QRadioButton>(d, c.option));
            EXPECT_EQ(BoxText(d, "txtFactor"), c.factor) << c.option;
            EXPECT_EQ(BoxText(d, "txtWS"), c.wind) << c.option;
            EXPECT_TRUE(Child<QPushButton>(d, "cmdClose")->isEnabled());
        }
        Click(d, "cmdClose");
    });
    // The last choice, 0.1, is the factor that Close writes into cboWindReduce.
    EXPECT_EQ(NamedControl<QComboBox>(*window, "cboWindReduce")->currentText(), "0.1");
}

// Switching to page 1 and back clears the checked option, resets the factor to None and disables
// Close again. A fresh click restores 0.3, and Cancel leaves cboWindReduce as it was.
TEST_F(WindAdjustTest, APageSwitchClearsTheChoice) {
    const QString before = NamedControl<QComboBox>(*window, "cboWindReduce")->currentText();
    Open(NamedControl<QPushButton>(*window, "cmdWindAdjustAsst"), [](QDialog& d) {
        auto* tabs = Child<QTabWidget>(d, "VideoSoftIndexTab1");
        auto* option = Child<QRadioButton>(d, "OpUnshelteredFM_3");
        kv::test::Click(option);
        tabs->setCurrentIndex(1);
        tabs->setCurrentIndex(0);
        EXPECT_FALSE(option->isChecked());
        EXPECT_EQ(BoxText(d, "txtFactor"), "None");
        EXPECT_FALSE(Child<QPushButton>(d, "cmdClose")->isEnabled());
        kv::test::Click(option);
        EXPECT_EQ(BoxText(d, "txtFactor"), "0.3");
        Click(d, "cmdCancel");
    });
    EXPECT_EQ(NamedControl<QComboBox>(*window, "cboWindReduce")->currentText(), before);
}

// A wind of calm gives a midflame wind of 0, yet the factor 0.6 is still copied on Close.
TEST_F(WindAdjustTest, AWindThatIsNoNumberGivesNoMidflameWind) {
    NamedControl<QLineEdit>(*window, "txtWS")->setText("calm");
    Open(NamedControl<QPushButton>(*window, "cmdWindAdjustAsst"), [](QDialog& d) {
        kv::test::Click(Child<QRadioButton>(d, "OpUnshelteredFM_0"));
        EXPECT_EQ(BoxText(d, "txtWS"), "0");
        Click(d, "cmdClose");
    });
    EXPECT_EQ(NamedControl<QComboBox>(*window, "cboWindReduce")->currentText(), "0.6");
}

using ReferenceMoistureTest = SurfaceFireDialogTest;

// Returns the result and three derived boxes. In every case shown, txtFM_0 equals the result and
// txtFM_1 and txtFM_2 add 1 and 2, e.g. 5, 5, 6, 7.
QStringList Results(QDialog& d) {
    return {BoxText(d, "txtResults"), BoxText(d, "txtFM_0"), BoxText(d, "txtFM_1"), BoxText(d, "txtFM_2")};
}

// Both buttons open at 75 F and 30 %, whatever the reference box holds, with 23 temperature and 21
// humidity entries and a result of 5. Frame3 is visible only when the dialog is opened from
// cmd1HrRefAsst.
TEST_F(ReferenceMoistureTest, OpensAt75And30InEitherMode) {
    NamedControl<QLineEdit>(*window, "txt1HrFMReference")->setText("9");
    for (QPushButton* button : {NamedControl<QPushButton>(*window, "cmd1HrRefAsst"), NamedControl<QPushButton>(*window, "cmd1HrRefAsstSpot")}) {
        Open(button, [button, this](QDialog& d) {
            EXPECT_EQ(Child<QComboBox>(d, "cboTemp")->currentText(), "75");
            EXPECT_EQ(Child<QComboBox>(d, "cboHum")->currentText(), "30");
            EXPECT_EQ(Child<QComboBox>(d, "cboTemp")->count(), 23);
            EXPECT_EQ(Child<QComboBox>(d, "cboHum")->count(), 21);
            EXPECT_EQ(Results(d), QStringList({"5", "5", "6", "7"}));
            EXPECT_EQ(Child<QGroupBox>(d, "Frame3")->isVisible(), button == NamedControl<QPushButton>(*window, "cmd1HrRefAsst"));
            Click(d, "cmdCancel");
        });
    }
}

// Values above the lists are capped: 125 F shows 120 and 150 % shows 100. 29.5 F rounds into the
// 30 to 49 band, while 28.5 F stays in 10 to 29. An empty temperature keeps the result of 8 from
// 28.5 F, but an empty humidity at 75 F gives 1.
TEST_F(ReferenceMoistureTest, CapsRoundsAndKeepsTheLastValueOutsideTheTable) {
    Open(NamedControl<QPushButton>(*window, "cmd1HrRefAsst"), [](QDialog& d) {
        auto* temperature = Child<QComboBox>(d, "cboTemp");
        auto* humidity = Child<QComboBox>(d, "cboHum");
        humidity->setEditText("100");
        temperature->setEditText("125");
        EXPECT_EQ(temperature->currentText(), "120");
        EXPECT_EQ(BoxText(d, "txtResults"), "12");
        humidity->setEditText("150");
        EXPECT_EQ(humidity->currentText(), "100");
        humidity->setEditText("45");
        temperature->setEditText("29.5");
        EXPECT_EQ(BoxText(d, "txtResults"), "7");  // 30 to 49 F
        temperature->setEditText("28.5");
        EXPECT_EQ(BoxText(d, "txtResults"), "8");  // 10 to 29 F
        temperature->setEditText("");
        EXPECT_EQ(Results(d), QStringList({"8", "8", "9", "10"}));
        temperature->setEditText("75");
        humidity->setEditText("");
        EXPECT_EQ(BoxText(d, "txtResults"), "1");
        Click(d, "cmdCancel");
    });
}

// The typed keys replace the selected text. The x, the second point and the minus are dropped,
// leaving 8.52, and the cap also holds for text set directly in the humidity box.
TEST_F(ReferenceMoistureTest, KeyFilterTakesDigitsAndOnePoint) {
    Open(NamedControl<QPushButton>(*window, "cmd1HrRefAsst"), [](QDialog& d) {
        auto* temperature = Child<QComboBox>(d, "cboTemp");
        temperature->lineEdit()->setFocus();
        temperature->lineEdit()->selectAll();
        Type(temperature->lineEdit(), "8x.5.-2");
        EXPECT_EQ(temperature->currentText(), "8.52");
        auto* humidity = Child<QComboBox>(d, "cboHum");
        humidity->lineEdit()->setText("120");  // pasted past the key filter
        EXPECT_EQ(humidity->currentText(), "100");
        Click(d, "cmdCancel");
    });
}

TEST_F(ReferenceMoistureTest, CopiesIntoTheBoxesOfTheInputsItServes) {
    NamedControl<QLineEdit>(*window, "txt1HrFMReference")->setText("9");
    NamedControl<QLineEdit>(*window, "txt1HrFM")->setText("12");
    NamedControl<QLineEdit>(*window, "txt10hrFM")->setText("12");
    NamedControl<QLineEdit>(*window, "txt100hrFM")->setText("8");
    NamedControl<QLineEdit>(*window, "txtTemp")->setText("70");

    // The spot button at 75 F and 90 % gives 12 and fills only txt1HrFMSpotIgniteRef and
    // txt1HrFMSpotIgnite; the other boxes keep their values.
    Open(NamedControl<QPushButton>(*window, "cmd1HrRefAsstSpot"), [](QDialog& d) {
        Child<QComboBox>(d, "cboHum")->setEditText("90");
        Click(d, "cmdClose");
    });
    EXPECT_EQ(NamedControl<QLineEdit>(*window, "txt1HrFMSpotIgniteRef")->text(), "12");
    EXPECT_EQ(NamedControl<QLineEdit>(*window, "txt1HrFMSpotIgnite")->text(), "12");
    EXPECT_EQ(NamedControl<QLineEdit>(*window, "txt1HrFMReference")->text(), "9");
    EXPECT_EQ(NamedControl<QLineEdit>(*window, "txt10hrFM")->text(), "12");

    // With chkCopy cleared, only the reference takes the opening result of 5, and txt10hrFM and
    // txtTemp stay as they were.
    Open(NamedControl<QPushButton>(*window, "cmd1HrRefAsst"), [](QDialog& d) {
        Child<QCheckBox>(d, "chkCopy")->setChecked(false);
        Click(d, "cmdClose");
    });
    EXPECT_EQ(NamedControl<QLineEdit>(*window, "txt1HrFMReference")->text(), "5");
    EXPECT_EQ(NamedControl<QLineEdit>(*window, "txt10hrFM")->text(), "12");
    EXPECT_EQ(NamedControl<QLineEdit>(*window, "txtTemp")->text(), "70");

    // At 95.5 F and 20 % the result is 3. It goes into the reference and 1-hour boxes, with 4 and
    // 5 in the 10- and 100-hour boxes, and txtTemp gets the typed 95.5.
    Open(NamedControl<QPushButton>(*window, "cmd1HrRefAsst"), [](QDialog& d) {
        Child<QComboBox>(d, "cboTemp")->setEditText("95.5");
        Child<QComboBox>(d, "cboHum")->setEditText("20");
        Click(d, "cmdClose");
    });
    EXPECT_EQ(NamedControl<QLineEdit>(*window, "txt1HrFMReference")->text(), "3");
    EXPECT_EQ(NamedControl<QLineEdit>(*window, "txt1HrFM")->text(), "3");
    EXPECT_EQ(NamedControl<QLineEdit>(*window, "txt10hrFM")->text(), "4");
    EXPECT_EQ(NamedControl<QLineEdit>(*window, "txt100hrFM")->text(), "5");
    EXPECT_EQ(NamedControl<QLineEdit>(*window, "txtTemp")->text(), "95.5");  // not rounded

    NamedControl<QLineEdit>(*window, "txt1HrFMReference")->setText("9");
    // Cancel writes nothing, so the reference set to 9 just before stays.
    Open(NamedControl<QPushButton>(*window, "cmd1HrRefAsst"), [](QDialog& d) { Click(d, "cmdCancel"); });
    EXPECT_EQ(NamedControl<QLineEdit>(*window, "txt1HrFMReference")->text(), "9");
}

using OneHourCorrectionTest = SurfaceFireDialogTest;

// Picks an entry of cboVars_N by its text. Lists 0 to 5 are month, shading, time, site, aspect and
// slope, in the order the opening values below show.
void Select(QDialog& d, int list, const QString& entry) {
    Child<QComboBox>(d, qPrintable(QString("cboVars_%1").arg(list)))->setCurrentText(entry);
}

// Returns the reference, the correction, their sum, and that sum plus 1 and plus 2.
QStringList Sum(QDialog& d) {
    return {BoxText(d, "txtRefFM"), BoxText(d, "txtAdustFactor"), BoxText(d, "txtResults"),
            BoxText(d, "txtFM_0"), BoxText(d, "txtFM_1")};
}

// The dialog opens on August, Unshaded, 1500, Within 1000', South and 0-30%, a correction of 1, so
// 9 + 1 = 10, then 11 and 12. May at 0800, below, on a north aspect gives 2; 1800 above gives 4;
// shaded December gives 6 for either slope, which is 4 plus the site above.
TEST_F(OneHourCorrectionTest, OpensOnAnAugustAfternoonAndFollowsEveryList) {
    NamedControl<QLineEdit>(*window, "txt1HrFMReference")->setText("9");
    Open(NamedControl<QPushButton>(*window, "cmd1HrAsst"), [](QDialog& d) {
        const QStringList opening{"August", "Unshaded", "1500", "Within 1000'", "South", "0-30%"};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(Child<QComboBox>(d, qPrintable(QString("cboVars_%1").arg(i)))->currentText(), opening[i]);
        EXPECT_EQ(Sum(d), QStringList({"9", "1", "10", "11", "12"}));
        Select(d, 0, "May");
        Select(d, 2, "0800");
        Select(d, 3, "1000-2000' Below");
        Select(d, 4, "North");
        EXPECT_EQ(BoxText(d, "txtAdustFactor"), "2");
        Select(d, 2, "1800");
        Select(d, 3, "1000-2000' Above");
        EXPECT_EQ(BoxText(d, "txtAdustFactor"), "4");
        Select(d, 0, "December");
        Select(d, 1, "Shaded");
        for (const char* slope : {"0-30%", "31% +"}) {
            Select(d, 5, slope);
            EXPECT_EQ(BoxText(d, "txtAdustFactor"), "6");
        }
        Click(d, "cmdCancel");
    });
}

// The reference 12.5 stays fractional. August at 0800, below, south gives 3, so the boxes show
// 15.5, 16.5 and 17.5, and Close copies them into the 1-, 10- and 100-hour boxes.
TEST_F(OneHourCorrectionTest, AddsTheCorrectionToAFractionalReference) {
    NamedControl<QLineEdit>(*window, "txt1HrFMReference")->setText("12.5");
    NamedControl<QLineEdit>(*window, "txt10hrFM")->setText("12");
    Open(NamedControl<QPushButton>(*window, "cmd1HrAsst"), [](QDialog& d) {
        Select(d, 2, "0800");
        Select(d, 3, "1000-2000' Below");
        EXPECT_EQ(Sum(d), QStringList({"12.5", "3", "15.5", "16.5", "17.5"}));
        Click(d, "cmdClose");
    });
    EXPECT_EQ(NamedControl<QLineEdit>(*window, "txt1HrFM")->text(), "15.5");
    EXPECT_EQ(NamedControl<QLineEdit>(*window, "txt10hrFM")->text(), "16.5");
    EXPECT_EQ(NamedControl<QLineEdit>(*window, "txt100hrFM")->text(), "17.5");
}

TEST_F(OneHourCorrectionTest, ForSpottingCopiesOnlyTheSpottingMoisture) {
    NamedControl<QLineEdit>(*window, "txt1HrFMReference")->setText("9");
    NamedControl<QLineEdit>(*window, "txt1HrFMSpotIgniteRef")->setText("N/C");  // reads as 0: the correction alone
    NamedControl<QLineEdit>(*window, "txt1HrFM")->setText("12");
    NamedControl<QLineEdit>(*window, "txt10hrFM")->setText("12");
    // From the spot button frmAdd is hidden, and the result, 0 + 1, goes only into
    // txt1HrFMSpotIgnite.
    Open(NamedControl<QPushButton>(*window, "cmd1HrAsstSpot"), [](QDialog& d) {
        EXPECT_FALSE(Child<QGroupBox>(d, "frmAdd")->isVisible());
        EXPECT_EQ(BoxText(d, "txtResults"), "1");
        Click(d, "cmdClose");
    });
    EXPECT_EQ(NamedControl<QLineEdit>(*window, "txt1HrFMSpotIgnite")->text(), "1");
    EXPECT_EQ(NamedControl<QLineEdit>(*window, "txt1HrFM")->text(), "12");
    EXPECT_EQ(NamedControl<QLineEdit>(*window, "txt10hrFM")->text(), "12");

    // From cmd1HrAsst with chkCopy cleared, only txt1HrFM takes 9 + 1 = 10 and txt10hrFM keeps 12;
    // the later Cancel changes nothing.
    Open(NamedControl<QPushButton>(*window, "cmd1HrAsst"), [](QDialog& d) {
        Child<QCheckBox>(d, "chkCopy")->setChecked(false);
        Click(d, "cmdClose");
    });
    EXPECT_EQ(NamedControl<QLineEdit>(*window, "txt1HrFM")->text(), "10");
    EXPECT_EQ(NamedControl<QLineEdit>(*window, "txt10hrFM")->text(), "12");

    Open(NamedControl<QPushButton>(*window, "cmd1HrAsst"), [](QDialog& d) { Click(d, "cmdCancel"); });
    EXPECT_EQ(NamedControl<QLineEdit>(*window, "txt1HrFM")->text(), "10");
}

}  // namespace
}  // namespace kv::test
