/*
 * Previews a ReportDocument maximised: a ReportView fills the window above a strip holding Save
 * Report and Close. The document is kept in document_ for saving. Save asks for a file name,
 * starting in the program's Reports folder, and hands the path to SaveReportFile with a PDF writer
 * drawn from that document. SetSaveOffered shows or hides Save, and Close rejects the dialog.
 */
#include "reports/sfrmViewRpt.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/KavarinError.h"
#include "project/ProgramFolder.h"
#include "reports/ReportFile.h"
#include "reports/ReportPaginator.h"
#include "reports/ReportView.h"
#include "window_conventions/ButtonLooks.h"
#include "window_conventions/CommandButton.h"
#include "window_conventions/EnterKey.h"
#include "window_conventions/FileHelpers.h"
#include "window_conventions/UserDialogs.h"

namespace kv {
namespace {

constexpr int kTwipsPerPixel = 15;

// Sets the object name and returns the same pointer, so a widget can be made and named in one
// expression.
template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(name);
    return widget;
}

}  // namespace

sfrmViewRpt::sfrmViewRpt(const ReportDocument& document, QWidget* parent)
    : QDialog(parent), document_(document) {
    setObjectName("sfrmViewRpt");
    setWindowTitle(QString());
    setModal(true);
    // Maximised, and the screen's size given as well: without a window
    // manager to honour the state, the window would open at its design size
    // (10650 x 6795 twips).
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    setGeometry(screen->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);

    auto* surfacePanel = Named(new QWidget, "ElasticOne2");
    view_ = Named(new ReportView(document, surfacePanel), "vspView");
    auto* surfaceLayout = new QVBoxLayout(surfacePanel);
    // No bottom margin; the button strip follows directly.
    surfaceLayout->setContentsMargins(90 / kTwipsPerPixel, 90 / kTwipsPerPixel, 90 / kTwipsPerPixel, 0);
    surfaceLayout->addWidget(view_);

    auto* strip = Named(new QWidget, "elBottom");
    strip->setFixedHeight(675 / kTwipsPerPixel);
    save_ = Named(new CommandButton("Save Report..."), "cmdSave");
    save_->setToolTip("Save Report to RTF or PDF format");
    auto* close = Named(new CommandButton("Close"), "cmdCancel");
    // Both buttons get the same minimum size, 93 x 24 pixels (1395 / 15 and 360 / 15).
    for (QPushButton* button : {save_, static_cast<QPushButton*>(close)}) button->setMinimumSize(1395 / kTwipsPerPixel, 360 / kTwipsPerPixel);
    auto* buttons = new QHBoxLayout(strip);
    buttons->addStretch(1);
    buttons->addWidget(save_);
    buttons->addSpacing(105 / kTwipsPerPixel);
    buttons->addWidget(close);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(surfacePanel, 1);
    outer->addWidget(strip);
    ConnectButtonLooks(this);

    connect(save_, &QPushButton::clicked, this, &sfrmViewRpt::cmdSave_Click);
    // Enter presses Close, which rejects the dialog.
    SetEnterButton(this, close);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

// Save is hidden rather than disabled.
void sfrmViewRpt::SetSaveOffered(bool offered) { save_->setVisible(offered); }

void sfrmViewRpt::cmdSave_Click() {
    const QString folder = ProgramFile("Reports");
    // The folder, with any missing parents, is created before the file dialog opens in it; the
    // result of mkpath is not checked.
    QDir().mkpath(folder);
    FileChoiceRequest request;
    request.caption = "Save Report ...";
    request.folder = folder;
    request.filter = "WORD Richtext (*.rtf);;Portable Document Format (*.pdf)";
    const FileChoice choice = Dialogs().SaveFileName(this, request);
    if (choice.Cancelled()) return;
    ReportWriters writers;
    // Only the PDF writer is filled in. It builds the PDF from document_ only when it is called.
    writers.pdf = [this] { return ReportPdf(document_); };
    try {
        // Only a KavarinError is caught; other exceptions leave this method.
        SaveReportFile(this, choice.path, writers);
    } catch (const KavarinError& error) {
        // Saying nothing would leave the user believing the report saved.
        ShowMessage(this, "The report was not saved:\n" + QString::fromStdString(error.Description()),
                    MessageIcon::Exclamation);
    }
}

}  // namespace kv
