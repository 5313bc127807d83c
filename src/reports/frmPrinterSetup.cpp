/*
 * Lets the user edit a ReportPrintSetup: a printer or a PDF file, the paper size, the orientation
 * and four margins. The constructor builds the controls and fills them from the current set-up
 * through Show. Chosen reads the controls back into a new set-up, and Accept checks that set-up
 * with ProblemWith before closing the dialog. Each printer entry carries its own name as item
 * data, while the PDF entry carries an empty name, and that empty name is how the code recognises
 * the PDF case.
 */
#include "reports/frmPrinterSetup.h"

#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QVBoxLayout>

#include "window_conventions/ButtonLooks.h"
#include "window_conventions/CommandButton.h"
#include "window_conventions/Controls.h"
#include "window_conventions/EnterKey.h"
#include "window_conventions/UserDialogs.h"
#include "window_conventions/WidgetNames.h"

namespace kv {

using namespace controls;

namespace {

// The caption of the last printer entry; its data is an empty string, which marks printing into a
// PDF file.
constexpr const char* kPdfEntry = "PDF file";
// Same order as margins_: left, right, top, bottom.
const char* const kMarginNames[4] = {"txtMarginLeft", "txtMarginRight", "txtMarginTop", "txtMarginBottom"};
const char* const kMarginCaptions[4] = {"Left", "Right", "Top", "Bottom"};

}  // namespace

frmPrinterSetup::frmPrinterSetup(const ReportPrintSetup& current, QWidget* parent) : QDialog(parent) {
    setObjectName("frmPrinterSetup");
    setWindowTitle("Printer Setup");
    setModal(true);

    cboPrinter_ = Combo("cboPrinter", false);
    // Each item's data is the printer's name, so Show can find a stored name with findData and
    // Chosen can read it back.
    for (const QString& name : QPrinterInfo::availablePrinterNames()) cboPrinter_->addItem(name, name);
    // Added after every printer, so it is always the last index, which Show falls back to.
    cboPrinter_->addItem(kPdfEntry, QString());
    txtPdfFile_ = controls::Text("txtPdfFile");
    txtPdfFile_->setMinimumWidth(320);
    cmdBrowse_ = Button("cmdBrowse", "Browse...", "Choose the PDF file to print into");
    auto* where = Frame("frePrinter", "Print To");
    auto* whereGrid = new QGridLayout(where);
    whereGrid->addWidget(Caption("Printer"), 0, 0);
    whereGrid->addWidget(cboPrinter_, 0, 1, 1, 2);
    whereGrid->addWidget(Caption("PDF File"), 1, 0);
    whereGrid->addWidget(txtPdfFile_, 1, 1);
    whereGrid->addWidget(cmdBrowse_, 1, 2);

    cboPaper_ = Combo("cboPaper", false);
    // Item data is the PageSizeId as an int; Chosen casts it back.
    for (QPageSize::PageSizeId id : OfferedPaperSizes()) cboPaper_->addItem(QPageSize::name(id), int(id));
    auto* paper = Frame("frePaper", "Paper");
    (new QHBoxLayout(paper))->addWidget(cboPaper_);

    optAsReport_ = Option("optAsReport", "As Each Report Is Laid Out");
    optPortrait_ = Option("optPortrait", "Portrait");
    optLandscape_ = Option("optLandscape", "Landscape");
    auto* orientation = Frame("freOrientation", "Orientation");
    auto* orientationRow = new QVBoxLayout(orientation);
    for (QRadioButton* option : {optAsReport_, optPortrait_, optLandscape_}) orientationRow->addWidget(option);

    auto* margins = Frame("freMargins", "Margins (in)");
    auto* marginGrid = new QGridLayout(margins);
    for (int i = 0; i < 4; ++i) {
        margins_[i] = Named(new QDoubleSpinBox, kMarginNames[i]);
        // 0 to 4 inches, in steps of 0.25 with two decimals.
        margins_[i]->setRange(0, 4);
        margins_[i]->setDecimals(2);
        margins_[i]->setSingleStep(0.25);
        // i / 2 gives the row and (i % 2) * 2 the caption column. For example, i = 2 (Top) goes to
        // row 1 with the caption in column 0 and the box in column 1, and i = 1 (Right) goes to
        // row 0, columns 2 and 3.
        marginGrid->addWidget(Caption(kMarginCaptions[i]), i / 2, (i % 2) * 2);
        marginGrid->addWidget(margins_[i], i / 2, (i % 2) * 2 + 1);
    }

    auto* ok = Named(new CommandButton("OK"), "cmdOK");
    auto* cancel = Named(new CommandButton("Cancel"), "cmdCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QGridLayout(this);
    layout->addWidget(where, 0, 0, 1, 2);
    layout->addWidget(paper, 1, 0);
    layout->addWidget(orientation, 1, 1, 2, 1);
    layout->addWidget(margins, 2, 0);
    layout->addLayout(buttons, 3, 0, 1, 2);
    ConnectButtonLooks(this);

    // The controls are filled before any signal is connected, so setting the printer index here
    // does not reach PrinterChosen through the signal; Show calls PrinterChosen itself at its end.
    Show(current);
    connect(cboPrinter_, &QComboBox::currentIndexChanged, this, &frmPrinterSetup::PrinterChosen);
    connect(cmdBrowse_, &QPushButton::clicked, this, &frmPrinterSetup::Browse);
    connect(ok, &QPushButton::clicked, this, &frmPrinterSetup::Accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    SetEnterButton(this, ok);
}

void frmPrinterSetup::Show(const ReportPrintSetup& setup) {
    const int printer = cboPrinter_->findData(setup.printerName);
    // A printer name the combo does not offer falls back to the last entry, the PDF file.
    cboPrinter_->setCurrentIndex(printer >= 0 ? printer : cboPrinter_->count() - 1);
    txtPdfFile_->setText(QDir::toNativeSeparators(setup.pdfFile));
    // A paper size not offered gives -1 from findData, which std::max turns into the first entry.
    cboPaper_->setCurrentIndex(std::max(0, cboPaper_->findData(int(setup.paper))));
    using O = ReportPrintSetup::Orientation;
    (setup.orientation == O::Portrait ? optPortrait_ : setup.orientation == O::Landscape ? optLandscape_ : optAsReport_)
        ->setChecked(true);
    const QMarginsF& m = setup.marginsInches;
    // Reordered from QMarginsF into the left, right, top, bottom order of margins_.
    const double inches[4] = {m.left(), m.right(), m.top(), m.bottom()};
    for (int i = 0; i < 4; ++i) margins_[i]->setValue(inches[i]);
    // Sets the PDF controls for whichever printer was just selected.
    PrinterChosen();
}

// The file is asked for only when the print goes into a PDF file.
void frmPrinterSetup::PrinterChosen() {
    // Only the PDF entry has empty data.
    const bool pdf = cboPrinter_->currentData().toString().isEmpty();
    txtPdfFile_->setEnabled(pdf);
    cmdBrowse_->setEnabled(pdf);
}

void frmPrinterSetup::Browse() {
    FileChoiceRequest request;
    request.caption = "Print Reports Into";
    request.folder = QFileInfo(txtPdfFile_->text()).absolutePath();
    request.proposedName = QFileInfo(txtPdfFile_->text()).fileName();
    request.filter = "Portable Document Format (*.pdf)";
    const FileChoice choice = Dialogs().SaveFileName(this, request);
    // A cancelled choice leaves the text as it was.
    if (!choice.Cancelled()) txtPdfFile_->setText(QDir::toNativeSeparators(choice.path));
}

ReportPrintSetup frmPrinterSetup::Chosen() const {
    ReportPrintSetup setup;
    setup.printerName = cboPrinter_->currentData().toString();
    // Stored trimmed and with forward slashes, the reverse of Show's native separators.
    setup.pdfFile = QDir::fromNativeSeparators(txtPdfFile_->text().trimmed());
    setup.paper = static_cast<QPageSize::PageSizeId>(cboPaper_->currentData().toInt());
    using O = ReportPrintSetup::Orientation;
    setup.orientation = optPortrait_->isChecked() ? O::Portrait : optLandscape_->isChecked() ? O::Landscape : O::AsReport;
    // QMarginsF takes left, top, right, bottom, so the boxes are read as 0, 2, 1, 3 from their
    // left, right, top, bottom order.
    setup.marginsInches = QMarginsF(margins_[0]->value(), margins_[2]->value(), margins_[1]->value(), margins_[3]->value());
    return setup;
}

// A set-up that cannot be printed with is refused, naming what is wrong.
void frmPrinterSetup::Accept() {
    // An empty text from ProblemWith means the set-up can be used; otherwise the message is shown
    // and the dialog stays open for correction.
    const QString problem = ProblemWith(Chosen());
    if (!problem.isEmpty()) {
        ShowMessage(this, problem, MessageIcon::Exclamation);
        return;
    }
    accept();
}

}  // namespace kv
