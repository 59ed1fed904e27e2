/*
 * Draws the import wizard's pictures at run time with QPainter, each on a transparent pixmap of
 * the requested size with antialiasing on. Shapes are placed as fractions of the width, height or
 * size, so each picture scales with the pixmap it is drawn on.
 */
#include "import/WizardPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace cindral {
namespace {

// A new QPixmap's pixels are undefined, so it is filled transparent first; areas a picture leaves
// unpainted, such as the finish mark's corners, then show through.
QPixmap Blank(int width, int height) {
    QPixmap picture(width, height);
    picture.fill(Qt::transparent);
    return picture;
}

}  // namespace

QPixmap WizardSidePicture(int width, int height) {
    QPixmap picture = Blank(width, height);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor(24, 64, 128));
    sky.setColorAt(1, QColor(96, 156, 214));
    p.fillRect(picture.rect(), sky);
    // Ledger lines.
    p.setPen(QPen(QColor(255, 255, 255, 60), 1));
    // Ledger lines cover only the lower half, 12 pixels apart, and stop 8 pixels short of each
    // side.
    for (int y = height / 2; y < height; y += 12) p.drawLine(8, y, width - 8, y);
    // Bars of three years and the rising line over them.
    const int base = height - 16;
    // The bars share the width minus a 12-pixel margin on each side, and each is inset 2 pixels;
    // at width 120, barWidth is 32 and the bars are 28 wide, starting at x 14, 46 and 78.
    const int barWidth = (width - 24) / 3;
    for (int i = 0; i < 3; ++i) {
        // i * height is divided by 8 after multiplying, so at height 240 the bars are 40, 70 and
        // 100 high.
        const int barHeight = height / 6 + i * height / 8;
        p.fillRect(QRect(12 + i * barWidth + 2, base - barHeight, barWidth - 4, barHeight), QColor(255, 255, 255, 90));
    }
    QPainterPath line;
    line.moveTo(10, base - height / 5);
    line.cubicTo(width * 0.4, base - height / 4, width * 0.6, base - height / 2, width - 10, base - height * 0.7);
    p.setPen(QPen(QColor(255, 214, 90), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(line);
    return picture;
}

QPixmap WizardFinishPicture(int size) {
    QPixmap picture = Blank(size, size);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(40, 140, 70));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(1, 1, size - 2, size - 2));
    // The pen width is a ninth of the size, so the check mark stays in proportion at any size.
    p.setPen(QPen(Qt::white, size / 9.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF(
        {QPointF(size * 0.27, size * 0.52), QPointF(size * 0.44, size * 0.69), QPointF(size * 0.74, size * 0.34)}));
    return picture;
}

QPixmap WizardPollPicture(int size) {
    QPixmap picture = Blank(size, size);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 160), 2));
    p.setBrush(QColor(220, 230, 255));
    const QPolygonF glass({QPointF(size * 0.2, size * 0.1), QPointF(size * 0.8, size * 0.1),
                           QPointF(size * 0.5, size * 0.5), QPointF(size * 0.8, size * 0.9),
                           QPointF(size * 0.2, size * 0.9), QPointF(size * 0.5, size * 0.5)});
    p.drawPolygon(glass);
    return picture;
}

}  // namespace cindral
