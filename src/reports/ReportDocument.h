#pragma once
// A report as the program composes it: page set-up, page header and footer,
// and the blocks in print order. The paginator draws it onto the preview,
// the printer and PDF files; the RTF writer writes it as RTF.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>
#include <variant>
#include <vector>

#include "reports/ReportTable.h"

namespace kv {

// Sizes in twips (1440 to the inch).
struct PageSetup {
    int paperWidth = 12240;  // Letter, portrait
    int paperHeight = 15840;
    int marginLeft = 1000;
    int marginRight = 1000;
    int marginTop = 2200;
    int marginBottom = 1440;
    bool landscape = false;

    // The page as printed: width and height swap in landscape.
    int PageWidth() const { return landscape ? paperHeight : paperWidth; }
    int PageHeight() const { return landscape ? paperWidth : paperHeight; }
    int TextLeft() const { return marginLeft; }
    int TextRight() const { return PageWidth() - marginRight; }
    int TextWidth() const { return TextRight() - TextLeft(); }
    int TextTop() const { return marginTop; }
    int TextBottom() const { return PageHeight() - marginBottom; }
};

struct ReportFont {
    QString name = "Tahoma";
    double size = 10;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// Text printed as one paragraph; tabs advance to the next default tab stop.
struct ParagraphBlock {
    QString text;
    ReportFont font;
};

struct TableBlock {
    ReportTable table;
};

struct PageBreakBlock {};

// Moves the print position down (or up) to y twips from the top of the page.
struct MoveToBlock {
    int y = 0;
};

// A picture scaled to fill the given size; at the print position unless
// a place is given.
struct PictureBlock {
    QImage image;
    std::optional<int> x;
    std::optional<int> y;
    int width = 0;
    int height = 0;
};

// RTF written unchanged into the RTF form of the document (page header and
// footer groups); the printed pages do not show it.
struct RawRtfBlock {
    QByteArray rtf;
};

using ReportBlock =
    std::variant<ParagraphBlock, TableBlock, PageBreakBlock, MoveToBlock, PictureBlock, RawRtfBlock>;

struct ReportDocument {
    PageSetup page;
    // Printed on every page. Carriage returns separate lines, a vertical bar
    // separates the left, centred and right part, "%d" is the page number.
    QString headerText;
    QString footerText;
    ReportFont headerFont;
    std::vector<ReportBlock> blocks;
};

// The default tab stops of every report: every half inch.
constexpr int kTabStopTwips = 720;

}  // namespace kv
