/*
 * Turns a ReportDocument into one RTF byte string, with each block written in order. Tables share
 * one colour table that is filled while they are written, so ReportRtf builds the body first and
 * only then the header, which must list every background colour the cells used. Table rows use the
 * same ColumnEdges and TableSpans as the printed table, so merges and widths match the preview.
 */
#include "reports/RtfWriter.h"

#include <QBuffer>
#include <QMap>
#include <cmath>

#include "reports/ReportFonts.h"
#include "reports/RtfHeaderFooter.h"
#include "reports/RtfText.h"
#include "reports/TableGrid.h"

namespace kv {
namespace {

QByteArray Number(qreal value) { return QByteArray::number(std::lround(value)); }

// RTF sizes are in half-points: 8.5 points gives \fs17, and 7.25 rounds to \fs15.
QByteArray FontSize(double points) { return "\\fs" + Number(points * 2); }

QByteArray HorizontalControl(CellAlign align) {
    // A CellAlign's value modulo 3 picks the horizontal part, and its quotient by 3 picks the
    // vertical part, as in HorizontalAlignment: value 7 gives \qc here and \clvertalb below.
    switch (static_cast<int>(align) % 3) {
        case 0: return "\\ql";
        case 1: return "\\qc";
        default: return "\\qr";
    }
}

QByteArray VerticalControl(CellAlign align) {
    switch (static_cast<int>(align) / 3) {
        case 0: return "\\clvertalt";
        case 1: return "\\clvertalc";
        default: return "\\clvertalb";
    }
}

// Colour numbers of the colour table, from 1 (0 is the automatic colour).
class ColorTable {
public:
    // Numbers are handed out in first-use order, so the first colour asked for is 1; asking again
    // for a known colour returns the same number.
    int Index(uint32_t bgr) {
        if (!indexes_.contains(bgr)) indexes_.insert(bgr, static_cast<int>(indexes_.size()) + 1);
        return indexes_.value(bgr);
    }
    QByteArray Rtf() const {
        QByteArray out = "{\\colortbl;";
        QList<uint32_t> order(indexes_.size());
        // The map is ordered by colour value, not by number, so each entry is placed by its
        // number; the ";" written first is the automatic colour 0. The low byte is red, the next
        // green, the third blue.
        for (auto it = indexes_.begin(); it != indexes_.end(); ++it) order[it.value() - 1] = it.key();
        for (uint32_t bgr : order)
            out += "\\red" + QByteArray::number(bgr & 0xFF) + "\\green" + QByteArray::number((bgr >> 8) & 0xFF) +
                   "\\blue" + QByteArray::number((bgr >> 16) & 0xFF) + ';';
        return out + '}';
    }

private:
    QMap<uint32_t, int> indexes_;
};

QByteArray ParagraphRtf(const ParagraphBlock& block) {
    QByteArray out = "\\pard\\plain\\f0" + FontSize(block.font.size);
    if (block.font.bold) out += "\\b";
    if (block.font.italic) out += "\\i";
    if (block.font.underline) out += "\\ul";
    return out + ' ' + RtfText(block.text) + "\\par\n";
}

QByteArray PictureRtf(const PictureBlock& block) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    block.image.save(&buffer, "PNG");
    return "\\pard\\plain{\\pict\\pngblip\\picw" + QByteArray::number(block.image.width()) + "\\pich" +
           QByteArray::number(block.image.height()) + "\\picwgoal" + QByteArray::number(block.width) +
           "\\pichgoal" + QByteArray::number(block.height) + '\n' + png.toHex() + "}\\par\n";
}

QByteArray CellBorders() {
    QByteArray out;
    for (const char* side : {"t", "l", "b", "r"}) out += QByteArray("\\clbrdr") + side + "\\brdrs\\brdrw10";
    return out;
}

QByteArray TableRtf(const ReportTable& table, const PageSetup& page, ColorTable& colors) {
    // Edges start at 0 because \cellx positions count from the row's left edge, which \trleft0
    // sets.
    const std::vector<qreal> edges = ColumnEdges(table, 0, page.TextWidth());
    const TableSpans spans(table);
    QByteArray out;
    bool leadingHeadings = true;
    for (int r = 1; r <= table.Rows(); ++r) {
        // Only the unbroken run of heading rows from row 1 is marked \trhdr to repeat on each
        // page; a heading row after a data row is written as an ordinary row.
        leadingHeadings = leadingHeadings && table.IsHeadingRow(r);
        QByteArray definition = "\\trowd\\trgaph45\\trleft0";
        if (leadingHeadings) definition += "\\trhdr";
        QByteArray contents;
        for (int c = 1; c <= table.Columns();) {
            const auto [anchorRow, anchorColumn] = spans.AnchorOf(r, c);
            const int lastColumn = spans.LastColumn(anchorRow, anchorColumn);
            const TableCell& cell = table.At(anchorRow, anchorColumn);
            const qreal right = edges[lastColumn];
            const bool visible = right > edges[anchorColumn - 1];
            // The loop jumps past the columns a span covers, so a horizontal span becomes one RTF
            // cell whose right edge is the edge of its last column.
            c = lastColumn + 1;
            if (!visible) continue;  // a hidden column
            const CellAlign align = cell.align.value_or(CellAlign::LeftMiddle);
            if (spans.LastRow(anchorRow, anchorColumn) > anchorRow)
                definition += anchorRow == r ? "\\clvmgf" : "\\clvmrg";
            definition += VerticalControl(align) + CellBorders();
            if (cell.backColor) definition += "\\clcbpat" + QByteArray::number(colors.Index(*cell.backColor));
            definition += "\\cellx" + Number(right);
            contents += "\\pard\\plain\\intbl" + HorizontalControl(align) + "\\f0" +
                        FontSize(cell.fontSize.value_or(table.defaultFontSize));
            if (cell.bold.value_or(false)) contents += "\\b";
            contents += ' ';
            if (anchorRow == r) contents += RtfText(cell.text);
            contents += "\\cell\n";
        }
        out += definition + '\n' + contents + "\\row\n";
    }
    return out + "\\pard\\plain\n";
}

}  // namespace

QByteArray ReportRtf(const ReportDocument& document) {
    const PageSetup& page = document.page;
    ColorTable colors;
    QByteArray body;
    for (const ReportBlock& block : document.blocks) {
        if (auto* paragraph = std::get_if<ParagraphBlock>(&block)) body += ParagraphRtf(*paragraph);
        else if (auto* table = std::get_if<TableBlock>(&block)) body += TableRtf(table->table, page, colors);
        else if (std::holds_alternative<PageBreakBlock>(block)) body += "\\page\n";
        else if (auto* picture = std::get_if<PictureBlock>(&block)) body += PictureRtf(*picture);
        else if (auto* raw = std::get_if<RawRtfBlock>(&block)) body += raw->rtf;
        // A move of the print position has no counterpart in flowing RTF.
    }
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033\\uc1\n";
    out += "{\\fonttbl{\\f0\\fswiss\\fcharset0 " + RtfEscape(InstalledReportFamily("Tahoma")) + ";}{\\f1\\fswiss\\fcharset0 " +
           RtfEscape(InstalledReportFamily(document.headerFont.name)) + ";}}\n";
    out += colors.Rtf() + '\n';
    out += RtfPageSetup(page);
    out += "\\deftab" + QByteArray::number(kTabStopTwips) + '\n';
    return out + body + "}\n";
}

}  // namespace kv
