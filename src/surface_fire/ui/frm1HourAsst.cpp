/*
 * Builds the site correction dialog from six lists, gives each list its opening entry in a fixed
 * order, and recomputes on every change of any list. Recompute passes the six list indices to
 * FMAdjustment and adds the correction to the reference moisture. It then derives the 10- and
 * 100-hour moistures from the displayed 1-hour value. Copy and Close packs a Result for Copied().
 * The 10- and 100-hour values are included only outside spotting mode and with the copy box
 * checked.
 */
#include "surface_fire/ui/frm1HourAsst.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "surface_fire/ui/DialogParts.h"
#include "surface_fire/ui/FuelMoistureCorrection.h"
#include "window_conventions/ButtonLooks.h"
#include "window_conventions/FlatBorders.h"

namespace kv {
namespace {

// These values index both cboVars and Lists(), so their order must match the rows of Lists() and
// the argument order of FMAdjustment.
enum List { Month, Exposure, Time, Site, Aspect, Slope };

struct ListContent {
    const char* label;
    QStringList entries;
    const char* opening;
};

// The array is built once, on first call. Each opening entry must be one of its list's entries, or
// setCurrentText leaves that list at -1.
const std::array<ListContent, 6>& Lists() {
    static const std::array<ListContent, 6> lists{{
        {"Month",
         {"January", "February", "March", "April", "May", "June", "July", "August", "September",
          "October", "November", "December"},
         "August"},
        {"Exposure", {"Unshaded", "Shaded"}, "Unshaded"},
        {"Time",
         {"0800", "0900", "1000", "1100", "1200", "1300", "1400", "1500", "1600", "1700", "1800"},
         "1500"},
        {"Site", {"1000-2000' Below", "Within 1000'", "1000-2000' Above"}, "Within 1000'"},
        {"Aspect", {"North", "East", "South", "West"}, "South"},
        {"Slope", {"0-30%", "31% +"}, "0-30%"},
    }};
    return lists;
}

// The order in which the lists take their opening entries.
constexpr std::array<List, 6> kOpeningOrder{Month, Slope, Time, Site, Exposure, Aspect};

}  // namespace

frm1HourAsst::frm1HourAsst(bool spotFireAdjust, const QString& reference, QWidget* parent)
    : QDialog(parent), SpotFireAdjust(spotFireAdjust) {
    SetUpAssistantDialog(this, "frm1HourAsst", " ");

    auto* site = new QGroupBox("Site Specific Adjustment to 1-Hour FM");
    site->setObjectName("fraSite");
    auto* lists = new QGridLayout;
    // Grid row i holds the label and the list of Lists()[i], so the rows appear in enum order.
    for (int i = 0; i < 6; ++i) {
        cboVars[i] = new QComboBox;
        cboVars[i]->setObjectName(QString("cboVars_%1").arg(i));
        lists->addWidget(new QLabel(Lists()[i].label), i, 0);
        lists->addWidget(cboVars[i], i, 1);
    }

    txtRefFM = ResultBox("txtRefFM");
    txtAdustFactor = ResultBox("txtAdustFactor");
    txtResults = ResultBox("txtResults", true);
    auto* Frame1 = new QGroupBox("Adjustment to Copy");
    Frame1->setObjectName("Frame1");
    auto* sum = new QGridLayout(Frame1);
    AddRow(sum, "Reference 1-Hour FM", txtRefFM, "%");
    AddRow(sum, "Correction", txtAdustFactor, "%");
    AddRow(sum, "1-Hour FM", txtResults, "%");

    // txtFM[0] holds the 10-hour moisture and txtFM[1] the 100-hour moisture.
    for (int i = 0; i < 2; ++i) txtFM[i] = ResultBox(QString("txtFM_%1").arg(i));
    chkCopy = new QCheckBox("Copy with 1-hour FM adjustment");
    chkCopy->setObjectName("chkCopy");
    // Checked by default, so the 10- and 100-hour values are copied unless the user clears the
    // box.
    chkCopy->setChecked(true);
    frmAdd = new QGroupBox("Additional Adjustments");
    frmAdd->setObjectName("frmAdd");
    auto* additional = new QGridLayout(frmAdd);
    AddRow(additional, "Adjusted 10-Hour FM", txtFM[0], "%");
    AddRow(additional, "Adjusted 100-Hour FM", txtFM[1], "%");
    additional->addWidget(chkCopy, additional->rowCount(), 0, 1, 3);

    auto* results = new QVBoxLayout;
    results->addWidget(Frame1);
    results->addWidget(frmAdd);
    results->addStretch();
    auto* siteLayout = new QHBoxLayout(site);
    siteLayout->addLayout(lists);
    siteLayout->addLayout(results);

    cmdClose = DialogButton("cmdClose", "Copy and Close");
    cmdCancel = DialogButton("cmdCancel", "Cancel");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(site);
    layout->addLayout(ButtonRow(cmdClose, cmdCancel));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Loading.
    FlattenFormControls(this);
    // The reference is set before any list gets a selection, because every Recompute reads it from
    // this box.
    txtRefFM->setText(reference);
    for (int i = 0; i < 6; ++i) {
        // Filled without a selection: each list is selected below, in its turn.
        const QSignalBlocker quiet(cboVars[i]);
        cboVars[i]->addItems(Lists()[i].entries);
        cboVars[i]->setCurrentIndex(-1);
        // The blocker only silences the filling above. This connection is live for every selection
        // made afterwards.
        connect(cboVars[i], &QComboBox::currentIndexChanged, this, &frm1HourAsst::Recompute);
    }
    // Each setCurrentText here fires Recompute while the lists not yet set still report index -1.
    // Those intermediate results are overwritten as the later lists are set.
    for (List list : kOpeningOrder) cboVars[list]->setCurrentText(Lists()[list].opening);
    // This explicit call makes sure the boxes reflect the final selections even if no selection
    // actually changed.
    Recompute();
    // Hiding only hides the group. Recompute still fills its boxes, and CopyAndClose ignores them
    // in spotting mode.
    if (SpotFireAdjust) frmAdd->hide();

    connect(cmdClose, &QPushButton::clicked, this, &frm1HourAsst::CopyAndClose);
    connect(cmdCancel, &QPushButton::clicked, this, &frm1HourAsst::Cancel);
}

// Works through the text boxes. For example, a correction of 2 and a reference of "4" give a
// 1-hour of 6, a 10-hour of 7 and a 100-hour of 8.
void frm1HourAsst::Recompute() {
    const int correction = FMAdjustment(cboVars[Month]->currentIndex(), cboVars[Exposure]->currentIndex(),
                                        cboVars[Time]->currentIndex(), cboVars[Site]->currentIndex(),
                                        cboVars[Aspect]->currentIndex(), cboVars[Slope]->currentIndex());
    txtAdustFactor->setText(QString::number(correction));
    txtResults->setText(GeneralText(BoxValue(txtAdustFactor->text()) + BoxValue(txtRefFM->text())));
    // The 10- and 100-hour values are derived from the 1-hour value as GeneralText displays it,
    // not from the unrounded sum.
    const double oneHour = BoxValue(txtResults->text());
    txtFM[0]->setText(GeneralText(oneHour + 1));
    txtFM[1]->setText(GeneralText(oneHour + 2));
}

void frm1HourAsst::CopyAndClose() {
    // When FlashButton returns false, the dialog stays open and nothing is stored.
    if (!FlashButton(cmdClose, false)) return;
    Result result;
    result.oneHour = BoxValue(txtResults->text());
    // The 1-hour value is always copied. The two optionals stay empty for spotting or when the
    // copy box is clear.
    if (!SpotFireAdjust && chkCopy->isChecked()) {
        result.tenHour = BoxValue(txtFM[0]->text());
        result.hundredHour = BoxValue(txtFM[1]->text());
    }
    // Stored before accept() so that Copied() is already readable when the modal run returns.
    copied_ = result;
    accept();
}

void frm1HourAsst::Cancel() {
    // Rejecting leaves copied_ empty, so Copied() tells the caller nothing was taken.
    if (!FlashButton(cmdCancel, false)) return;
    reject();
}

}  // namespace kv
