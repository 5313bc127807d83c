#include "startup/ProgramPicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

namespace kv {

// Drawn rather than loaded, so that it scales to any size: a conifer stand
// under an evening sky with a glow of fire at its foot.
QPixmap ProgramPicture(int width, int height) {
    QPixmap picture(width, height);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor(30, 60, 110));
    sky.setColorAt(0.7, QColor(230, 140, 60));
    sky.setColorAt(1, QColor(200, 60, 20));
    painter.fillRect(picture.rect(), sky);
    painter.setPen(Qt::NoPen);
    const double ground = height * 0.85;
    painter.setBrush(QColor(20, 50, 30));
    for (int i = 0; i < 5; ++i) {
        const double x = width * (0.1 + 0.2 * i);
        const double top = height * (0.25 + 0.08 * ((i * 3) % 4));
        const double half = width * 0.11;
        painter.drawPolygon(QPolygonF({QPointF(x, top), QPointF(x + half, ground), QPointF(x - half, ground)}));
    }
    painter.setBrush(QColor(60, 35, 20));
    painter.drawRect(QRectF(0, ground, width, height - ground));
    return picture;
}

}  // namespace kv
