/*
 * Provides the common shape of every report on the shared surface. PrepareReportPage clears the
 * last document and export, then resets page and fonts. SetReportHeaderFooter sets the printed
 * header and footer and adds matching RTF groups. EndReportAndPreview writes the RTF twice, shows
 * the modal preview and then discards the document, so the preview must read it before the
 * discard.
 */
#include "reports/ReportFrame.h"

#include <QFile>

#include "common/KavarinError.h"
#include "project/FileCopy.h"
#include "project/ProgramFolder.h"
#include "reports/ReportFile.h"
#include "reports/ReportModule.h"
#include "reports/RtfHeaderFooter.h"
#include "reports/RtfWriter.h"
#include "reports/sfrmViewRpt.h"
#include "window_conventions/UserDialogs.h"

namespace kv {
namespace {

const QString kReportFont = "Tahoma";
constexpr double kReportFontSize = 10;
constexpr double kParagraphSize = 8;

// Lines are joined with carriage returns, which the document uses as line breaks; the last line is
// a rule of 90 underscores.
QString HeaderText(const QString& title, const ReportSite& site, const QString& organizationLabel) {
    return QStringList{title,
                       "Site:\t\t" + site.name,
                       organizationLabel + "\t" + site.organization,
                       "Taken By:\t" + site.takenBy.trimmed(),
                       "Date Taken:\t" + site.dateTaken.trimmed(),
                       QString(90, '_')}
        .join('\r');
}

}  // namespace

void PrepareReportPage(bool landscape, QWidget* parent) {
    ReportModule& reports = Reports();
    ReportSurface& surface = reports.surface;
    // A locked export only means the next one replaces it later.
    QFile::remove(ProgramFile(kReportExportFile));
    surface.DiscardDocument();
    // A missing printer only warns; the page set-up continues either way.
    if (!reports.printerInstalled()) {
        MessageRequest request;
        request.text = "Printer is not connected";
        request.icon = MessageIcon::Exclamation;
        Dialogs().Message(parent, request);
    }
    surface.textFont = ReportFont{kReportFont, kReportFontSize};
    ReportFont& header = surface.HeaderFont();
    header.name = kReportFont;
    header.size = kReportFontSize;
    PageSetup& page = surface.Page();
    // Resets every margin and paper size to the defaults before applying orientation, so settings
    // from the last report do not carry over.
    page = PageSetup{};
    page.landscape = landscape;
    BeginReportDocument();
}

void BeginReportDocument() { Reports().surface.StartDocument(); }

void SetReportHeaderFooter(const QString& title, const ReportSite& site) {
    ReportSurface& surface = Reports().surface;
    surface.SetHeaderText(HeaderText(title, site, "Organization:"));
    // Vertical bars leave the left and centred parts empty, placing the page number at the right.
    surface.SetFooterText("|| Page: %d");
    // The RTF header uses a label with a trailing space, unlike the printed header.
    AddRtfHeaderFooter(surface, HeaderText(title, site, "Organization: "), "Page: %d");
}

void AddRtfHeaderFooter(ReportSurface& surface, const QString& header, const QString& footer) {
    surface.AddRawRtf(RtfHeaderFooterGroups(surface.Page(), surface.HeaderFont(), header, footer));
}

void EndReportAndPreview(QWidget* parent, const QString& title) {
    ReportSurface& surface = Reports().surface;
    surface.EndDocument();
    const QByteArray rtf = ReportRtf(surface.Document());
    // Both files are written before the preview is shown; a write failure throws and the preview
    // is skipped.
    WriteFileAtomically(ProgramFile(kReportExportFile), rtf);
    WriteFileAtomically(ProgramFile(kReportRtfCopy), rtf);
    PreviewReport(parent, true, title);
    surface.DiscardDocument();
}

void PreviewReport(QWidget* parent, bool offerSave, const QString& title) {
    sfrmViewRpt window(Reports().surface.Document(), parent);
    window.SetSaveOffered(offerSave);
    window.setWindowTitle(title);
    Dialogs().RunModal(window);
}

void PrintReportParagraph(QString& text, int16_t /*flag*/) {
    // The replacement happens in the caller's string, which is passed by reference.
    text.replace('^', '"');
    ReportSurface& surface = Reports().surface;
    // The size stays at 8 pt on the surface after the call, so text added later uses it too.
    surface.textFont.size = kParagraphSize;
    surface.AddParagraph(text);
}

}  // namespace kv
