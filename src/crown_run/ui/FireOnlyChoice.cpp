/*
 * Sets the main window up for hand-entered canopy values: the spotting boxes get fixed defaults,
 * the height lists are refilled and the crown commands are turned off.
 */
#include "crown_run/ui/FireOnlyChoice.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

#include "common/Numbers.h"
#include "main_window/ProgramState.h"
#include "main_window/frmKV2.h"
#include "main_window/views/CrownFactorsView.h"

namespace kv {

namespace {
// Fills the heights from first to last, one entry each, and selects the first; 1 to 199 gives 199
// entries starting at 1.
void FillHeights(QComboBox* list, int first, int last) {
    list->clear();
    for (int h = first; h <= last; ++h) list->addItem(QString::fromStdString(BlankLedNumberText(h)));
    list->setCurrentIndex(0);
}
}  // namespace

void EnterFireOnlyModeWithSpottingDefaults(frmKV2& w) {
    w.txtTreeHeightSpotIgnite->setText("10");
    w.txtCoverHeightSpot->setText("10");
    w.txtDBHSpot->setText("5");
    w.txtTreesTorch->setText("1");
    w.txtCrowingIndex->setText("N/C");
    w.chkCalcSpot->setChecked(false);
    w.CrownFactors().EnableCanopyAdjustments(false);

    Program().FireOnlyMode = true;
    FillHeights(w.cboCBHPlay, 1, 199);
    FillHeights(w.cboCCHPlay, 2, 200);
    // The used base height takes the selected entry with its surrounding blanks trimmed.
    w.txtCBHUsed->setText(w.cboCBHPlay->currentText().trimmed());
    w.txtCBDUsed->setText("0");
    w.txtCBDUsed->setReadOnly(false);
    w.mnuCalculateCrown->setEnabled(false);
    w.mnuValidate->setEnabled(false);
}

}  // namespace kv
