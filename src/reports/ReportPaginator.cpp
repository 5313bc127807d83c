/*
 * The constructor lays out the whole document at once. It walks the blocks in order, keeps a
 * running y position in twips, and turns paragraphs, pictures and table rows into text, box and
 * image items, one list per page. A new page starts when the next line, picture or row group would
 * pass the text bottom. Painting only replays those lists: PaintPage draws one page and its header
 * and footer in twips, PaintAll scales every page onto a paged device, and PageImage and Pdf build
 * on those two. All painting methods are const, so they can run any number of times on one layout.
 */
#include "reports/ReportPaginator.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>
#include <memory>

#include "common/KavarinError.h"
#include "project/FileCopy.h"
#include "reports/ReportFonts.h"
#include "reports/ReportTextLayout.h"
#include "reports/TableGeometry.h"
#include "window_conventions/QtColor.h"

namespace kv {
namespace {

// PageSetup sizes are in twips, 1440 to the inch; for example, 12240 x 15840 twips makes an 8.5 x
// 11 inch page.
QPageSize PaperSize(const PageSetup& page) {
    return QPageSize(QSizeF(page.paperWidth / 1440.0, page.paperHeight / 1440.0), QPageSize::Inch);
}

constexpr int kHeaderTop = 480;   // twips from the top of the page
constexpr int kFooterGap = 480;   // twips below the text area
constexpr qreal kGridPen = 10;    // half a point

// Every "%d" is replaced, so "Page %d" on the third page reads "Page 3"; a text without "%d" is
// returned as it is.
QString WithPageNumber(QString text, int page) { return text.replace("%d", QString::number(page)); }

}  // namespace

ReportPaginator::ReportPaginator(const ReportDocument& document)
    : page_(document.page),
      headerText_(document.headerText),
      footerText_(document.footerText),
      headerFont_(TwipsFont(document.headerFont)) {
    // A page exists before any block, so pages_.back() is always valid and y_ starts at the text
    // top.
    NewPage();
    // A move block only resets y_, on the current page and without a break; block kinds other than
    // these five (raw RTF, for one) place nothing on the pages.
    for (const ReportBlock& block : document.blocks) {
        if (auto* paragraph = std::get_if<ParagraphBlock>(&block)) LayOutParagraph(*paragraph);
        else if (auto* table = std::get_if<TableBlock>(&block)) LayOutTable(table->table);
        else if (std::holds_alternative<PageBreakBlock>(block)) NewPage();
        else if (auto* move = std::get_if<MoveToBlock>(&block)) y_ = move->y;
        else if (auto* picture = std::get_if<PictureBlock>(&block)) LayOutPicture(*picture);
    }
}

void ReportPaginator::NewPage() {
    pages_.emplace_back();
    y_ = page_.TextTop();
}

void ReportPaginator::LayOutParagraph(const ParagraphBlock& block) {
    const QFont font = TwipsFont(block.font);
    const qreal height = LineHeight(font);
    // Line by line, so that a long text goes on over the next pages.
    for (const QString& line : WrappedLines(block.text, font, page_.TextWidth())) {
        // The second test keeps a line that is taller than the whole text area from opening empty
        // pages without end: on a fresh page it is placed anyway.
        if (y_ + height > page_.TextBottom() && y_ > page_.TextTop()) NewPage();
        pages_.back().push_back(TextItem{QRectF(page_.TextLeft(), y_, page_.TextWidth(), height), line,
                                         font, Qt::AlignLeft});
        y_ += height;
    }
}

void ReportPaginator::LayOutPicture(const PictureBlock& block) {
    // Only a picture at the flowing position can force a break. A picture with its own y goes on
    // the current page where it is told and leaves y_ where it was.
    if (!block.y && y_ + block.height > page_.TextBottom() && y_ > page_.TextTop()) NewPage();
    const qreal top = block.y ? *block.y : y_;
    const qreal left = block.x ? *block.x : page_.TextLeft();
    pages_.back().push_back(ImageItem{QRectF(left, top, block.width, block.height), block.image});
    if (!block.y) y_ = top + block.height;
}

// The table is taken by value because the page hook may insert rows into it, and those rows must
// not reach the document.
void ReportPaginator::LayOutTable(ReportTable table) {
    int next = 1;
    int lastPlaced = 0;
    // Rows the page hook adds are not the table's own: a page that holds
    // nothing else calls the hook no more, which could otherwise go on.
    bool pageHasOwnRows = true;
    // The highest row number that rows inserted by the last hook call reach; rows up to it belong
    // to the hook, not the table.
    int insertedUntil = 0;
    // Row heights and cell rectangles depend on the rows, so a fresh geometry is built whenever
    // the hook may have added some.
    auto measure = [&] { return std::make_unique<TableGeometry>(table, page_.TextLeft(), page_.TextWidth()); };
    std::unique_ptr<TableGeometry> geometryOf = measure();
    while (next <= table.Rows()) {
        const TableGeometry& geometry = *geometryOf;
        // Rows next..end are placed as one unit: their heights are summed, and the whole group
        // moves to a new page if it does not fit.
        const int end = geometry.GroupEnd(next);
        qreal height = 0;
        for (int r = next; r <= end; ++r) height += geometry.RowHeight(r);
        // After the break the loop continues without advancing next, so the same group is tried
        // again on the fresh page, where it is placed even if it overflows.
        if (y_ + height > page_.TextBottom() && y_ > page_.TextTop()) {
            NewPage();
            // Example: rows 1 to 10 fill a page and the hook inserts two rows after row 10. Rows()
            // goes from 30 to 32, insertedUntil becomes 12, and next, still 11, now points at the
            // first inserted row.
            if (lastPlaced > 0 && pageHasOwnRows && table.onNewPage) {
                const int before = table.Rows();
                table.onNewPage(table, lastPlaced);
                insertedUntil = lastPlaced + (table.Rows() - before);
                geometryOf = measure();  // the rows have changed
            }
            // This is cleared on every break, so the next page must place a row past insertedUntil
            // before the hook may run again.
            pageHasOwnRows = false;
            continue;
        }
        qreal top = y_;
        for (int r = next; r <= end; ++r) {
            for (int c = 1; c <= table.Columns(); ++c) {
                // Only cells that IsAnchor accepts are drawn; CellRect gives each one its
                // rectangle from the group's running top.
                if (!geometry.IsAnchor(r, c)) continue;
                const QRectF rect = geometry.CellRect(r, c, top);
                if (rect.width() <= 0) continue;  // a hidden column
                const TableCell& cell = table.At(r, c);
                pages_.back().push_back(BoxItem{rect, cell.backColor});
                const QFont font = CellFont(table, cell);
                const CellAlign align = cell.align.value_or(CellAlign::LeftMiddle);
                const qreal inner = rect.width() - 2 * kCellPaddingX;
                const qreal textHeight = TextHeight(cell.text, font, inner);
                const qreal room = rect.height() - 2 * kCellPaddingY - textHeight;
                // The enum counts across each row of a 3 x 3 grid, so dividing by 3 gives the
                // vertical place. For example, RightMiddle (5) gives 1, and the text starts half
                // the spare room below the top padding.
                const int vertical = static_cast<int>(align) / 3;  // top, middle, bottom
                const qreal textTop = rect.top() + kCellPaddingY + (vertical == 0 ? 0 : vertical == 1 ? room / 2 : room);
                pages_.back().push_back(TextItem{QRectF(rect.left() + kCellPaddingX, textTop, inner, textHeight),
                                                 cell.text, font, HorizontalAlignment(align)});
            }
            top += geometry.RowHeight(r);
        }
        // A group that reaches past the inserted rows means the page now holds rows of the table
        // itself.
        if (end > insertedUntil) pageHasOwnRows = true;
        y_ += height;
        lastPlaced = end;
        next = end + 1;
    }
}

QStringList ReportPaginator::PageTexts(int index) const {
    QStringList texts;
    // Only text items, in the order they were placed; header and footer are painted, never stored,
    // so they never appear here.
    for (const Item& item : PageItems(index))
        if (auto* text = std::get_if<TextItem>(&item)) texts << text->text;
    return texts;
}

void ReportPaginator::PaintHeaderFooter(QPainter& painter, int index) const {
    const int number = index + 1;
    auto paint = [&](const QString& text, qreal top) {
        // The text splits at '|' into a left, a centred and a right part, and parts after the
        // third are dropped. For example, "Kavarin|Page %d" on page 2 gives "Kavarin" at the left
        // and "Page 2" in the centre.
        const QStringList parts = WithPageNumber(text, number).split('|');
        const Qt::Alignment aligns[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
        for (int i = 0; i < std::min<int>(3, parts.size()); ++i)
            DrawText(painter, QPointF(page_.TextLeft(), top), parts[i], headerFont_, page_.TextWidth(), aligns[i]);
    };
    painter.setPen(Qt::black);
    // The header sits 480 twips from the paper's top, and the footer 480 twips below the text
    // bottom.
    if (!headerText_.isEmpty()) paint(headerText_, kHeaderTop);
    if (!footerText_.isEmpty()) paint(footerText_, page_.TextBottom() + kFooterGap);
}

void ReportPaginator::PaintPage(QPainter& painter, int index) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    PaintHeaderFooter(painter, index);
    // Items are painted in the order they were placed, so each cell's box, filled and outlined,
    // goes under the text that follows it.
    for (const Item& item : PageItems(index)) {
        if (auto* box = std::get_if<BoxItem>(&item)) {
            if (box->backColor) painter.fillRect(box->rect, ColorFromBgr(*box->backColor));
            painter.setPen(QPen(Qt::black, kGridPen));
            painter.drawRect(box->rect);
        } else if (auto* text = std::get_if<TextItem>(&item)) {
            painter.setPen(Qt::black);
            DrawText(painter, text->rect.topLeft(), text->text, text->font, text->rect.width(), text->align);
        } else if (auto* image = std::get_if<ImageItem>(&item)) {
            painter.drawImage(image->rect, image->image);
        }
    }
    painter.restore();
}

void ReportPaginator::PaintAll(QPagedPaintDevice& device) const {
    QPainter painter;
    // The painter is begun once for the whole device; each page's scale is pushed and popped
    // around it.
    if (!painter.begin(&device)) RaiseError(err::FileAccess, "The report cannot be drawn on this device");
    // Each page fitted into the paper's area within its margins: at the
    // report's own size on the report's paper without margins.
    const QRect area = device.pageLayout().paintRectPixels(device.logicalDpiX());
    // The smaller of the two ratios keeps the page's proportions and fits it whole; for example,
    // ratios of 0.80 across and 0.75 down give 0.75 both ways.
    const qreal scale = std::min(area.width() / qreal(page_.PageWidth()), area.height() / qreal(page_.PageHeight()));
    for (int i = 0; i < PageCount(); ++i) {
        // The device already holds its first page, so a new one is asked for only between pages.
        if (i > 0) device.newPage();
        painter.save();
        painter.scale(scale, scale);
        PaintPage(painter, i);
        painter.restore();
    }
    painter.end();
}

QImage ReportPaginator::PageImage(int index, double dpi) const {
    // The pixel size follows from twips: 12240 twips at 96 dpi gives 12240 * 96 / 1440 = 816
    // pixels.
    QImage image(qRound(page_.PageWidth() * dpi / 1440), qRound(page_.PageHeight() * dpi / 1440),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The painter is scaled so that PaintPage, which works in twips, lands on pixels at the given
    // dpi.
    painter.scale(dpi / 1440, dpi / 1440);
    PaintPage(painter, index);
    return image;
}

void ReportPaginator::SetUpPrinter(QPrinter& printer) const {
    // A full page puts the drawing origin at the paper's corner, so the report's own margins are
    // the only ones.
    printer.setFullPage(true);
    printer.setPageSize(PaperSize(page_));
    printer.setPageOrientation(page_.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

QByteArray ReportPaginator::Pdf(const QPageLayout& layout, int resolution, const QString& creator,
                                const QString& title) const {
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(resolution);
        writer.setCreator(creator);
        writer.setTitle(title);
        writer.setPageLayout(layout);
        PaintAll(writer);
    }
    // A whole PDF begins with its header and ends with its end-of-file mark.
    if (!bytes.startsWith("%PDF-") || !bytes.trimmed().endsWith("%%EOF"))
        RaiseError(err::FileAccess, "The PDF of the report was not drawn whole");
    // Returned only after the header and end mark have been checked.
    return bytes;
}

QByteArray ReportPdf(const ReportDocument& document) {
    // With no margins the paint area is the whole paper, so when the writer's dots per inch are
    // 1200 the scale is 1200 / 1440 ≈ 0.833, and the report keeps its own size.
    const QPageLayout layout(PaperSize(document.page),
                             document.page.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                             QMarginsF(0, 0, 0, 0));
    return ReportPaginator(document).Pdf(layout, 1200, "Kavarin");
}

void WriteReportPdf(const ReportDocument& document, const QString& path) {
    // The PDF is built and checked in memory first; a failure there throws before the file is
    // touched.
    WriteFileAtomically(path, ReportPdf(document));
}

}  // namespace kv
