/*
 * Splits text at its own line breaks, wraps each piece with QTextLayout in a given width, and then
 * returns the wrapped pieces, sums their heights or paints them. All three paths go through
 * LayOutLine with the same wrap mode and tab stops. TextHeight and DrawText advance by the same
 * amount per hard line, so a height measured for a cell or paragraph matches the space its drawing
 * then takes.
 */
#include "reports/ReportTextLayout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>
#include <QTextOption>

#include "reports/ReportDocument.h"

namespace kv {
namespace {

// Lays out one hard line in `width`; calls `visit` for every wrapped line.
template <typename Visit>
void LayOutLine(const QString& line, const QFont& font, qreal width, Qt::Alignment align,
                Visit visit) {
    QTextLayout layout(line, font);
    QTextOption option(align);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTabStopDistance(kTabStopTwips);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine textLine = layout.createLine(); textLine.isValid(); textLine = layout.createLine()) {
        // A zero or negative width is raised to 1 so that the layout still has a positive width to
        // break lines in.
        textLine.setLineWidth(std::max<qreal>(width, 1));
        textLine.setPosition(QPointF(0, y));
        y += textLine.height();
    }
    layout.endLayout();
    visit(layout);
}

}  // namespace

QStringList HardLines(const QString& text) {
    // CRLF is tried before a lone CR or LF, so "a\r\nb" gives two lines, not three with an empty
    // one between; an empty text gives one empty line.
    static const QRegularExpression breaks("\r\n|\r|\n");
    return text.split(breaks);
}

QStringList WrappedLines(const QString& text, const QFont& font, qreal width) {
    QStringList result;
    for (const QString& line : HardLines(text)) {
        LayOutLine(line, font, width, Qt::AlignLeft, [&](const QTextLayout& layout) {
            for (int i = 0; i < layout.lineCount(); ++i) {
                const QTextLine textLine = layout.lineAt(i);
                result << line.mid(textLine.textStart(), textLine.textLength());
            }
        });
    }
    return result;
}

qreal LineHeight(const QFont& font) { return QFontMetricsF(font).height(); }

qreal TextHeight(const QString& text, const QFont& font, qreal width) {
    qreal height = 0;
    for (const QString& line : HardLines(text)) {
        LayOutLine(line, font, width, Qt::AlignLeft, [&](const QTextLayout& layout) {
            // The max with one font line gives every hard line, blank ones included, at least one
            // line of height; DrawText advances y by this same amount.
            height += std::max(layout.boundingRect().height(), LineHeight(font));
        });
    }
    return height;
}

void DrawText(QPainter& painter, const QPointF& topLeft, const QString& text, const QFont& font,
              qreal width, Qt::Alignment align) {
    qreal y = topLeft.y();
    for (const QString& line : HardLines(text)) {
        LayOutLine(line, font, width, align, [&](const QTextLayout& layout) {
            layout.draw(&painter, QPointF(topLeft.x(), y));
            y += std::max(layout.boundingRect().height(), LineHeight(font));
        });
    }
}

}  // namespace kv
