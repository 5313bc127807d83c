/*
 * Switches the main window between fire-only and tree-list layouts. SetFireOnlyMode records the
 * mode in the program state, then calls one of two helpers. Each helper sets the visibility,
 * enabled and read-only state of the canopy controls, tabs and menus. Fire-only mode locks the
 * computed loading columns, leaves the dead-and-down column open, and refills the base and ceiling
 * height lists to show the stored canopy values. Tree-list mode reverses the layout.
 */
#include "project/ui/FireOnlyMode.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "main_window/Controls.h"
#include "main_window/KeyedToolBar.h"
#include "main_window/KvTabWidget.h"
#include "main_window/ProgramState.h"
#include "main_window/frmKV2.h"
#include "main_window/views/CrownFactorsView.h"
#include "project/ui/RowAccess.h"

namespace kv {

namespace {

// Sets the palette's Base role, the background behind the text. This marks txtCBDUsed as typeable
// (white) or not (grey).
void SetBackground(QLineEdit* box, const QColor& colour) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, colour);
    box->setPalette(palette);
}

// cchIndex is taken by reference because a negative value is turned into -1 in the caller's
// variable.
void SwitchToFireOnly(frmKV2& w, int16_t cbhIndex, double cbd, int16_t& cchIndex) {
    w.txtCBHUsed->hide();
    w.cboCCHPlay->show();
    w.lblManualCCH->show();
    w.cmdCCBD[1]->setEnabled(true);
    w.tabMain->setCurrentIndex(2);
    w.tabMain->setTabEnabled(1, false);
    w.tabCrownFire->setTabEnabled(0, false);
    w.CrownFactors().EnableCanopyAdjustments(false);

    // Only the dead-and-down column takes typing without a tree list.
    for (int i = 0; i <= 9; ++i) {
        // Array slots that hold no box are passed over.
        if (QLineEdit* box = w.txtKVSurf[i]) { box->setText("0.00"); controls::Lock(box); }
        if (QLineEdit* box = w.txtDDWSurf[i]) { box->setText("0.00"); controls::Unlock(box); }
        if (QLineEdit* box = w.txtTotSurf[i]) { box->setText("0.00"); controls::Lock(box); }
    }
    w.lstTreeEffects->clear();
    w.optOverRideCBH->setChecked(true);

    w.cboCBHPlay->clear();
    w.cboCCHPlay->clear();
    // cboCBHPlay ends with "1" to "199" and cboCCHPlay with "2" to "200", 199 entries each.
    // Position 9 therefore stands for a base height of 10 and a ceiling of 11.
    for (int n = 1; n <= 200; ++n) {
        if (n > 1) w.cboCCHPlay->addItem(QString::number(n));
        if (n < 200) w.cboCBHPlay->addItem(QString::number(n));
    }
    // -99 means no stored canopy, so both lists start at their first entry.
    if (cbhIndex == -99) {
        w.cboCCHPlay->setCurrentIndex(0);
        w.cboCBHPlay->setCurrentIndex(0);
    } else {
        if (cchIndex < 0) cchIndex = -1;
        settings::SetPosition(w.cboCCHPlay, cchIndex, "FOCanopyCeilingHeight");
        settings::SetPosition(w.cboCBHPlay, cbhIndex, "FOCanopyBaseHeight");
        // txtCBHUsed mirrors the chosen base height text, even though it is hidden in this mode.
        w.txtCBHUsed->setText(w.cboCBHPlay->itemText(cbhIndex));
    }
    // A missing bulk density (-99) is shown as 0.
    w.txtCBDUsed->setText(cbd == -99 ? QStringLiteral("0") : settings::PlainText(cbd));

    w.optCalcCBH->setEnabled(false);
    w.txtCBDUsed->setReadOnly(false);
    SetBackground(w.txtCBDUsed, Qt::white);
    if (w.txtCBDUsed->text().isEmpty()) w.txtCBDUsed->setText("0");

    // The CalcCrown button is disabled only if the toolbar has one. The menu entry below is
    // disabled either way.
    if (QAction* calcCrown = w.barMain->button("CalcCrown")) calcCrown->setEnabled(false);
    w.mnuCalculateCrown->setEnabled(false);
    w.mnuValidate->setEnabled(false);

    w.lblCBD->setText("Adjusted Canopy Bulk Density(lbs/ft3)");
    w.optOverRideCBH->setText("    Manual CBH(ft)");
    w.optOverRideCBH->setFocusPolicy(Qt::ClickFocus);
    w.lblManCBH->show();
    w.optOverRideCBH->hide();
    w.optCalcCBH->hide();
}

void SwitchToTreeList(frmKV2& w) {
    w.CrownFactors().EnableCanopyAdjustments(true);
    w.optCalcCBH->show();
    w.txtCBHUsed->show();
    w.lblManCBH->hide();
    w.optOverRideCBH->show();
    w.cboCCHPlay->hide();
    w.lblManualCCH->hide();
    w.cmdCCBD[1]->setEnabled(false);
    w.optOverRideCBH->setText("Override CBH(ft)");
    w.tabMain->setTabEnabled(1, true);
    w.tabCrownFire->setTabEnabled(0, true);

    for (int i = 1; i <= 9; ++i)
        if (QLineEdit* box = w.txtDDWSurf[i]) controls::Unlock(box);
    // The loop unlocked boxes 1 to 9. Box 8 is locked again, so it stays read-only in tree-list
    // mode. Box 0 is left as it was.
    if (QLineEdit* box = w.txtDDWSurf[8]) controls::Lock(box);

    w.optOverRideCBH->setChecked(false);
    w.optCalcCBH->setEnabled(true);
    w.optCalcCBH->setChecked(true);
    w.txtCBDUsed->setReadOnly(true);
    SetBackground(w.txtCBDUsed, QColor(224, 224, 224));

    w.mnuCalculateCrown->setEnabled(true);
    w.mnuValidate->setEnabled(true);
    w.mnuImport->setEnabled(true);
    w.lblCBD->setText("Canopy Bulk Density(lbs/ft3)");
}

}  // namespace

void SetFireOnlyMode(frmKV2& w, bool fireOnly, int16_t cbhIndex, double cbd, int16_t& cchIndex) {
    // The flag is set before any control changes.
    Program().FireOnlyMode = fireOnly;
    if (fireOnly) SwitchToFireOnly(w, cbhIndex, cbd, cchIndex);
    else SwitchToTreeList(w);
}

}  // namespace kv
