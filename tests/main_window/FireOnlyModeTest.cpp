// Switching the main window between fire-only and tree-list mode.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>

#include "main_window/KvTabWidget.h"
#include "project_settings/SettingsWindow.h"
#include "support/NamedControl.h"
#include "window_conventions/Controls.h"

namespace kv::test {
namespace {

// Makes a fresh window from the settings fixture and switches it into fire-only mode and back.
// Each switch is checked by the flag in program, the height lists, the density box, the surface
// fuel boxes, the tabs and menus, and the captions that differ between modes. Values passed with
// the switch fill the used heights and density; without them the height lists start at their
// lowest entries.
class FireOnlyModeSwitch : public SettingsFixture {};

TEST_F(FireOnlyModeSwitch, FireOnlyWithoutStoredValuesStartsAtTheLowestHeights) {
    auto w = NewWindow();
    // An item put in the effects list shows that the switch clears it.
    NamedControl<QTreeWidget>(*w, "lstTreeEffects")->addTopLevelItem(new QTreeWidgetItem(QStringList{"PSME"}));
    // Disabled beforehand so the test shows that entering fire-only mode leaves it alone while
    // leaving fire-only mode enables it.
    w->mnuImport->setEnabled(false);
    w->SetFireOnlyMode(true);

    EXPECT_TRUE(program.FireOnlyMode);
    EXPECT_EQ(w->findChild<QComboBox*>("cboCBHPlay")->currentText(), "1");
    EXPECT_EQ(w->findChild<QComboBox*>("cboCCHPlay")->currentText(), "2");
    // Index 198 is the last of the 199 base heights, 1 to 199; the ceiling list holds one more
    // than the base list at the same index.
    EXPECT_EQ(w->findChild<QComboBox*>("cboCBHPlay")->itemText(198), "199");
    EXPECT_EQ(w->findChild<QComboBox*>("cboCCHPlay")->itemText(198), "200");
    EXPECT_EQ(w->findChild<QLineEdit*>("txtCBDUsed")->text(), "0");
    EXPECT_FALSE(w->findChild<QLineEdit*>("txtCBDUsed")->isReadOnly());
    EXPECT_EQ(NamedControl<QTreeWidget>(*w, "lstTreeEffects")->topLevelItemCount(), 0);
    for (int i = 0; i <= 9; ++i) {  // the arrays have gaps
        if (QLineEdit* box = w->findChild<QLineEdit*>(QString("txtKVSurf_%1").arg(i))) {
            EXPECT_EQ(box->text(), "0.00");
            EXPECT_TRUE(box->isReadOnly());
        }
        if (QLineEdit* box = w->findChild<QLineEdit*>(QString("txtDDWSurf_%1").arg(i))) {
            EXPECT_EQ(box->text(), "0.00");
            EXPECT_FALSE(box->isReadOnly());
        }
        if (QLineEdit* box = w->findChild<QLineEdit*>(QString("txtTotSurf_%1").arg(i))) {
            EXPECT_EQ(box->text(), "0.00");
        }
    }
    // Fire-only mode opens on the Fire Behavior Assessment tab and disables Quick Results.
    EXPECT_EQ(w->tabMain->currentIndex(), 2);
    EXPECT_FALSE(w->tabMain->isTabEnabled(1));
    EXPECT_FALSE(w->mnuCalculateCrown->isEnabled());
    EXPECT_FALSE(w->mnuImport->isEnabled());  // left as it was
    // The expected caption passes through KeepWordsWhole, so the label holds its converted form.
    EXPECT_EQ(NamedControl<QLabel>(*w, "lblCBD")->text(), controls::KeepWordsWhole("Adjusted Canopy Bulk Density(lbs/ft3)"));
    EXPECT_EQ(NamedControl<QRadioButton>(*w, "optOverRideCBH")->text(), "    Manual CBH(ft)");
}

TEST_F(FireOnlyModeSwitch, BackToTreeListAndAgainRefillsTheHeightLists) {
    auto w = NewWindow();
    w->SetFireOnlyMode(true, {5, 0.15, 10});
    EXPECT_EQ(NamedControl<QLineEdit>(*w, "txtCBHUsed")->text(), "6");
    EXPECT_EQ(w->findChild<QComboBox*>("cboCCHPlay")->currentText(), "12");
    EXPECT_EQ(w->findChild<QLineEdit*>("txtCBDUsed")->text(), "0.15");

    w->mnuImport->setEnabled(false);
    w->SetFireOnlyMode(false);
    EXPECT_FALSE(program.FireOnlyMode);
    EXPECT_TRUE(w->mnuImport->isEnabled());
    EXPECT_TRUE(w->findChild<QLineEdit*>("txtCBDUsed")->isReadOnly());
    EXPECT_TRUE(NamedControl<QRadioButton>(*w, "optCalcCBH")->isChecked());
    EXPECT_TRUE(NamedControl<QLineEdit>(*w, "txtDDWSurf_8")->isReadOnly());
    // Back in tree-list mode box 8 is read-only while box 9 takes typing.
    EXPECT_FALSE(NamedControl<QLineEdit>(*w, "txtDDWSurf_9")->isReadOnly());
    EXPECT_EQ(NamedControl<QLabel>(*w, "lblCBD")->text(), controls::KeepWordsWhole("Canopy Bulk Density(lbs/ft3)"));
    EXPECT_EQ(NamedControl<QRadioButton>(*w, "optOverRideCBH")->text(), "Override CBH(ft)");

    // With zero and negative values the base list falls back to its first entry while the ceiling
    // list is left with nothing chosen.
    w->SetFireOnlyMode(true, {0, -99, -7});
    EXPECT_EQ(w->findChild<QComboBox*>("cboCBHPlay")->count(), 199);
    EXPECT_EQ(w->findChild<QComboBox*>("cboCCHPlay")->currentIndex(), -1);
    EXPECT_EQ(w->findChild<QComboBox*>("cboCBHPlay")->currentText(), "1");
}

}  // namespace
}  // namespace kv::test
