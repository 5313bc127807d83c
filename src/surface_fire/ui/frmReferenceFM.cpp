/*
 * Builds the reference moisture dialog, then recomputes on every edit of the temperature or
 * humidity box: InputsChanged caps each value and CalcRFM looks the pair up and writes the
 * reference and the three adjusted moistures. A key filter on both edit parts lets only digits,
 * backspace and one dot through. The result boxes hold the state, and CopyAndClose reads them back
 * as numbers into Copied(). With SpotFireAdjust the adjustment frame is hidden and only the
 * reference is returned.
 */
#include "surface_fire/ui/frmReferenceFM.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Numbers.h"
#include "surface_fire/ui/DialogParts.h"
#include "surface_fire/ui/ReferenceFuelMoisture.h"
#include "window_conventions/Controls.h"
#include "window_conventions/FlatBorders.h"

namespace kv {
namespace {

// The tops of the temperature list (10 to 120 by 5) and of the humidity list (0 to 100 by 5);
// larger typed values are replaced by them.
constexpr double kHighestTemperature = 120;
constexpr double kHighestHumidity = 100;

QComboBox* InputCombo(const QString& name) {
    auto* combo = new QComboBox;
    combo->setObjectName(name);
    controls::MakeEditable(combo);
    combo->setFixedWidth(80);
    return combo;
}

}  // namespace

frmReferenceFM::frmReferenceFM(bool spotFireAdjust, const QString& reference, QWidget* parent)
    : QDialog(parent), SpotFireAdjust(spotFireAdjust) {
    SetUpAssistantDialog(this, "frmReferenceFM", " ");

    cboTemp = InputCombo("cboTemp");
    cboHum = InputCombo("cboHum");
    txtResults = ResultBox("txtResults", true);
    for (int i = 0; i < 3; ++i) txtFM[i] = ResultBox(QString("txtFM_%1").arg(i));
    chkCopy = new QCheckBox("Copy with reference fuel moisture assignment");
    chkCopy->setObjectName("chkCopy");
    chkCopy->setChecked(true);
    cmdClose = DialogButton("cmdClose", "Copy and Close");
    cmdCancel = DialogButton("cmdCancel", "Cancel");

    auto* Frame1 = new QGroupBox("Compute Reference Fuel Moisture (Daytime 0800 to 1959)");
    Frame1->setObjectName("Frame1");
    auto* inputs = new QGridLayout(Frame1);
    AddRow(inputs, "Temperature (f)", cboTemp);
    AddRow(inputs, "Relative Humidity (%)", cboHum);
    AddRow(inputs, "Reference Fuel Moisture", txtResults, "%");

    Frame3 = new QGroupBox("Additional Adjustments");
    Frame3->setObjectName("Frame3");
    auto* adjustments = new QGridLayout(Frame3);
    AddRow(adjustments, "1-Hour FM", txtFM[0], "%");
    AddRow(adjustments, "Adjusted 10-Hour FM", txtFM[1], "%");
    AddRow(adjustments, "Adjusted 100-Hour FM", txtFM[2], "%");
    adjustments->addWidget(chkCopy, adjustments->rowCount(), 0, 1, 3);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(Frame3);
    layout->addLayout(ButtonRow(cmdClose, cmdCancel));
    // A fixed size follows the size hint, so the dialog shrinks when the adjustment frame is
    // hidden below.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Loading.
    FlattenFormControls(this);
    // Key presses reach the edit part, not the combo, so the filter watches the line edits; see
    // eventFilter.
    for (QComboBox* combo : {cboTemp, cboHum}) combo->lineEdit()->installEventFilter(this);
    // These are connected before the lists are filled, so the starting texts set below already run
    // the lookup; the last run uses 75 and 30.
    connect(cboTemp, &QComboBox::editTextChanged, this, &frmReferenceFM::InputsChanged);
    connect(cboHum, &QComboBox::editTextChanged, this, &frmReferenceFM::InputsChanged);
    connect(cmdClose, &QPushButton::clicked, this, &frmReferenceFM::CopyAndClose);
    connect(cmdCancel, &QPushButton::clicked, this, &frmReferenceFM::reject);

    // This text is shown until a lookup succeeds, because CalcRFM leaves it alone when the pair is
    // outside the table.
    txtResults->setText(reference);
    if (SpotFireAdjust) Frame3->hide();
    for (int humidity = 0; humidity <= 100; humidity += 5) cboHum->addItem(QString::number(humidity));
    cboHum->setEditText("30");
    for (int temperature = 10; temperature <= 120; temperature += 5)
        cboTemp->addItem(QString::number(temperature));
    cboTemp->setEditText("75");
}

void frmReferenceFM::InputsChanged() {
    // Writing the highest value runs this handler again with it.
    if (BoxValue(cboTemp->currentText()) > kHighestTemperature) {
        cboTemp->setEditText(QString::number(kHighestTemperature));
        // Returning avoids a second lookup with the over-range text: 130 typed becomes 120, and
        // the rerun looks up 120.
        return;
    }
    if (BoxValue(cboHum->currentText()) > kHighestHumidity) {
        cboHum->setEditText(QString::number(kHighestHumidity));
        return;
    }
    CalcRFM(RoundHalfEven(BoxValue(cboTemp->currentText())), RoundHalfEven(BoxValue(cboHum->currentText())));
}

void frmReferenceFM::CalcRFM(double Temp, double Hum) {
    // Outside the table the reference keeps its text.
    if (const std::optional<int> moisture = ReferenceFuelMoisture(Temp, Hum))
        txtResults->setText(QString::number(*moisture));
    const double reference = BoxValue(txtResults->text());
    // The 1-hour, 10-hour and 100-hour moistures add 0, 1 and 2 points: a reference of 6 gives 6,
    // 7 and 8.
    for (int i = 0; i < 3; ++i) txtFM[i]->setText(GeneralText(reference + i));
}

bool frmReferenceFM::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto* box = qobject_cast<QLineEdit*>(watched);
    const QString typed = static_cast<QKeyEvent*>(event)->text();
    if (!box || typed.isEmpty()) return false;  // keys without a character pass
    const QChar key = typed.front();
    // A dot may replace a whole selection that holds the only dot, as when 12.5 is selected and a
    // dot is typed.
    const bool wholeTextSelected = box->selectedText().length() == box->text().length();
    const bool accepted = (key >= '0' && key <= '9') || key == QChar('\b') ||
                          (key == '.' && (!box->text().contains('.') || wholeTextSelected));
    // Accepted keys go on to the line edit; returning true below swallows every other character,
    // such as a minus sign or a letter.
    if (accepted) return false;
    if (box == cboHum->lineEdit() && BoxValue(box->text()) > kHighestHumidity)
        cboHum->setEditText(QString::number(kHighestHumidity));
    return true;
}

void frmReferenceFM::CopyAndClose() {
    Result result;
    result.reference = BoxValue(txtResults->text());
    // The four extras stay empty unless copying for the fire behaviour environment, so the caller
    // can tell them apart by has_value.
    if (!SpotFireAdjust && chkCopy->isChecked()) {
        result.oneHour = BoxValue(txtFM[0]->text());
        result.tenHour = BoxValue(txtFM[1]->text());
        result.hundredHour = BoxValue(txtFM[2]->text());
        result.temperature = BoxValue(cboTemp->currentText());
    }
    copied_ = result;
    accept();
}

}  // namespace kv
