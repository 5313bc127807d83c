#pragma once
// The frame every report shares: a fresh Letter page with fixed margins and
// fonts, a page header naming the report and the analysis area, a footer
// with the page number, an RTF copy of the finished document, and the
// preview window.
//
// A report calls PrepareReportPage, SetReportHeaderFooter, then composes on
// Reports().surface (PrintReportParagraph, StartTable ... EndTable, NewPage,
// DrawPicture), and ends with EndReportAndPreview. A plots table sets
// ReportTableName and RepeatTableHeader before its EndTable so that it
// repeats its header rows on every page, and resets both afterwards.
#include <QString>
#include <cstdint>

#include "reports/ReportSurface.h"

class QWidget;

namespace kv {

// The RTF of the last finished report and the copy "Save Report..." writes
// RTF files from; both in the program folder.
inline const char* const kReportExportFile = "tmp_ddwrpt.rtf";

// The analysis area as the page header names it.
struct ReportSite {
    QString name;
    QString organization;
    QString takenBy;    // trimmed for the header
    QString dateTaken;  // trimmed for the header
};

// Drops the last report's document and export, warns "Printer is not
// connected" when no printer is installed (composition goes on), sets up
// the page (landscape when asked) and fonts, and starts the document.
void PrepareReportPage(bool landscape, QWidget* parent = nullptr);
void BeginReportDocument();

// The page header (title, site, organisation, taken by, date taken and a
// rule) and footer (the page number at the right), and their RTF groups.
void SetReportHeaderFooter(const QString& title, const ReportSite& site);
// Adds the RTF header and footer groups to the surface's document.
void AddRtfHeaderFooter(ReportSurface& surface, const QString& header, const QString& footer);

// Ends the document, writes its RTF export and kept copy, shows the preview
// titled `title` modally and drops the document when the preview closes.
// Throws KavarinError when the RTF cannot be written; the preview is then
// not shown.
void EndReportAndPreview(QWidget* parent, const QString& title);

// Shows the finished document on the surface in the preview window titled
// by its report (an empty title would show the settings name in its place);
// the import error report offers no saving.
void PreviewReport(QWidget* parent, bool offerSave, const QString& title);

// Prints `text` as one 8 pt paragraph after turning every "^" into a
// double quote, in the caller's text too. `flag` has no effect.
void PrintReportParagraph(QString& text, int16_t flag = 0);

}  // namespace kv
