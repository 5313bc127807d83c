// How the results page shows a run: each figure in its box's pattern, the
// colours of each fire type, the canopy values a fire-only run puts in use,
// and the boxes that must hold numbers.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "FireRunWindowFixture.h"
#include "fire_run/ui/FireResultTexts.h"
#include "fire_run/ui/FireRunCommands.h"
#include "fire_run/ui/ShowFireRunResult.h"
#include "main_window/ProgramState.h"

namespace kv::test {
namespace {

// A figure shows as the box it was taken from shows it: the crown rate and
// a surface fire's canopy intensity without a leading zero.
TEST(FireResultTexts, FiguresInTheirBoxesPatterns) {
    CrownFireFigures c;
    c.fireRateOfSpread = 0.5;
    c.fireRateSource = FireRateSource::Surface;
    EXPECT_EQ(FireRateText(c), "0.5");
    c.fireRateSource = FireRateSource::Crown;
    EXPECT_EQ(FireRateText(c), ".5");
    EXPECT_EQ(RateUsedText(0.5), "ROS used: 0.5 (ch/hr)");

    c.canopyIntensity = 0.3;
    c.fireType = FireType::SurfaceConditional;
    EXPECT_EQ(CanopyIntensityText(c), ".3");
    c.fireType = FireType::Passive;
    EXPECT_EQ(CanopyIntensityText(c), "0.3");
    c.canopyIntensity = 1233.12028576233;
    EXPECT_EQ(CanopyIntensityText(c), "1233.12028576233");

    EXPECT_EQ(FigureText(std::nullopt, "####.0"), "N/C");
    EXPECT_EQ(FigureText(0.0, "#####.0"), ".0");
    EXPECT_EQ(FigureText(0.0, "####0.00"), "0.00");
    for (auto [mark, text] : std::initializer_list<std::pair<CompareMark, const char*>>{
             {CompareMark::Exceeded, ">"}, {CompareMark::NotExceeded, "<"},
             {CompareMark::NoCritical, " "}, {CompareMark::NotShown, ""}})
        EXPECT_EQ(CompareMarkText(mark), text);
}

// The tooltip of the crown fraction burned: the exponential method's
// fraction as the box shows it, the linear method's in full.
TEST(FireResultTexts, CrownFractionTipAndDiagnostics) {
    CrownFireFigures c;
    EXPECT_FALSE(CrownFractionTip(c));
    c.computedCrownFraction = 0.418333185471488;
    c.diagnostics = CrownFractionDiagnostics{CrownFractionMethod::Linear, 6.88743233400609, 53.8552246881406};
    EXPECT_EQ(CrownFractionTip(c), "0.418333185471488");
    EXPECT_EQ(CrowningWindRateText(*c.diagnostics), "ROS-SA: 53.8552246881406");
    EXPECT_EQ(InitiationRateText(*c.diagnostics), "ROS-Init: 6.88743233400609");
    c.diagnostics = CrownFractionDiagnostics{CrownFractionMethod::Exponential, 6.87850098619329, {}};
    EXPECT_EQ(CrownFractionTip(c), "0.42");
    EXPECT_EQ(CrowningWindRateText(*c.diagnostics), "RP4 Method");
    EXPECT_EQ(InitiationRateText(*c.diagnostics), "RP4 Method: Rcrit: 6.87850098619329");
}

using ShowFireRunResultTest = FireRunWindowTest;

QColor TextColour(QWidget* control) {
    return control->palette().color(qobject_cast<QLineEdit*>(control) ? QPalette::Text
                                                                       : QPalette::WindowText);
}
QColor BoxColour(QWidget* control) { return control->palette().color(QPalette::Base); }

// Green for a surface fire, orange for a passive and red for an active
// crown fire; the backgrounds of the fire's boxes follow.
TEST_F(ShowFireRunResultTest, ColoursOfEachFireType) {
    const QColor green(0, 128, 0), orange(192, 64, 0), red(255, 0, 0);
    const QColor lightGreen(192, 255, 192), lightOrange(255, 192, 128), lightRed(255, 192, 192);
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    struct Case {
        FireType type;
        FireRateSource source;
        QColor typeColour, rateColour, flameBack, crownRateBack;
    } const cases[] = {
        {FireType::Surface, FireRateSource::Surface, green, green, lightGreen, lightGreen},
        {FireType::SurfaceUnrealistic, FireRateSource::Surface, green, green, lightGreen, lightGreen},
        {FireType::SurfaceConditional, FireRateSource::Surface, green, green, lightGreen, lightGreen},
        {FireType::PassiveUnrealistic, FireRateSource::Surface, orange, green, lightOrange, buttonFace},
        {FireType::Passive, FireRateSource::Surface, orange, green, lightOrange, buttonFace},
        {FireType::Passive, FireRateSource::Crown, orange, orange, lightOrange, buttonFace},
        {FireType::ActiveWindDriven, FireRateSource::Crown, red, red, lightRed, lightRed},
        {FireType::ActivePlumeDominated, FireRateSource::Crown, red, red, lightRed, lightRed},
    };
    for (const Case& c : cases) {
        FireRunResult result;
        result.completed = true;
        result.crown.fireType = c.type;
        result.crown.fireRateSource = c.source;
        ShowFireRunResult(*window, result);
        const char* type = FireTypeText(c.type);
        EXPECT_EQ(TextOf("txtFireType"), type);
        EXPECT_EQ(TextColour(Control("txtFireType")), c.typeColour) << type;
        EXPECT_EQ(TextColour(Control("txtFireROS")), c.rateColour) << type;
        EXPECT_EQ(TextColour(Control("txtCanopyFireFlameLen")), c.typeColour) << type;
        EXPECT_EQ(BoxColour(Control("txtFlameLen_1")), c.flameBack) << type;
        EXPECT_EQ(BoxColour(Control("txtFLI_1")), c.flameBack) << type;
        EXPECT_EQ(BoxColour(Control("txtCrownROS")), c.crownRateBack) << type;
    }
}

// The transition ratio turns the ratios orange from 1 on, the active ratio
// red from 1 on; a mark shows red where the critical value is exceeded.
TEST_F(ShowFireRunResultTest, RatioColoursAndMarks) {
    const QColor lightGreen(192, 255, 192), lightOrange(255, 192, 128), lightRed(255, 192, 192);
    struct Case {
        double transition, active;
        QColor transitionBack, activeBack;
    } const cases[] = {{0.99, 1.5, lightGreen, lightGreen},
                       {1, 0.99, lightOrange, lightOrange},
                       {1, 1, lightOrange, lightRed}};
    for (const Case& c : cases) {
        FireRunResult result;
        result.completed = true;
        result.crown.transitionRatio = c.transition;
        result.crown.activeRatio = c.active;
        result.crown.flameLengthMark = CompareMark::Exceeded;
        result.crown.intensityMark = CompareMark::NoCritical;
        ShowFireRunResult(*window, result);
        EXPECT_EQ(BoxColour(Control("txtTransRatio")), c.transitionBack) << c.transition;
        EXPECT_EQ(BoxColour(Control("txtActRatio")), c.activeBack) << c.active;
    }
    EXPECT_EQ(TextOf("lblFl"), ">");
    EXPECT_EQ(TextColour(Control("lblFl")), QColor(255, 0, 0));
    EXPECT_EQ(TextOf("lblFli"), " ");
    EXPECT_EQ(TextColour(Control("lblFli")), QColor(0, 0, 0));
}

// A fire-only run that selects the maximum density method puts the area's
// adjusted density in use, shows it in kg/m3, and leaves the manual heights
// usable only for a density other than 0.
TEST_F(ShowFireRunResultTest, FireOnlyRunShowsTheDensityItPutsInUse) {
    SwitchToFireOnlyInputs();
    window->optCBDMethod[0]->setChecked(false);
    window->txtAvgCBD->setText("0.0125");
    RunFireBehavior(*window);
    EXPECT_TRUE(window->optCBDMethod[0]->isChecked());
    EXPECT_FALSE(window->optCalcCBH->isChecked());
    EXPECT_EQ(TextOf("txtCBDUsed"), "0.01");
    EXPECT_EQ(TextOf("txtCBHUsed"), "0");
    EXPECT_EQ(TextOf("lblCBDkgFB"), "0.1602 (kg/m3)");
    EXPECT_TRUE(window->cboCBHPlay->isEnabled());
    EXPECT_TRUE(window->cboCCHPlay->isEnabled());
    EXPECT_FALSE(window->cboCanopyBaseHeightPlay->isEnabled());

    window->optCBDMethod[0]->setChecked(false);
    window->txtAvgCBD->clear();
    RunFireBehavior(*window);
    EXPECT_EQ(TextOf("txtCBDUsed"), "0");
    EXPECT_EQ(TextOf("lblCBDkgFB"), "0.0 (kg/m3)");
    EXPECT_FALSE(window->cboCBHPlay->isEnabled());
    EXPECT_FALSE(window->cboCCHPlay->isEnabled());
}

// A box the run needs as a number that holds text stops the command before
// the run, with a message naming the box; nothing shown changes.
TEST_F(ShowFireRunResultTest, BoxesThatMustHoldNumbersAreNamed) {
    struct Case {
        const char* box;
        const char* text;
        const char* named;
    } const cases[] = {{"txtWS", "12/3", "20-Foot Wind Speed (mph): \"12/3\" is not a number"},
                       {"txtHours", "2x", "Hours Fire Has Been Growing: \"2x\" is not a number"}};
    for (const Case& c : cases) {
        dialogs.messages.clear();
        window->txtROS->setText("before");
        const QString old = TextOf(c.box);
        qobject_cast<QLineEdit*>(Control(c.box))->setText(c.text);
        CalculateFireCommand(*window);
        ASSERT_EQ(dialogs.messages.size(), 1u) << c.box;
        EXPECT_TRUE(dialogs.messages[0].text.contains(c.named)) << dialogs.messages[0].text.toStdString();
        EXPECT_EQ(TextOf("txtROS"), "before");
        qobject_cast<QLineEdit*>(Control(c.box))->setText(old);
    }
}

}  // namespace
}  // namespace kv::test
