#pragma once
// Lays a report document out on pages and draws them with a QPainter: the
// one drawing of a report for the preview, the printer and PDF files.
#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>
#include <optional>
#include <variant>
#include <vector>

#include "reports/ReportDocument.h"

class QPainter;
class QPageLayout;
class QPagedPaintDevice;
class QPrinter;

namespace kv {

class ReportPaginator {
public:
    // Lays the document out at once; tables that continue on a new page
    // call their page hook on a copy, so the document itself stays as it is.
    explicit ReportPaginator(const ReportDocument& document);

    int PageCount() const { return static_cast<int>(pages_.size()); }
    const PageSetup& Page() const { return page_; }

    // Draws page `index` (from 0) with the painter's units in twips.
    void PaintPage(QPainter& painter, int index) const;
    // Draws every page onto a printer or PDF writer whose page has already
    // been set up (see SetUpPrinter), one device page per report page.
    void PaintAll(QPagedPaintDevice& device) const;
    // One page as a picture at `dpi`.
    QImage PageImage(int index, double dpi) const;
    // Every page as a whole PDF on the paper of `layout`, drawn at
    // `resolution` dots per inch; throws KavarinError when it was not drawn
    // whole. What a PDF file gets, so that it is written in one piece.
    QByteArray Pdf(const QPageLayout& layout, int resolution, const QString& creator,
                   const QString& title = QString()) const;

    // Letter paper in the document's orientation, drawn from the paper's
    // corner (the margins are the document's own).
    void SetUpPrinter(QPrinter& printer) const;

    // What was placed on a page, for the tests.
    struct TextItem {
        QRectF rect;
        QString text;
        QFont font;
        Qt::Alignment align;
    };
    struct BoxItem {
        QRectF rect;
        std::optional<uint32_t> backColor;  // blue-green-red
    };
    struct ImageItem {
        QRectF rect;
        QImage image;
    };
    using Item = std::variant<TextItem, BoxItem, ImageItem>;
    const std::vector<Item>& PageItems(int index) const { return pages_.at(index); }
    // The texts on a page from top to bottom, header and footer excluded.
    QStringList PageTexts(int index) const;

private:
    void NewPage();
    void LayOutParagraph(const ParagraphBlock& block);
    void LayOutPicture(const PictureBlock& block);
    void LayOutTable(ReportTable table);
    void PaintHeaderFooter(QPainter& painter, int index) const;

    PageSetup page_;
    QString headerText_;
    QString footerText_;
    QFont headerFont_;
    std::vector<std::vector<Item>> pages_;
    qreal y_ = 0;
};

// The document as a whole PDF; throws KavarinError when it was not drawn whole.
QByteArray ReportPdf(const ReportDocument& document);
// Writes the document as a PDF file at `path`, whole before it replaces an
// older one; throws KavarinError naming the file and the reason when it
// cannot be written.
void WriteReportPdf(const ReportDocument& document, const QString& path);

}  // namespace kv
