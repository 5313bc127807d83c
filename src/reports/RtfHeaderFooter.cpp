/*
 * Builds the RTF for a report's page header and footer: a paragraph prefix with centre and right
 * tab stops and the header font, and one group for each non-empty text, whose bar-separated parts
 * are joined by tabs. The page set-up string is built here too and, in landscape, follows the
 * header group.
 */
#include "reports/RtfHeaderFooter.h"

#include <QList>
#include <cmath>

#include "reports/ReportFonts.h"
#include "reports/RtfText.h"

namespace kv {
namespace {

// The font number of the header font in the document's font table.
constexpr int kHeaderFontNumber = 1;

QByteArray Group(const char* destination, const QByteArray& prefix, const QString& text) {
    // The text is escaped and its line breaks made \par before "%d" becomes the page field, so the
    // field's braces and backslashes are not escaped. Bars after the second are folded back into
    // the third part: "a|b|c|d" gives "a", "b" and "c|d".
    QList<QByteArray> parts = RtfText(text, "\\par ").replace("%d", kRtfPageField).split('|');
    while (parts.size() > 3) parts[2] += '|' + parts.takeAt(3);
    // Tabs take the centre and right parts to the centre and right stops.
    QByteArray body = parts.join("\\tab ");
    return QByteArray("{") + destination + prefix + ' ' + body + "\\par }";
}

}  // namespace

QByteArray RtfHeaderFooterPrefix(const PageSetup& page, const ReportFont& font) {
    const int left = page.TextLeft(), right = page.TextRight();
    // Tab positions count from the text's left edge: with TextLeft 1440 and TextRight 10800 the
    // stops are at 4680 and 9360.
    QByteArray prefix = "\\pard\\plain\\li0\\tqc\\tx" + QByteArray::number((left + right) / 2 - left) +
                        "\\tqr\\tx" + QByteArray::number(right - left) + "\\tx1500\\f" +
                        QByteArray::number(kHeaderFontNumber) + "\\fs" +
                        QByteArray::number(std::lround(font.size * 2));
    if (font.bold) prefix += "\\b";
    if (font.italic) prefix += "\\i";
    if (font.underline) prefix += "\\ul";
    return prefix;
}

QByteArray RtfPageSetup(const PageSetup& page) {
    return "\\paperw" + QByteArray::number(page.PageWidth()) + "\\paperh" + QByteArray::number(page.PageHeight()) +
           "\\margl" + QByteArray::number(page.marginLeft) + "\\margr" + QByteArray::number(page.marginRight) +
           "\\margt" + QByteArray::number(page.marginTop) + "\\margb" + QByteArray::number(page.marginBottom) +
           (page.landscape ? "\\landscape" : "");
}

QByteArray RtfHeaderFooterGroups(const PageSetup& page, const ReportFont& font, const QString& header,
                                 const QString& footer) {
    const QByteArray prefix = RtfHeaderFooterPrefix(page, font);
    QByteArray out;
    if (!header.isEmpty()) {
        out += Group("\\header", prefix, header);
        if (page.landscape) out += RtfPageSetup(page);
        out += '\n';
    }
    if (!footer.isEmpty()) out += Group("\\footer", prefix, footer) + '\n';
    return out;
}

}  // namespace kv
