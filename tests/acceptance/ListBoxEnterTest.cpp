// Enter in a list box that takes typing, reached as a user goes from box to
// box: the box keeps the text it shows and the next fire run reads what it
// read before, on a new project and on a reopened one.
#include <QApplication>
#include <QComboBox>

#include "FirePagesFixture.h"
#include "support/UserInput.h"

namespace kv::test {
namespace {

// Every list box of the main window that takes typing, and whether it is
// open to the keys on a project whose canopy values are entered by hand.
const struct {
    const char* name;
    bool openWithoutTrees;
} kTypedListBoxes[] = {
    {"cboSlope_0", true},         // Inputs page, analysis area
    {"cboCBDAdjust", false},      // Assumptions page
    {"cboCBHAdjust", false},
    {"cboTreeClassSelected", true},
    {"cboCrownFireMOdel", true},  // its restricted defaults (Super User Mode)
    {"cboWindReduce", true},      // Environment page
    {"cboSlope_1", true},
    {"cboMoistContent", true},
    {"cboShading", true},
    {"cboCBHPlay", false},        // fire results page
};

class ListBoxEnter : public FirePages {
protected:
    // A new project without trees; its canopy values entered by hand, which
    // opens the fire pages.
    void StartNewProject() {
        StartWithNewProject("New.kv3", true);
        dialogs.answers.push_back(MessageAnswer::Yes);  // "... enter canopy values manually?"
        Trigger("mnuCalculateCrown");
        ASSERT_TRUE(Window().State().FireOnlyMode);
    }
    // A project of two plots run at 15 mi/h on a slope of 20 % with a
    // foliar moisture of 100 % (none of them an item of its list) and saved,
    // opened again from the command line and its crown and fire calculated.
    void StartReopenedProject() {
        OpenAndCalculateCrown();
        ShowFirePage(kEnvironmentPage);
        Type("txtWS", "15");
        Type("cboSlope_1", "20");
        Type("cboMoistContent", "100");
        Key("Save");
        CloseMainWindow(MessageAnswer::No);
        program.reset();
        StartWithProject(DataFile("Ridge.kv3"), true);
        Window().resize(1280, 860);
        Trigger("mnuCalculateCrown");
        ASSERT_FALSE(Window().Calc().CrownCalculationNeeded()) << Status().toStdString();
        ShowFirePage(kEnvironmentPage);
        ASSERT_EQ(Text("txtMidFlameWind"), "4.50");
        ASSERT_EQ(Text("cboSlope_1"), "20");
        ASSERT_EQ(Text("cboMoistContent"), "100");
        CalculateFire();
    }

    // The box's page shown and the box clicked into; then the keys go to
    // the control before it, as a user who goes from box to box by Enter.
    void ComeBefore(QComboBox* box) {
        QLineEdit* edit = box->lineEdit();
        kv::test::ShowPagesOf(edit);
        Pump();
        ASSERT_TRUE(ClickAt(edit, edit->rect().center()));
        Pump();
        Press(Qt::Key_Tab, Qt::ShiftModifier);
    }
    // Enter there, which moves on to the box as Tab does, and Enter in the box.
    void EnterTwice(QComboBox* box) {
        const QString before = FocusHolder();
        Press(Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), box)
            << "Enter in " << before.toStdString() << " moved the keys to " << FocusHolder().toStdString();
        Press(Qt::Key_Return);
    }

    // What the next fire run gives, to the last digit.
    std::string NextRun() const { return Figures(RunOf(RequestShown())); }

    void EnterKeepsEveryBox(bool withoutTrees) {
        for (const auto& row : kTypedListBoxes) {
            SCOPED_TRACE(row.name);
            auto* box = Control<QComboBox>(row.name);
            ASSERT_NE(box, nullptr);
            ASSERT_TRUE(box->isEditable());
            if (withoutTrees && !row.openWithoutTrees) {
                EXPECT_FALSE(box->isEnabled());
                continue;
            }
            ComeBefore(box);
            const QString shown = box->currentText();
            const QString midflame = Text("txtMidFlameWind");
            const bool fireNeeded = Window().Calc().FireCalculationNeeded();
            const std::string run = NextRun();
            EnterTwice(box);
            EXPECT_EQ(box->currentText(), shown);
            EXPECT_EQ(Text("txtMidFlameWind"), midflame);
            EXPECT_EQ(Window().Calc().FireCalculationNeeded(), fireNeeded);
            EXPECT_EQ(NextRun(), run);
        }
    }
};

// Mended: the box took the list's current item in place of its own text
// when Enter was pressed in it: the wind adjustment factor .3 became .1, and
// the override base height 1 ft; the next run used them.
TEST_F(ListBoxEnter, OnANewProjectEveryBoxKeepsItsText) {
    StartNewProject();
    ShowFirePage(kEnvironmentPage);
    ASSERT_EQ(Text("cboWindReduce"), ".3");
    EnterKeepsEveryBox(true);
    Screenshot("enter-in-list-boxes-new-project.png");
}

TEST_F(ListBoxEnter, OnAReopenedProjectEveryBoxKeepsItsText) {
    StartReopenedProject();
    EnterKeepsEveryBox(false);
    Screenshot("enter-in-list-boxes-reopened-project.png");
}

}  // namespace
}  // namespace kv::test
