// What the crown calculation shows on the crown fire panel: the canopy
// values used and the choice of the canopy base height. The panel's own
// handlers react to these writes as to any other.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "common/Numbers.h"
#include "crown_run/CanopyResults.h"
#include "main_window/views/FireResultsView.h"

namespace kv {

namespace {
QString Plain(double value) { return QString::fromStdString(PlainNumberText(value)); }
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

}  // namespace kv
