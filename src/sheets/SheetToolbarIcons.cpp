/*
 * Draws the sheet toolbar's pictures at run time. SheetToolbarIcon paints one numbered picture
 * into a transparent 16-pixel square with antialiasing and wraps it in an icon. Draw picks the
 * picture by its number, and several pictures use Page for their white, grey-bordered sheets. A
 * number without a case leaves the square empty, which gives a blank icon.
 */
#include "sheets/SheetToolbarIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace cindral {

namespace {

// Width and height of the pixmap in pixels; every coordinate in Draw assumes this 16 by 16 space.
constexpr int kSize = 16;

// Leaves its own pen and brush set on the painter, so a picture that draws more after a page sets
// its pen again, as case 5 and case 8 do.
void Page(QPainter& p, const QRectF& r) {
    p.setPen(QPen(QColor(64, 64, 64), 1));
    p.setBrush(Qt::white);
    p.drawRect(r);
}

void Draw(QPainter& p, int picture) {
    const QColor ink(32, 32, 32);
    switch (picture) {
        case 1:  // cut: two handles and crossed blades
            p.setPen(QPen(ink, 1.4));
            p.drawLine(QPointF(5, 1.5), QPointF(10, 10));
            p.drawLine(QPointF(11, 1.5), QPointF(6, 10));
            p.setPen(QPen(QColor(0, 0, 160), 1.4));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(4.5, 12), 2.5, 2.5);
            p.drawEllipse(QPointF(11.5, 12), 2.5, 2.5);
            break;
        case 2:  // copy: two pages
            // The .5 coordinates with a one-pixel pen put each edge on the centre of a pixel, so
            // antialiased lines stay one pixel wide instead of smearing over two.
            Page(p, QRectF(1.5, 1.5, 8, 10));
            Page(p, QRectF(6.5, 4.5, 8, 10));
            break;
        case 3:  // paste: a clipboard with a page
            p.setPen(QPen(QColor(96, 64, 16), 1));
            p.setBrush(QColor(200, 150, 70));
            p.drawRect(QRectF(2.5, 2.5, 10, 12));
            p.setBrush(QColor(120, 120, 120));
            p.drawRect(QRectF(5.5, 1.5, 4, 2));
            Page(p, QRectF(7.5, 6.5, 7, 8));
            break;
        case 4:  // delete: a red cross
            p.setPen(QPen(QColor(200, 0, 0), 2.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(4, 4), QPointF(12, 12));
            p.drawLine(QPointF(12, 4), QPointF(4, 12));
            break;
        case 5:  // row properties: a page with lines
            Page(p, QRectF(2.5, 1.5, 11, 13));
            p.setPen(QPen(QColor(0, 0, 160), 1));
            // y takes 4, 7 and 10, so three ruled lines are drawn at 4.5, 7.5 and 10.5.
            for (int y = 4; y <= 12; y += 3) p.drawLine(QPointF(4.5, y + 0.5), QPointF(11.5, y + 0.5));
            break;
        case 6: {  // functions: a rising line with points
            p.setPen(QPen(ink, 1));
            p.drawLine(QPointF(1.5, 14.5), QPointF(14.5, 14.5));
            p.drawLine(QPointF(1.5, 1.5), QPointF(1.5, 14.5));
            p.setPen(QPen(QColor(0, 128, 0), 1.6));
            p.drawLine(QPointF(3, 12), QPointF(14, 3));
            break;
        }
        case 7:  // graph: three bars
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 160));
            p.drawRect(QRectF(2, 8, 3, 7));
            p.setBrush(QColor(0, 128, 0));
            p.drawRect(QRectF(6.5, 4, 3, 11));
            p.setBrush(QColor(200, 0, 0));
            p.drawRect(QRectF(11, 2, 3, 13));
            break;
        case 8:  // report: a table
            Page(p, QRectF(1.5, 2.5, 13, 11));
            p.setPen(QPen(QColor(128, 128, 128), 1));
            // y takes 5, 8 and 11, giving three row lines, and the vertical line at 6.5 splits the
            // table into two columns.
            for (int y = 5; y <= 11; y += 3) p.drawLine(QPointF(2, y + 0.5), QPointF(14, y + 0.5));
            p.drawLine(QPointF(6.5, 3), QPointF(6.5, 13));
            break;
        case 9:  // wizard: a wand with a star
            p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(3, 13), QPointF(10, 6));
            p.setPen(QPen(QColor(220, 160, 0), 1.2));
            p.drawLine(QPointF(12, 1.5), QPointF(12, 6.5));
            p.drawLine(QPointF(9.5, 4), QPointF(14.5, 4));
            break;
        default:
            break;
    }
}

}  // namespace

QIcon SheetToolbarIcon(int picture) {
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        Draw(painter, picture);
    }
    return QIcon(pixmap);
}

}  // namespace cindral
