#pragma once
// The report surface: the document being composed, in the order the
// reports compose it (start, page set-up, paragraphs, tables, end), and
// what becomes of a finished document: pages, print, PDF and RTF.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>
#include <optional>

#include "reports/ReportDocument.h"

class QWidget;

namespace kv {

using TablePageHook = std::function<void(ReportTable& table, int lastRowPlaced)>;

class ReportSurface {
public:
    // Drops any document held from an earlier report.
    void DiscardDocument();
    void StartDocument();
    void EndDocument();
    bool IsComposing() const { return composing_; }
    bool HasDocument() const { return hasDocument_; }

    PageSetup& Page() { return document_.page; }
    ReportFont textFont;  // of following paragraphs and tables
    ReportFont& HeaderFont() { return document_.headerFont; }
    void SetHeaderText(const QString& text) { document_.headerText = text; }
    void SetFooterText(const QString& text) { document_.footerText = text; }

    void AddRawRtf(const QByteArray& rtf);
    void AddParagraph(const QString& text);
    void NewPage();
    // Sets the print position to `twips` from the top of the page.
    void SetCurrentY(int twips);
    // A picture filling width x height twips, at the print position or at
    // the given place.
    void DrawPicture(const QImage& image, int width, int height, std::optional<int> x = {},
                     std::optional<int> y = {});

    // A table is composed between start and end; at the end it takes the
    // text size in force and the page hook that `tablePageHook` gives then.
    ReportTable& StartTable();
    ReportTable& Table();
    void EndTable();
    std::function<TablePageHook()> tablePageHook;

    const ReportDocument& Document() const { return document_; }

private:
    void Add(ReportBlock block);

    ReportDocument document_;
    std::optional<ReportTable> table_;
    bool composing_ = false;
    bool hasDocument_ = false;
};

}  // namespace kv
