// The results page as a view: each figure in its box's pattern, the colours
// of each fire type, and the handlers of the crown fire panel.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "ViewFixture.h"
#include "main_window/ProgramState.h"
#include "main_window/views/FireResultTexts.h"
#include "main_window/views/FireResultsView.h"
#include "support/UserInput.h"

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

class FireResultsViewTest : public ViewFixture {
protected:
    FireResultsView view{calc, program};
    QString TextOf(const char* name) const { return Text(view, name); }
    QWidget* Control(const char* name) const { return view.findChild<QWidget*>(name); }
};

QColor TextColour(QWidget* control) {
    return control->palette().color(qobject_cast<QLineEdit*>(control) ? QPalette::Text
                                                                       : QPalette::WindowText);
}
QColor BoxColour(QWidget* control) { return control->palette().color(QPalette::Base); }

// Green for a surface fire, orange for a passive and red for an active
// crown fire; the backgrounds of the fire's boxes follow.
TEST_F(FireResultsViewTest, ColoursOfEachFireType) {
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
        view.Show(result);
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

// Every fire type's text shows whole in its box, the longest too, on the
// page of the narrowest window the program lays out (1024 pixels wide).
TEST_F(FireResultsViewTest, EveryFireTypeShowsWhole) {
    view.resize(984, 640);
    view.show();
    auto* box = qobject_cast<QLineEdit*>(Control("txtFireType"));
    for (FireType type : {FireType::Surface, FireType::SurfaceUnrealistic, FireType::SurfaceConditional,
                          FireType::PassiveUnrealistic, FireType::Passive, FireType::ActiveWindDriven,
                          FireType::ActivePlumeDominated}) {
        FireRunResult result;
        result.completed = true;
        result.crown.fireType = type;
        view.Show(result);
        QApplication::processEvents();
        const int textWidth = box->fontMetrics().horizontalAdvance(box->text());
        EXPECT_GE(box->contentsRect().width() - 2 * box->textMargins().left() - 4, textWidth) << FireTypeText(type);
        EXPECT_EQ(box->toolTip(), FireTypeText(type));
    }
}

// The transition ratio turns the ratios orange from 1 on, the active ratio
// red from 1 on; a mark shows red where the critical value is exceeded.
TEST_F(FireResultsViewTest, RatioColoursAndMarks) {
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
        view.Show(result);
        EXPECT_EQ(BoxColour(Control("txtTransRatio")), c.transitionBack) << c.transition;
        EXPECT_EQ(BoxColour(Control("txtActRatio")), c.activeBack) << c.active;
    }
    EXPECT_EQ(TextOf("lblFl"), ">");
    EXPECT_EQ(TextColour(Control("lblFl")), QColor(255, 0, 0));
    EXPECT_EQ(TextOf("lblFli"), " ");
    EXPECT_EQ(TextColour(Control("lblFli")), QColor(0, 0, 0));
}


// A method chosen by the user or set by code reruns the fire behaviour; a
// base height option clicked reruns it and asks for the height message.
TEST_F(FireResultsViewTest, ChoicesRerunAtOnce) {
    ShowForUser(view);
    int reruns = 0, heights = 0;
    QObject::connect(&view, &FireResultsView::rerunRequested, [&] { ++reruns; });
    QObject::connect(&view, &FireResultsView::heightMessageRequested, [&] { ++heights; });
    view.SetMethod(CrownFractionMethod::Exponential);
    EXPECT_EQ(reruns, 1);
    EXPECT_EQ(view.Method(), CrownFractionMethod::Exponential);
    EXPECT_EQ(TextOf("cboCFBMethod"), "RMRS RP-4");
    kv::test::Click(Control("optOverRideCBH"));
    EXPECT_EQ(reruns, 2);
    EXPECT_EQ(heights, 1);
    EXPECT_TRUE(view.Choices().overrideBaseHeight);
    EXPECT_FALSE(view.Choices().adjustedBaseHeight);
}

// What a project keeps of the panel: the manual heights' list positions and
// the density typed in fire-only mode, the override height in tree-list mode.
TEST_F(FireResultsViewTest, WhatAProjectKeepsOfThePanel) {
    program.FireOnlyMode = true;
    view.ShowFireOnlyMode(5, 0.15, 10);
    ManualCanopyShown kept = view.ManualCanopy();
    EXPECT_EQ(kept.baseHeightPosition, 5);
    EXPECT_EQ(kept.bulkDensity, 0.15);
    EXPECT_EQ(kept.ceilingHeightPosition, 10);
    view.ShowFireOnlyMode(0, -99, -7);  // no density stored, no ceiling chosen
    kept = view.ManualCanopy();
    EXPECT_EQ(kept.baseHeightPosition, 0);
    EXPECT_EQ(kept.bulkDensity, 0);
    EXPECT_EQ(kept.ceilingHeightPosition, -1);

    program.FireOnlyMode = false;
    view.ShowTreeListMode();
    int chosen = 0;
    QObject::connect(&view, &FireResultsView::overrideBaseHeightChosen, [&](double feet) { chosen = int(feet); });
    view.ShowStoredOverrideBaseHeight(12);
    EXPECT_EQ(TextOf("cboCBHPlay"), "12");
    EXPECT_EQ(chosen, 0);  // shown, not chosen; the acceptance suite chooses one from the list
}

// Fire-only mode, base 120 and ceiling 100 chosen: the base moves to one
// foot below the ceiling, the base height used follows, no error, and the
// fire reruns; the canopy page is told the ceiling chosen.
TEST_F(FireResultsViewTest, ManualHeightsKeepTheBaseBelowTheCeiling) {
    program.FireOnlyMode = true;
    auto* base = qobject_cast<QComboBox*>(Control("cboCBHPlay"));
    auto* ceiling = qobject_cast<QComboBox*>(Control("cboCCHPlay"));
    view.ShowFireOnlyMode(119, 0.01, 148);  // base 120, ceiling 150
    ShowForUser(view);
    int reruns = 0;
    QStringList chosen;
    QObject::connect(&view, &FireResultsView::rerunRequested, [&] { ++reruns; });
    QObject::connect(&view, &FireResultsView::manualCeilingChosen, [&](const QString& h) { chosen << h; });
    ChooseEntry(ceiling, "100");
    EXPECT_TRUE(FireNeeded());
    EXPECT_EQ(base->currentText(), "99");
    EXPECT_EQ(TextOf("txtCBHUsed"), "99");
    ASSERT_GE(chosen.size(), 1);
    EXPECT_EQ(chosen.first(), "100");
    EXPECT_GE(reruns, 1);
    EXPECT_EQ(view.Choices().manualBaseHeight, 99);
    EXPECT_EQ(view.Choices().manualCeilingHeight, 100);

    // A base chosen at the ceiling lifts the ceiling one foot above it.
    ChooseEntry(base, "150");
    EXPECT_EQ(ceiling->currentText(), "151");
    EXPECT_EQ(TextOf("txtCBHUsed"), "150");
}

// The bulk density used: reformatted outside fire-only mode; in fire-only
// mode an edit marks the fire needed and a density of 0 disables the manual
// heights; the kg/m3 figure follows in both.
TEST_F(FireResultsViewTest, BulkDensityUsedShowsItselfAndItsMetricFigure) {
    auto* density = qobject_cast<QLineEdit*>(Control("txtCBDUsed"));
    density->setText(".0100");
    EXPECT_EQ(density->text(), "0.01");
    EXPECT_EQ(TextOf("lblCBDkgFB"), "0.1602 (kg/m3)");
    EXPECT_FALSE(FireNeeded());

    program.FireOnlyMode = true;
    density->setText("0");
    EXPECT_EQ(density->text(), "0");
    EXPECT_EQ(TextOf("lblCBDkgFB"), "0.0 (kg/m3)");
    EXPECT_TRUE(FireNeeded());
    EXPECT_FALSE(Control("cboCBHPlay")->isEnabled());
    EXPECT_FALSE(Control("cboCCHPlay")->isEnabled());
    density->setText("0.02");
    EXPECT_TRUE(Control("cboCBHPlay")->isEnabled());
}

// Digits and one point pass; Enter reruns in fire-only mode only.
TEST_F(FireResultsViewTest, BulkDensityKeys) {
    auto* density = qobject_cast<QLineEdit*>(Control("txtCBDUsed"));
    density->setReadOnly(false);
    density->clear();
    auto press = [density](int key, const QString& text) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(density, &event);
    };
    program.FireOnlyMode = true;
    for (const char* key : {"0", ".", "0", "a", ".", "2"})
        press(QString(key) == "." ? Qt::Key_Period : Qt::Key_A, key);
    EXPECT_EQ(density->text(), "0.02");
    int reruns = 0;
    QObject::connect(&view, &FireResultsView::rerunRequested, [&] { ++reruns; });
    press(Qt::Key_Return, "\r");
    EXPECT_EQ(reruns, 1);
    program.FireOnlyMode = false;
    press(Qt::Key_Return, "\r");
    EXPECT_EQ(reruns, 1);
}

// The crown fraction burned shows any number with two decimals, as the crown
// calculation writes it; "N/C" stays.
TEST_F(FireResultsViewTest, CrownFractionShowsTwoDecimals) {
    auto* fraction = qobject_cast<QLineEdit*>(Control("txtCrownFractBurnt"));
    const std::pair<const char*, const char*> cases[] = {
        {"0", "0.00"}, {".5", "0.50"}, {"1.0", "1.00"}, {"N/C", "N/C"}, {"abc", ""}};
    for (const auto& [written, shown] : cases) {
        fraction->setText(written);
        EXPECT_EQ(fraction->text(), shown) << written;
    }
}

// The override base height is chosen from its list only.
TEST_F(FireResultsViewTest, OverrideBaseHeightTakesNoTyping) {
    auto* base = qobject_cast<QComboBox*>(Control("cboCBHPlay"));
    base->addItem("1");
    base->addItem("2");
    QKeyEvent key(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5");
    QApplication::sendEvent(base->lineEdit(), &key);
    EXPECT_EQ(base->currentText(), "1");
}

}  // namespace
}  // namespace kv::test
