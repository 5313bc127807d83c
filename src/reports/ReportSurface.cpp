/*
 * Builds a report document block by block between StartDocument and EndDocument, and refuses any
 * block added outside them. A table is composed apart in table_ and enters the document as one
 * block only at EndTable, with the text size and page hook in force at that moment.
 */
#include "reports/ReportSurface.h"

#include "common/KavarinError.h"

namespace kv {

void ReportSurface::DiscardDocument() {
    // Page set-up and fonts are the surface's and stay; the content goes.
    document_.blocks.clear();
    document_.headerText.clear();
    document_.footerText.clear();
    table_.reset();
    composing_ = false;
    hasDocument_ = false;
}

void ReportSurface::StartDocument() {
    // Starting clears what an earlier report left, so blocks never carry over.
    DiscardDocument();
    composing_ = true;
}

void ReportSurface::EndDocument() {
    // A table still open would be lost, so ending is refused until EndTable has added it.
    if (table_) RaiseError(err::InvalidArgument, "A table of the report was not ended");
    composing_ = false;
    hasDocument_ = true;
}

void ReportSurface::Add(ReportBlock block) {
    if (!composing_) RaiseError(err::InvalidArgument, "No report document has been started");
    document_.blocks.push_back(std::move(block));
}

void ReportSurface::AddRawRtf(const QByteArray& rtf) { Add(RawRtfBlock{rtf}); }

void ReportSurface::AddParagraph(const QString& text) { Add(ParagraphBlock{text, textFont}); }

void ReportSurface::NewPage() { Add(PageBreakBlock{}); }

void ReportSurface::SetCurrentY(int twips) { Add(MoveToBlock{twips}); }

void ReportSurface::DrawPicture(const QImage& image, int width, int height, std::optional<int> x,
                                std::optional<int> y) {
    Add(PictureBlock{image, x, y, width, height});
}

ReportTable& ReportSurface::StartTable() {
    if (!composing_) RaiseError(err::InvalidArgument, "No report document has been started");
    // Starting again replaces a table that was not ended.
    table_.emplace();
    return *table_;
}

ReportTable& ReportSurface::Table() {
    if (!table_) RaiseError(err::InvalidArgument, "No table has been started");
    return *table_;
}

void ReportSurface::EndTable() {
    // The table is moved out before table_ is cleared, which makes a second EndTable fail in
    // Table().
    ReportTable table = std::move(Table());
    table_.reset();
    table.defaultFontSize = textFont.size;
    // The factory is called once for each table, so each table gets its own hook.
    if (tablePageHook) table.onNewPage = tablePageHook();
    Add(TableBlock{std::move(table)});
}

}  // namespace kv
