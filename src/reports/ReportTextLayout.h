#pragma once
// Lays out and draws a text of one or more lines (carriage returns or line
// feeds break it) in a given width, with the reports' tab stops. Measuring
// and drawing share this code so that what was measured is what is drawn.
#include <QFont>
#include <QString>
#include <QStringList>
#include <Qt>

class QPainter;
class QPointF;

namespace kv {

// The text's lines as the text itself breaks them.
QStringList HardLines(const QString& text);

// The lines after wrapping in `width` twips.
QStringList WrappedLines(const QString& text, const QFont& font, qreal width);

// Height of one line of the font.
qreal LineHeight(const QFont& font);

// Height of the text wrapped in `width`.
qreal TextHeight(const QString& text, const QFont& font, qreal width);

// Draws the text wrapped in `width` with its top left corner at `topLeft`,
// each line placed by `align` (left, centre or right).
void DrawText(QPainter& painter, const QPointF& topLeft, const QString& text, const QFont& font,
              qreal width, Qt::Alignment align);

}  // namespace kv
