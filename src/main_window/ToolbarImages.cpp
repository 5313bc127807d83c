/*
 * Draws the toolbar and status pictures with QPainter instead of loading image files. DrawingOf
 * maps a key to a routine laid out on a 24-unit grid. ToolbarImage renders that routine at four
 * pixel sizes into one QIcon, scaling the painter so the same coordinates fill each size; an
 * unknown key yields a null icon.
 */
#include "main_window/ToolbarImages.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>
#include <tuple>

namespace kv {
namespace {

// Every picture is drawn on a 24 by 24 grid, for each size it is shown at.
using Drawing = std::function<void(QPainter&)>;

const QColor kOutline(60, 60, 60);

// The shared outline pen has round caps and joins; its width is in grid units, so it grows with
// the picture.
QPen Outline(qreal width = 1.2) { return QPen(kOutline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A sheet with its upper right corner cut between x 14 and 19, then the folded corner filled grey
// over it.
void Page(QPainter& p) {
    QPainterPath page;
    page.moveTo(5, 2.5);
    page.lineTo(14, 2.5);
    page.lineTo(19, 7.5);
    page.lineTo(19, 21.5);
    page.lineTo(5, 21.5);
    page.closeSubpath();
    p.setPen(Outline());
    p.setBrush(Qt::white);
    p.drawPath(page);
    p.setBrush(QColor(220, 220, 220));
    p.drawPolygon(QPolygonF({QPointF(14, 2.5), QPointF(14, 7.5), QPointF(19, 7.5)}));
}

// The back of the folder is drawn first, so the lighter, slanted front flap covers its lower part.
void Folder(QPainter& p) {
    p.setPen(Outline());
    p.setBrush(QColor(222, 170, 40));
    p.drawPolygon(QPolygonF({QPointF(2.5, 5), QPointF(9, 5), QPointF(11, 7.5), QPointF(19, 7.5), QPointF(19, 19.5),
                             QPointF(2.5, 19.5)}));
    p.setBrush(QColor(250, 210, 90));
    p.drawPolygon(QPolygonF({QPointF(5.5, 10.5), QPointF(22, 10.5), QPointF(19, 19.5), QPointF(2.5, 19.5)}));
}

void Disk(QPainter& p) {
    p.setPen(Outline());
    p.setBrush(QColor(50, 90, 170));
    p.drawRoundedRect(QRectF(3, 3, 18, 18), 1.5, 1.5);
    p.setBrush(QColor(235, 235, 235));
    p.drawRect(QRectF(7, 3, 10, 6.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6, 13, 12, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 90, 170));
    p.drawRect(QRectF(13.5, 4, 2, 4.5));
}

// The thick green tick is drawn after the lines and runs past the sheet's right edge to x 22.
void CheckedList(QPainter& p) {
    p.setPen(Outline());
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4, 2.5, 14, 19));
    p.setPen(QPen(QColor(150, 150, 150), 1.2));
    for (qreal y : {7.0, 11.0, 15.0}) p.drawLine(QPointF(7, y), QPointF(15, y));
    p.setPen(QPen(QColor(20, 150, 40), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(10, 15.5), QPointF(14, 20), QPointF(22, 9)}));
}

void Conifer(QPainter& p) {
    p.setPen(Outline(1));
    p.setBrush(QColor(120, 75, 30));
    p.drawRect(QRectF(10.5, 17.5, 3, 4.5));
    p.setBrush(QColor(30, 130, 50));
    // Tiers share the apex x 12 with half-widths 4.5, 6.5 and 8.5; each is painted over the one
    // above it, and the last covers the trunk's top (17.5 to 18.5).
    for (const auto& [top, bottom, half] : {std::tuple{2.0, 9.5, 4.5}, {6.0, 14.0, 6.5}, {10.0, 18.5, 8.5}})
        p.drawPolygon(QPolygonF({QPointF(12, top), QPointF(12 + half, bottom), QPointF(12 - half, bottom)}));
}

void Flame(QPainter& p) {
    QPainterPath outer;
    outer.moveTo(12, 22);
    outer.cubicTo(5, 22, 4, 15, 7.5, 11);
    outer.cubicTo(8, 13.5, 9.5, 14, 10, 14);
    outer.cubicTo(9, 9, 11.5, 5, 14.5, 2);
    outer.cubicTo(14.5, 7, 20, 10, 19.5, 15.5);
    outer.cubicTo(19, 20, 16, 22, 12, 22);
    p.setPen(QPen(QColor(170, 40, 0), 1));
    p.setBrush(QColor(230, 70, 20));
    p.drawPath(outer);
    // The yellow tongue is drawn without a pen inside the outer shape's span (y 10.5 to 21 against
    // 2 to 22).
    QPainterPath inner;
    inner.moveTo(12, 21);
    inner.cubicTo(9, 21, 8.5, 17.5, 10.5, 15);
    inner.cubicTo(11, 16.5, 12, 17, 12.5, 17);
    inner.cubicTo(12, 14, 13.5, 12, 14.5, 10.5);
    inner.cubicTo(15, 13.5, 17, 15, 16.5, 17.5);
    inner.cubicTo(16, 20, 14.5, 21, 12, 21);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 200, 40));
    p.drawPath(inner);
}

void Notepad(QPainter& p) {
    p.setPen(Outline());
    p.setBrush(QColor(255, 240, 150));
    p.drawRect(QRectF(4, 4, 16, 17.5));
    p.setBrush(QColor(200, 60, 60));
    p.drawRect(QRectF(4, 2.5, 16, 3));
    p.setPen(QPen(QColor(120, 120, 120), 1));
    for (qreal y : {9.5, 12.5, 15.5, 18.5}) p.drawLine(QPointF(6.5, y), QPointF(17.5, y));
}

void LogBook(QPainter& p) {
    // A stack of records: the run log database.
    p.setPen(Outline());
    // Records are drawn bottom first (tops 14, 9, 4), so each higher one is painted over the one
    // below; each is a dark band whose lighter ellipse forms its top face.
    for (qreal top : {14.0, 9.0, 4.0}) {
        p.setBrush(QColor(110, 140, 190));
        p.drawRect(QRectF(4, top + 2, 16, 4));
        p.setBrush(QColor(170, 195, 230));
        p.drawEllipse(QRectF(4, top, 16, 4));
    }
    p.setBrush(QColor(110, 140, 190));
    p.drawEllipse(QRectF(4, 18, 16, 4));
}

void ExitDoor(QPainter& p) {
    p.setPen(Outline());
    p.setBrush(QColor(150, 100, 60));
    p.drawRect(QRectF(3, 2.5, 11, 19));
    p.setBrush(QColor(230, 200, 90));
    p.drawEllipse(QRectF(11, 11, 2, 2));
    // The red arrow starts on the door at x 10 and points out past its right edge at x 14.
    p.setPen(QPen(QColor(200, 30, 30), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(10, 12), QPointF(21, 12));
    p.drawPolyline(QPolygonF({QPointF(17.5, 8.5), QPointF(21, 12), QPointF(17.5, 15.5)}));
}

void Badge(QPainter& p, const QColor& fill, const QString& mark) {
    p.setPen(QPen(fill.darker(140), 1));
    p.setBrush(fill);
    p.drawEllipse(QRectF(2.5, 2.5, 19, 19));
    QFont font = p.font();
    // A 15-unit font on the grid is scaled with the painter: 10 pixels at size 16, 30 at size 48.
    font.setPixelSize(15);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(2.5, 2.5, 19, 19), Qt::AlignCenter, mark);
}

Drawing DrawingOf(const QString& key) {
    if (key == "New") return Page;
    if (key == "Open") return Folder;
    if (key == "Save") return Disk;
    if (key == "Validate") return CheckedList;
    if (key == "CalcCrown") return Conifer;
    if (key == "CalcFire") return Flame;
    if (key == "Notes") return Notepad;
    if (key == "Log") return LogBook;
    if (key == "Exit") return ExitDoor;
    if (key == "Help") return [](QPainter& p) { Badge(p, QColor(40, 100, 200), "?"); };
    if (key == "Info") return [](QPainter& p) { Badge(p, QColor(40, 100, 200), "i"); };
    if (key == "Error") return [](QPainter& p) { Badge(p, QColor(200, 30, 30), "!"); };
    // There is no drawing for any other key; ToolbarImage turns this into a null icon.
    return nullptr;
}

QPixmap Drawn(const Drawing& drawing, int size) {
    QPixmap pixmap(size, size);
    // Filled transparent first, since a new QPixmap's content is undefined and the area outside
    // the shape must stay see-through.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Maps the 24-unit grid onto the pixmap; for example, size 32 gives a factor of 32/24 = 1.333.
    painter.scale(size / 24.0, size / 24.0);
    drawing(painter);
    return pixmap;
}

}  // namespace

QStringList ToolbarImageKeys() {
    // Info and Error have drawings but are not in this list; they are reached by name through
    // ToolbarImage.
    return {"Exit", "Save", "Open", "New", "Validate", "CalcFire", "CalcCrown", "Help", "Notes", "Log"};
}

QIcon ToolbarImage(const QString& key) {
    const Drawing drawing = DrawingOf(key);
    if (!drawing) return QIcon();
    QIcon icon;
    // Four pixmaps, 16 to 48 pixels, so QIcon can pick the one nearest to each size it is shown
    // at.
    for (int size : {16, 24, 32, 48}) icon.addPixmap(Drawn(drawing, size));
    return icon;
}

}  // namespace kv
