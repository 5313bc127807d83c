// The critical bulk density table and the live fuel moisture assistant,
// driven from the main window's buttons.
#include "support/NamedControl.h"
#include <QRadioButton>
#include <QTreeWidget>

#include "SurfaceFireDialogFixture.h"
#include "surface_fire/ui/DialogParts.h"
#include "surface_fire/ui/frmLiveFM.h"

namespace kv::test {
namespace {

using CriticalDensityTest = SurfaceFireDialogTest;

// Clicks a row of lstValues; the tests rely on this making it the current row, which is the one
// copied on Close.
void ChooseRow(QDialog& dialog, int row) {
    auto* list = Child<QTreeWidget>(dialog, "lstValues");
    ClickRow(list, row);
}

// Mended: the table reran the fire calculation after any closing, also for
// the assumptions' density (whose crown results are not yet computed) and
// while the crown results were stale. It reruns once it has given the bulk
// density used a value that goes with current crown results.
TEST_F(CriticalDensityTest, CopiesTheRowIntoTheBoxOfTheButtonOnlyAndThenRunsTheFire) {
    // -1 is the crown state in which a copy through cmdCCBD_1 is followed by a fire run, as the
    // second opening below shows.
    window->SetCrownCalcState(-1);
    NamedControl<QLineEdit>(*window, "txtCBD")->setText("0.011");
    NamedControl<QLineEdit>(*window, "txtCBDUsed")->setText("0.1");
    Open(NamedControl<QPushButton>(*window, "cmdCCBD_0"), [](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Assign a Critical Bulk Density");
        auto* list = Child<QTreeWidget>(d, "lstValues");
        // The table opens with 62 rows and row 0 current, so closing without a choice copies row
        // 0, as the next test checks with 0.0003.
        ASSERT_EQ(list->topLevelItemCount(), 62);
        EXPECT_EQ(list->currentItem(), list->topLevelItem(0));
        const QTreeWidgetItem* row = list->topLevelItem(2);
        // Row 2 shows 0.011 in its first column and 0.0007 in its second; the second column is the
        // one copied, so cmdCCBD_0 puts 0.0007 into txtCBD.
        EXPECT_EQ(QStringList({row->text(0), row->text(1), row->text(2)}),
                  QStringList({"0.011", "0.0007", "30"}));
        ChooseRow(d, 2);
        Click(d, "cmdClose");
    });
    EXPECT_EQ(NamedControl<QLineEdit>(*window, "txtCBD")->text(), "0.0007");
    EXPECT_EQ(NamedControl<QLineEdit>(*window, "txtCBDUsed")->text(), "0.1");
    // Filling txtCBD through cmdCCBD_0 counts no fire run, and the window is told to skip its next
    // activation.
    EXPECT_EQ(fireRuns, 0);
    EXPECT_TRUE(window->SkipNextActivate);
    // The assumptions' density is a crown factor: the crown results are stale.
    EXPECT_TRUE(window->CrownCalculationNeeded());
    // The crown results count as current again, so the copy through cmdCCBD_1 below is free to run
    // the fire.
    window->SetCrownCalcState(-1);

    Open(NamedControl<QPushButton>(*window, "cmdCCBD_1"), [](QDialog& d) {
        ChooseRow(d, 2);
        Click(d, "cmdClose");
    });
    EXPECT_EQ(NamedControl<QLineEdit>(*window, "txtCBDUsed")->text(), "0.0007");
    // cmdCCBD_1 writes the same row into txtCBDUsed, and exactly one fire run follows.
    EXPECT_EQ(fireRuns, 1);

    // Stale crown results: the density is taken, the fire waits.
    window->SetCrownCalcState(0);
    Open(NamedControl<QPushButton>(*window, "cmdCCBD_1"), [](QDialog& d) {
        ChooseRow(d, 3);
        Click(d, "cmdClose");
    });
    EXPECT_EQ(fireRuns, 1);
    // Neither box keeps a tag after the dialog ends, so the next opening does not inherit the last
    // target.
    EXPECT_EQ(Tag(NamedControl<QLineEdit>(*window, "txtCBD")), "");
    EXPECT_EQ(Tag(NamedControl<QLineEdit>(*window, "txtCBDUsed")), "");
}

TEST_F(CriticalDensityTest, CopiesTheShownFourDecimalText) {
    struct Case { int row; bool doubleClick; const char* copied; };
    // Row -1 means Close without a choice, so the opening row 0 is copied. Each case shows its
    // row's second column with four decimals, e.g. 0.0187 for the last row, 61.
    for (const Case& c : {Case{-1, false, "0.0003"}, Case{4, false, "0.0013"}, Case{61, true, "0.0187"}}) {
        Open(NamedControl<QPushButton>(*window, "cmdCCBD_1"), [c](QDialog& d) {
            if (c.row < 0) return Click(d, "cmdClose");  // the first row, as opened
            auto* list = Child<QTreeWidget>(d, "lstValues");
            ChooseRow(d, c.row);
            // A double click takes the place of Close here: no button is clicked, yet the copied
            // text is checked once Open returns.
            if (c.doubleClick) DoubleClickAt(list->viewport(), list->visualItemRect(list->topLevelItem(c.row)).center());
            else Click(d, "cmdClose");
        });
        EXPECT_EQ(NamedControl<QLineEdit>(*window, "txtCBDUsed")->text(), c.copied);
    }
}

TEST_F(CriticalDensityTest, CloseWritesNothingAndLeavesNoMarkForTheNextOpening) {
    NamedControl<QLineEdit>(*window, "txtCBD")->setText("0.011");
    NamedControl<QLineEdit>(*window, "txtCBDUsed")->setText("0.1");
    Open(NamedControl<QPushButton>(*window, "cmdCCBD_0"), [](QDialog& d) {
        ChooseRow(d, 10);
        // Cancel after choosing row 10 keeps txtCBD at 0.011 and leaves its tag empty.
        Click(d, "cmdCancel");
    });
    EXPECT_EQ(NamedControl<QLineEdit>(*window, "txtCBD")->text(), "0.011");
    EXPECT_EQ(Tag(NamedControl<QLineEdit>(*window, "txtCBD")), "");
    // The crown results are marked current so that any copy would count a fire run; the count
    // checked below then shows the cancelled opening copied nothing.
    window->SetCrownCalcState(-1);
    Open(NamedControl<QPushButton>(*window, "cmdCCBD_1"), [](QDialog& d) {
        ChooseRow(d, 10);
        Click(d, "cmdCancel");
    });
    EXPECT_EQ(fireRuns, 0);  // nothing was copied

    // A later opening from cmdCCBD_1 writes only txtCBDUsed. Row 9 becomes 0.0025 there while
    // txtCBD keeps 0.011, so neither cancelled opening left a target behind.
    Open(NamedControl<QPushButton>(*window, "cmdCCBD_1"), [](QDialog& d) {
        ChooseRow(d, 9);
        Click(d, "cmdClose");
    });
    EXPECT_EQ(NamedControl<QLineEdit>(*window, "txtCBD")->text(), "0.011");
    EXPECT_EQ(NamedControl<QLineEdit>(*window, "txtCBDUsed")->text(), "0.0025");
}

// Opened from cmdCCBD_0, a double click on row 61 writes 0.0187 into txtCBD and leaves txtCBDUsed
// at 0.1.
TEST_F(CriticalDensityTest, ADoubleClickCopiesIntoTheMarkedBoxOnly) {
    NamedControl<QLineEdit>(*window, "txtCBDUsed")->setText("0.1");
    Open(NamedControl<QPushButton>(*window, "cmdCCBD_0"), [](QDialog& d) {
        auto* list = Child<QTreeWidget>(d, "lstValues");
        ChooseRow(d, 61);
        DoubleClickAt(list->viewport(), list->visualItemRect(list->topLevelItem(61)).center());
    });
    EXPECT_EQ(NamedControl<QLineEdit>(*window, "txtCBD")->text(), "0.0187");
    EXPECT_EQ(NamedControl<QLineEdit>(*window, "txtCBDUsed")->text(), "0.1");
}

// Closing through d.close() after choosing row 10 writes nothing: txtCBD stays 0.011 with an empty
// tag, the same as after Cancel.
TEST_F(CriticalDensityTest, TheCloseBoxClosesLikeClose) {
    NamedControl<QLineEdit>(*window, "txtCBD")->setText("0.011");
    Open(NamedControl<QPushButton>(*window, "cmdCCBD_0"), [](QDialog& d) {
        ChooseRow(d, 10);
        d.close();
    });
    EXPECT_EQ(NamedControl<QLineEdit>(*window, "txtCBD")->text(), "0.011");
    EXPECT_EQ(Tag(NamedControl<QLineEdit>(*window, "txtCBD")), "");
}

using LiveMoistureTest = SurfaceFireDialogTest;

// Each assistant button sends the chosen stage's moisture only to its own box. optMC_4 gives 30 in
// txtHerbFM, optMC_1 gives 200 in txtWoodyFM, and the other box keeps its value each time.
TEST_F(LiveMoistureTest, SendsTheStageMoistureToTheBoxOfTheButton) {
    NamedControl<QLineEdit>(*window, "txtHerbFM")->setText("78");
    NamedControl<QLineEdit>(*window, "txtWoodyFM")->setText("78");
    Open(NamedControl<QPushButton>(*window, "cmdHerbFMAssist"), [](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Estimate Herb Fuel Moisture");
        Click(Child<QRadioButton>(d, "optMC_4"));
        Click(d, "cmdClose");
    });
    EXPECT_EQ(NamedControl<QLineEdit>(*window, "txtHerbFM")->text(), "30");
    EXPECT_EQ(NamedControl<QLineEdit>(*window, "txtWoodyFM")->text(), "78");

    Open(NamedControl<QPushButton>(*window, "cmdWoodFMAssist"), [](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Estimate Shrub Fuel Moisture");
        // The shrub opening sets the dialog's own tag to Woody, and its result lands in txtWoodyFM
        // rather than txtHerbFM.
        EXPECT_EQ(Tag(&d), "Woody");
        Click(Child<QRadioButton>(d, "optMC_1"));
        Click(d, "cmdClose");
    });
    EXPECT_EQ(NamedControl<QLineEdit>(*window, "txtWoodyFM")->text(), "200");
    EXPECT_EQ(NamedControl<QLineEdit>(*window, "txtHerbFM")->text(), "30");
}

// The dialog opens with none of optMC_0 to optMC_4 checked. Closing in that state, or cancelling
// after a choice, leaves txtHerbFM at 78.
TEST_F(LiveMoistureTest, NoStageOrCancelWritesNothing) {
    NamedControl<QLineEdit>(*window, "txtHerbFM")->setText("78");
    Open(NamedControl<QPushButton>(*window, "cmdHerbFMAssist"), [](QDialog& d) {
        for (int i = 0; i < 5; ++i)
            EXPECT_FALSE(Child<QRadioButton>(d, qPrintable(QString("optMC_%1").arg(i)))->isChecked());
        Click(d, "cmdClose");
    });
    Open(NamedControl<QPushButton>(*window, "cmdHerbFMAssist"), [](QDialog& d) {
        Click(Child<QRadioButton>(d, "optMC_0"));
        Click(d, "cmdCancel");
    });
    EXPECT_EQ(NamedControl<QLineEdit>(*window, "txtHerbFM")->text(), "78");
}

// The dialog gives the moisture of the stage chosen; the button that opened
// it decides the box it goes into. Cancelling gives none.
TEST_F(LiveMoistureTest, GivesTheStageMoisture) {
    // The dialog is built directly rather than through a button. optMC_2 then Close gives
    // Moisture() 100, while the same choice then Cancel leaves Moisture() testing false.
    frmLiveFM dialog(window.get());
    dialog.show();
    Click(dialog.optMC[2]);
    Click(dialog.cmdClose);
    EXPECT_EQ(dialog.Moisture(), 100);
    frmLiveFM cancelled(window.get());
    cancelled.show();
    Click(cancelled.optMC[2]);
    Click(cancelled.cmdCancel);
    EXPECT_FALSE(cancelled.Moisture());
}

}  // namespace
}  // namespace kv::test
