#pragma once
// The RTF page header and footer groups of a report, written into its RTF
// right after the page header is set.
#include <QByteArray>
#include <QString>

#include "reports/ReportDocument.h"

namespace kv {

// The page field that stands for "%d" in a header or footer text.
inline const char* const kRtfPageField = "{\\field{\\*\\fldinst PAGE}}";

// The formatting every group starts with: tab stops at the centre and the
// right edge of the text area and at 1500 twips, the header font and its
// size in half-points, then \b, \i and \ul as the font has them.
QByteArray RtfHeaderFooterPrefix(const PageSetup& page, const ReportFont& font);

// The header group (followed, in landscape, by the landscape page set-up)
// and the footer group; an empty text gives no group. A vertical bar moves
// the text after it to the centre, a second one to the right edge; "%d" is
// the page number.
QByteArray RtfHeaderFooterGroups(const PageSetup& page, const ReportFont& font, const QString& header,
                                 const QString& footer);

// The page set-up: paper size, margins and, in landscape, \landscape.
QByteArray RtfPageSetup(const PageSetup& page);

}  // namespace kv
