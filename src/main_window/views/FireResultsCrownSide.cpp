// What the crown calculation shows on the crown fire panel: the canopy
// values used and the choice of the canopy base height. The panel's own
// handlers react to these writes as to any other.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QRadioButton>

#include "common/KavarinError.h"
#include "common/Numbers.h"
#include "crown_run/CanopyResults.h"
#include "main_window/views/FireResultsView.h"
#include "window_conventions/Controls.h"

namespace kv {

using controls::Lock;
using controls::Unlock;

namespace {
QString Plain(double value) { return QString::fromStdString(PlainNumberText(value)); }

// A stored list position the list does not have is an error of the project.
void SetPosition(QComboBox* list, int position, const char* column) {
    if (position < -1 || position >= list->count())
        RaiseError(err::InvalidArgument, std::string("The value of ") + column + " gives the position " +
                                             std::to_string(position) + ", which " +
                                             list->objectName().toStdString() + " does not have");
    list->setCurrentIndex(position);
}
}  // namespace

void FireResultsView::ShowCanopyUsed(double bulkDensity, double baseHeight) {
    txtCBDUsed_->setText(Plain(bulkDensity));
    txtCBHUsed_->setText(Plain(baseHeight));
}

void FireResultsView::ShowBulkDensityUsed(double bulkDensity) { txtCBDUsed_->setText(Plain(bulkDensity)); }

void FireResultsView::ShowBaseHeightChoice(const BaseHeightChoice& c) {
    if (!c.overrideHeights.empty()) {
        cboCBHPlay_->clear();
        for (const std::string& entry : c.overrideHeights) cboCBHPlay_->addItem(QString::fromStdString(entry));
    }
    txtCBHUsed_->setText(QString::fromStdString(c.baseHeightUsed));
    cboCBHPlay_->setEnabled(c.choiceEnabled);
    optCalcCBH_->setEnabled(c.choiceEnabled);
    optOverRideCBH_->setEnabled(c.choiceEnabled);
    if (c.ceilingNotComputed) {
        // No crown values without a ceiling: the adjusted height is the one chosen.
        optCalcCBH_->setChecked(true);
        optOverRideCBH_->setChecked(false);
        txtCriticalFlameLen_->setText("N/C");
        txtCriticalFLI_->setText("N/C");
        txtCrownFractBurnt_->setText("0");
        txtCrownROS_->setText("0");
    }
    cboCBHPlay_->setEditText(QString::fromStdString(c.overrideText));
}

void FireResultsView::ShowFireOnlyMode(int16_t baseHeightPosition, double bulkDensity,
                                       int16_t ceilingHeightPosition) {
    txtCBHUsed_->hide();
    cboCCHPlay_->show();
    lblManualCCH_->show();
    cmdCCBD1_->setEnabled(true);
    optOverRideCBH_->setChecked(true);

    cboCBHPlay_->clear();
    cboCCHPlay_->clear();
    for (int n = 1; n <= 200; ++n) {
        if (n > 1) cboCCHPlay_->addItem(QString::number(n));
        if (n < 200) cboCBHPlay_->addItem(QString::number(n));
    }
    if (baseHeightPosition == -99) {
        cboCCHPlay_->setCurrentIndex(0);
        cboCBHPlay_->setCurrentIndex(0);
    } else {
        SetPosition(cboCCHPlay_, ceilingHeightPosition < 0 ? -1 : ceilingHeightPosition, "FOCanopyCeilingHeight");
        SetPosition(cboCBHPlay_, baseHeightPosition, "FOCanopyBaseHeight");
        txtCBHUsed_->setText(cboCBHPlay_->itemText(baseHeightPosition));
    }
    txtCBDUsed_->setText(bulkDensity == -99 ? QStringLiteral("0") : Plain(bulkDensity));

    optCalcCBH_->setEnabled(false);
    // Typed by the user: the box takes the focus by a click and by Tab.
    Unlock(txtCBDUsed_);
    if (txtCBDUsed_->text().isEmpty()) txtCBDUsed_->setText("0");

    lblCBD_->setText(controls::KeepWordsWhole("Adjusted Canopy Bulk Density(lbs/ft3)"));
    optOverRideCBH_->setText("    Manual CBH(ft)");
    optOverRideCBH_->setFocusPolicy(Qt::ClickFocus);
    lblManCBH_->show();
    optOverRideCBH_->hide();
    optCalcCBH_->hide();
    // The canopy page, the next run and the reports take the ceiling now
    // chosen, not one of a crown calculation or project before.
    emit manualCeilingChosen(cboCCHPlay_->currentText());
}

void FireResultsView::ShowCrowningIndexNotComputed() { txtCrowingIndex_->setText("N/C"); }

ManualCanopyShown FireResultsView::ManualCanopy() const {
    return {cboCBHPlay_->currentIndex(), LeadingValue(txtCBDUsed_->text().toStdString()),
            cboCCHPlay_->currentIndex()};
}

void FireResultsView::ShowStoredOverrideBaseHeight(int16_t feet) { cboCBHPlay_->setEditText(QString::number(feet)); }

void FireResultsView::ShowTreeListMode() {
    optCalcCBH_->show();
    txtCBHUsed_->show();
    lblManCBH_->hide();
    optOverRideCBH_->show();
    cboCCHPlay_->hide();
    lblManualCCH_->hide();
    cmdCCBD1_->setEnabled(false);
    optOverRideCBH_->setText("Override CBH(ft)");
    optOverRideCBH_->setChecked(false);
    optCalcCBH_->setEnabled(true);
    optCalcCBH_->setChecked(true);
    Lock(txtCBDUsed_);
    lblCBD_->setText(controls::KeepWordsWhole("Canopy Bulk Density(lbs/ft3)"));
}

}  // namespace kv
