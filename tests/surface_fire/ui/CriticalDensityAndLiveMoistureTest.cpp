// The critical bulk density table and the live fuel moisture assistant,
// driven from the main window's buttons.
#include <QRadioButton>
#include <QTreeWidget>

#include "SurfaceFireDialogFixture.h"
#include "main_window/views/CrownFactorsView.h"
#include "surface_fire/ui/DialogParts.h"
#include "surface_fire/ui/frmLiveFM.h"

namespace kv::test {
namespace {

using CriticalDensityTest = SurfaceFireDialogTest;

void ChooseRow(QDialog& dialog, int row) {
    auto* list = Child<QTreeWidget>(dialog, "lstValues");
    list->setCurrentItem(list->topLevelItem(row));
}

TEST_F(CriticalDensityTest, CopiesTheRowIntoTheBoxOfTheButtonOnlyAndThenRunsTheFire) {
    window->findChild<QLineEdit*>("txtCBD")->setText("0.011");
    window->txtCBDUsed->setText("0.1");
    Open(window->findChild<QPushButton*>("cmdCCBD_0"), [](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Assign a Critical Bulk Density");
        auto* list = Child<QTreeWidget>(d, "lstValues");
        ASSERT_EQ(list->topLevelItemCount(), 62);
        EXPECT_EQ(list->currentItem(), list->topLevelItem(0));
        const QTreeWidgetItem* row = list->topLevelItem(2);
        EXPECT_EQ(QStringList({row->text(0), row->text(1), row->text(2)}),
                  QStringList({"0.011", "0.0007", "30"}));
        ChooseRow(d, 2);
        Click(d, "cmdClose");
    });
    EXPECT_EQ(window->findChild<QLineEdit*>("txtCBD")->text(), "0.0007");
    EXPECT_EQ(window->txtCBDUsed->text(), "0.1");
    EXPECT_EQ(fireRuns, 1);
    EXPECT_TRUE(window->SkipNextActivate);

    Open(window->cmdCCBD[1], [](QDialog& d) {
        ChooseRow(d, 2);
        Click(d, "cmdClose");
    });
    EXPECT_EQ(window->txtCBDUsed->text(), "0.0007");
    EXPECT_EQ(fireRuns, 2);
    EXPECT_EQ(Tag(&window->CrownFactors()), "");
    EXPECT_EQ(Tag(window->txtCBDUsed), "");
}

TEST_F(CriticalDensityTest, CopiesTheShownFourDecimalText) {
    struct Case { int row; bool doubleClick; const char* copied; };
    for (const Case& c : {Case{-1, false, "0.0003"}, Case{4, false, "0.0013"}, Case{61, true, "0.0187"}}) {
        Open(window->cmdCCBD[1], [c](QDialog& d) {
            if (c.row < 0) return Click(d, "cmdClose");  // the first row, as opened
            auto* list = Child<QTreeWidget>(d, "lstValues");
            ChooseRow(d, c.row);
            if (c.doubleClick) emit list->itemDoubleClicked(list->topLevelItem(c.row), 0);
            else Click(d, "cmdClose");
        });
        EXPECT_EQ(window->txtCBDUsed->text(), c.copied);
    }
}

TEST_F(CriticalDensityTest, CloseWritesNothingAndLeavesNoMarkForTheNextOpening) {
    window->findChild<QLineEdit*>("txtCBD")->setText("0.011");
    window->txtCBDUsed->setText("0.1");
    Open(window->findChild<QPushButton*>("cmdCCBD_0"), [](QDialog& d) {
        ChooseRow(d, 10);
        Click(d, "cmdCancel");
    });
    EXPECT_EQ(window->findChild<QLineEdit*>("txtCBD")->text(), "0.011");
    EXPECT_EQ(Tag(&window->CrownFactors()), "");
    EXPECT_EQ(fireRuns, 1);  // whether or not a value was copied

    Open(window->cmdCCBD[1], [](QDialog& d) {
        ChooseRow(d, 9);
        Click(d, "cmdClose");
    });
    EXPECT_EQ(window->findChild<QLineEdit*>("txtCBD")->text(), "0.011");
    EXPECT_EQ(window->txtCBDUsed->text(), "0.0025");
}

TEST_F(CriticalDensityTest, ADoubleClickCopiesIntoTheMarkedBoxOnly) {
    window->txtCBDUsed->setText("0.1");
    Open(window->findChild<QPushButton*>("cmdCCBD_0"), [](QDialog& d) {
        auto* list = Child<QTreeWidget>(d, "lstValues");
        ChooseRow(d, 61);
        emit list->itemDoubleClicked(list->topLevelItem(61), 0);
    });
    EXPECT_EQ(window->findChild<QLineEdit*>("txtCBD")->text(), "0.0187");
    EXPECT_EQ(window->txtCBDUsed->text(), "0.1");
}

TEST_F(CriticalDensityTest, TheCloseBoxClosesLikeClose) {
    window->findChild<QLineEdit*>("txtCBD")->setText("0.011");
    Open(window->findChild<QPushButton*>("cmdCCBD_0"), [](QDialog& d) {
        ChooseRow(d, 10);
        d.close();
    });
    EXPECT_EQ(window->findChild<QLineEdit*>("txtCBD")->text(), "0.011");
    EXPECT_EQ(Tag(&window->CrownFactors()), "");
}

using LiveMoistureTest = SurfaceFireDialogTest;

TEST_F(LiveMoistureTest, SendsTheStageMoistureToTheBoxOfTheButton) {
    window->txtHerbFM->setText("78");
    window->txtWoodyFM->setText("78");
    Open(window->cmdHerbFMAssist, [](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Estimate Herb Fuel Moisture");
        Child<QRadioButton>(d, "optMC_4")->click();
        Click(d, "cmdClose");
    });
    EXPECT_EQ(window->txtHerbFM->text(), "30");
    EXPECT_EQ(window->txtWoodyFM->text(), "78");

    Open(window->cmdWoodFMAssist, [](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Estimate Shrub Fuel Moisture");
        EXPECT_EQ(Tag(&d), "Woody");
        Child<QRadioButton>(d, "optMC_1")->click();
        Click(d, "cmdClose");
    });
    EXPECT_EQ(window->txtWoodyFM->text(), "200");
    EXPECT_EQ(window->txtHerbFM->text(), "30");
}

TEST_F(LiveMoistureTest, NoStageOrCancelWritesNothing) {
    window->txtHerbFM->setText("78");
    Open(window->cmdHerbFMAssist, [](QDialog& d) {
        for (int i = 0; i < 5; ++i)
            EXPECT_FALSE(Child<QRadioButton>(d, qPrintable(QString("optMC_%1").arg(i)))->isChecked());
        Click(d, "cmdClose");
    });
    Open(window->cmdHerbFMAssist, [](QDialog& d) {
        Child<QRadioButton>(d, "optMC_0")->click();
        Click(d, "cmdCancel");
    });
    EXPECT_EQ(window->txtHerbFM->text(), "78");
}

TEST_F(LiveMoistureTest, OnlyTheExactTagHerbMeansHerb) {
    for (const char* tag : {"herb", "Woody", ""}) {
        window->txtHerbFM->setText("78");
        window->txtWoodyFM->setText("78");
        frmLiveFM dialog(*window);
        SetTag(&dialog, tag);
        dialog.show();
        dialog.optMC[2]->click();
        dialog.cmdClose->click();
        EXPECT_EQ(window->txtHerbFM->text(), "78") << tag;
        EXPECT_EQ(window->txtWoodyFM->text(), "100") << tag;
    }
}

}  // namespace
}  // namespace kv::test
