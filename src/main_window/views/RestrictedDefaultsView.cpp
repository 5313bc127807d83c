#include "main_window/views/RestrictedDefaultsView.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

#include "common/Format.h"
#include "common/Numbers.h"
#include "main_window/CalcState.h"
#include "window_conventions/BoxGuards.h"
#include "window_conventions/Controls.h"

namespace kv {

using namespace controls;

namespace {
const char* const kDensityPattern = "###0.0###";
}

RestrictedDefaultsView::RestrictedDefaultsView(CalcState& calc, QWidget* parent)
    : QGroupBox("Restricted Defaults", parent), calc_(calc) {
    setObjectName("freSuperUser");
    txtAvgCBD_ = Display("txtAvgCBD");
    optCBDMethod_ = Option(ArrayName("optCBDMethod", 0), "Max Canopy Bulk Density");
    optCBDMethod_->setChecked(true);
    // The only method of its group: a click on it, chosen as it always is,
    // cannot clear it (a lone option button would let it).
    auto* methods = new QButtonGroup(this);
    methods->setExclusive(true);
    methods->addButton(optCBDMethod_, 0);
    cboCanopyBaseHeightPlay_ = Combo("cboCanopyBaseHeightPlay", false);
    cboCrownFireMOdel_ = Combo("cboCrownFireMOdel", true);
    auto* form = new QFormLayout(this);
    form->addRow("Canopy Bulk Density", txtAvgCBD_);
    form->addRow(Caption("Select Canopy Bulk Density Method"));
    form->addRow(optCBDMethod_);
    form->addRow(cboCanopyBaseHeightPlay_);
    form->addRow("Crown Fire Model", cboCrownFireMOdel_);

    // The box shows its density in its pattern; the reformatted text comes
    // back here once and finds nothing more to change.
    connect(txtAvgCBD_, &QLineEdit::textChanged, this, [this](const QString& text) {
        GuardBoxHandler(*txtAvgCBD_, [&] {
            const QString shown =
                QString::fromStdString(FormatNumber(BoxLeadingValue(*txtAvgCBD_, text), kDensityPattern));
            if (shown != text) txtAvgCBD_->setText(shown);
            emit canopyValuesChanged();
        });
    });
    // Choosing the method works the values used out again; a click on the
    // method already chosen chooses nothing and changes nothing.
    connect(optCBDMethod_, &QRadioButton::toggled, this, [this](bool chosen) {
        if (chosen) MethodChosen();
    });
    connect(cboCanopyBaseHeightPlay_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0) return;
        calc_.MarkFireNeeded();
        emit canopyValuesChanged();
    });
}

void RestrictedDefaultsView::MethodChosen() {
    calc_.MarkFireNeeded();
    emit canopyValuesChanged();
    // The list is for the other methods; with "Max Canopy Bulk Density" it is off.
    cboCanopyBaseHeightPlay_->setEnabled(false);
}

void RestrictedDefaultsView::ShowAreaDensity(double density) {
    txtAvgCBD_->setText(QString::fromStdString(FormatNumber(density, kDensityPattern)));
}

void RestrictedDefaultsView::ShowWhatIfList(const std::vector<WhatIfEntry>& entries, bool chooseZero) {
    {
        // Refilling is no choice: only the selection below is.
        const QSignalBlocker quiet(cboCanopyBaseHeightPlay_);
        cboCanopyBaseHeightPlay_->clear();
        for (const WhatIfEntry& e : entries)
            cboCanopyBaseHeightPlay_->addItem(QString::fromStdString(e.Text()), QVariant(e.densityMillionths));
        if (entries.empty()) cboCanopyBaseHeightPlay_->addItem("0");
        cboCanopyBaseHeightPlay_->setCurrentIndex(-1);
    }
    if (!entries.empty() || chooseZero) cboCanopyBaseHeightPlay_->setCurrentIndex(0);
}

void RestrictedDefaultsView::ChooseMaxDensityMethod() {
    // Choosing what is chosen changes nothing, above all not a density typed by hand.
    optCBDMethod_->setChecked(true);
}

void RestrictedDefaultsView::ClearResults() {
    // Nothing to work out again: the values used are cleared with the results.
    const QSignalBlocker quietDensity(txtAvgCBD_);
    const QSignalBlocker quietList(cboCanopyBaseHeightPlay_);
    txtAvgCBD_->clear();
    cboCanopyBaseHeightPlay_->clear();
}

RestrictedDefaultValues RestrictedDefaultsView::Read() const {
    RestrictedDefaultValues r;
    r.areaDensity = LeadingValue(txtAvgCBD_->text().toStdString());
    r.maxDensityMethod = optCBDMethod_->isChecked();
    r.layerPosition = cboCanopyBaseHeightPlay_->currentIndex();
    if (r.layerPosition >= 0) {
        const QVariant data = cboCanopyBaseHeightPlay_->itemData(r.layerPosition);
        r.layerDensity = data.isValid() ? data.toDouble() / 1000000 : 0.0;
    }
    return r;
}

QString RestrictedDefaultsView::AreaDensityText() const { return txtAvgCBD_->text(); }

QString RestrictedDefaultsView::CrownFireModel() const { return cboCrownFireMOdel_->currentText(); }

void RestrictedDefaultsView::SetUpLists() {
    cboCrownFireMOdel_->clear();
    cboCrownFireMOdel_->addItem("Fixed - Van Wagner");
    cboCrownFireMOdel_->setCurrentIndex(0);
    cboCanopyBaseHeightPlay_->setEnabled(false);
}

}  // namespace kv
