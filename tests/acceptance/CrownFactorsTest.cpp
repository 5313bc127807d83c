// The "Assumptions" tab as the user works on it: every factor marks the
// crown calculation needed, Reset puts the defaults back, the critical bulk
// density shows its metric twin and the weights their total.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "TreeListPaths.h"
#include "main_window/ProgramState.h"

namespace kv::test {
namespace {

class CrownFactors : public TreeListPaths {
protected:
    void OnAssumptions() {
        ShowPage("tabMain", 0);
        ShowPage("tabBU", 0);
    }
    // Another row of the list than the one it shows, chosen as the user does
    // on the page that holds it.
    void ChooseAnother(const QString& list) {
        ShowPagesOf(list);
        auto* combo = Control<QComboBox>(list);
        const int row = combo->currentIndex() == 1 ? 0 : 1;
        Choose(list, combo->itemText(row));
    }
};

TEST_F(CrownFactors, EveryFactorMarksTheCrownCalculationNeeded) {
    StartOnTheTreeList();
    OnAssumptions();
    for (const char* list : {"cboCBDAdjust", "cboCBHAdjust", "cboBioAdjust_1", "cboBioAdjust_2", "cboBioAdjust_3",
                             "cboRunMeanCBD", "cboRunMean", "cboCrownProp", "cboPreDomSpecies", "cboActivity",
                             "cboTip", "cboEastWest", "cboSlope_0"}) {
        MarkCrownCurrent();
        ChooseAnother(list);
        EXPECT_TRUE(CrownNeeded()) << list;
    }
    MarkCrownCurrent();
    OnAssumptions();
    Type("txtCBD", "0.01");
    EXPECT_TRUE(CrownNeeded());
    // A factor typed into an adjustment box, or a slope typed, marks it too.
    for (auto [box, typed] : {std::pair{"cboCBDAdjust", "1.25"}, {"cboCBHAdjust", "0.8"}, {"cboSlope_0", "35"}}) {
        MarkCrownCurrent();
        ShowPagesOf(box);
        Type(box, typed);
        EXPECT_TRUE(CrownNeeded()) << box;
    }
    // The fire environment shows the area's slope as typed.
    EXPECT_EQ(Text("txtAASlope"), "35");
}

TEST_F(CrownFactors, ResetPutsTheDefaultsBackAndLeavesTheCanopyAdjustments) {
    StartOnTheTreeList();
    OnAssumptions();
    for (const char* list : {"cboCBDAdjust", "cboCBHAdjust", "cboBioAdjust_1", "cboBioAdjust_2", "cboBioAdjust_3",
                             "cboRunMeanCBD", "cboRunMean", "cboCrownProp", "cboPreDomSpecies", "cboActivity",
                             "cboTip", "cboEastWest"})
        ChooseAnother(list);
    OnAssumptions();
    Type("txtCBD", "0.02");
    Type("txtWFSmall", ".3");
    Type("txtWFDepth", ".3");
    const QString cbdAdjust = Text("cboCBDAdjust"), cbhAdjust = Text("cboCBHAdjust");
    MarkCrownCurrent();
    Click("cmdReset");
    const std::pair<const char*, const char*> defaults[] = {
        {"cboBioAdjust_1", " .8"}, {"cboBioAdjust_2", " .6"},   {"cboBioAdjust_3", " .4"},
        {"txtCBD", "0.00069"},     {"cboCrownProp", " .5"},     {"cboRunMean", " 3"},
        {"cboRunMeanCBD", " 13"},  {"cboEastWest", "Intermountain"}, {"cboActivity", "Composite"},
        {"cboPreDomSpecies", "Composite"}, {"txtWFDepth", ".7"}, {"txtWFSmall", ".1"},
        {"txtWF1Hour", ".2"},      {"cboTip", "0"},             {"lblWeightTotal", "Total: 1"},
        {"lblCBDkg3m", "0.0111 (kg/m3)"}};
    for (const auto& [control, text] : defaults) EXPECT_EQ(Text(control), text) << control;
    EXPECT_EQ(Text("cboCBDAdjust"), cbdAdjust);
    EXPECT_EQ(Text("cboCBHAdjust"), cbhAdjust);
    EXPECT_TRUE(CrownNeeded());
}

TEST_F(CrownFactors, TheCriticalDensityShowsItsMetricTwinAndTakesNumbersOnly) {
    StartOnTheTreeList();
    OnAssumptions();
    Type("txtCBD", "0.0.1a1");  // a second point and a letter are swallowed
    EXPECT_EQ(Text("txtCBD"), "0.011");
    EXPECT_EQ(Text("lblCBDkg3m"), "0.1762 (kg/m3)");
    Type("txtCBD", "");
    EXPECT_EQ(Text("lblCBDkg3m"), "0.0 (kg/m3)");
    // The crown calculation takes no empty critical density: it says which box.
    ShowPage("tabBU", 1);
    Click("cmdAdd");
    Key("CalcCrown");
    EXPECT_EQ(Status(), "Compute KV: You have an error in Critical canopy bulk density (txtCBD) "
                        "does not hold a number: \"\"");
    EXPECT_TRUE(CrownNeeded());
}

TEST_F(CrownFactors, WeightsThatDoNotAddUpToOneStopTheSuggestion) {
    StartOnTheTreeList();
    OnAssumptions();
    Type("txtWFDepth", ".6");
    EXPECT_EQ(Text("lblWeightTotal"), "Total: 0.9");
    EXPECT_EQ(Status(), "Total must equal 1");
    EXPECT_FALSE(Enabled("cmdSmartFind"));
    EXPECT_EQ(Text("cmdSmartFind"), "Fix Weighting Factors");
    Type("txtWFDepth", ".7");
    EXPECT_EQ(Text("lblWeightTotal"), "Total: 1");
    EXPECT_TRUE(Enabled("cmdSmartFind"));
    EXPECT_EQ(Text("cmdSmartFind"), "Suggest Fuel Models");
}

TEST_F(CrownFactors, ThePageShowsEveryCaptionWhole) {
    StartWithNewProject("Shown.kv3", true);  // the restricted defaults shown too
    OnAssumptions();
    Window().resize(1280, 800);
    Pump();
    for (QLabel* label : Control<QWidget>("tabAssumptions")->findChildren<QLabel*>()) {
        if (!label->isVisible()) continue;
        if (label->wordWrap()) EXPECT_GE(label->height(), label->heightForWidth(label->width()));
        else EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
    }
    for (QComboBox* list : Control<QWidget>("tabAssumptions")->findChildren<QComboBox*>()) {
        if (!list->isVisible()) continue;
        EXPECT_GE(list->width(), list->minimumSizeHint().width()) << list->objectName().toStdString();
    }
    Screenshot("crown-factors.png", Control<QWidget>("tabAssumptions"));
}

}  // namespace
}  // namespace kv::test
