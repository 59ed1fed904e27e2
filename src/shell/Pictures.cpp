#include "shell/Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace cindral {

namespace {

const QColor kNavy(0x1f, 0x3a, 0x5f);
const QColor kTeal(0x2a, 0x8c, 0x82);
const QColor kGold(0xe0, 0xa4, 0x3a);

QPixmap Canvas(int w, int h) {
    QPixmap pixmap(w, h);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void DrawMark(QPainter& p, const QRectF& r) {
    // Three rising bars: the program's mark.
    const double w = r.width() / 4.0;
    const std::array<double, 3> heights{0.45, 0.7, 1.0};
    const std::array<QColor, 3> colors{kTeal, kGold, QColor(Qt::white)};
    for (std::size_t i = 0; i < 3; ++i) {
        const double h = r.height() * heights[i];
        p.fillRect(QRectF(r.left() + static_cast<double>(i) * w * 1.35, r.bottom() - h, w, h), colors[i]);
    }
}

}  // namespace

QPixmap BannerPicture(int index) {
    static const std::array<const char*, 3> lines{
        "Plan three years ahead, month by month",
        "Know your cash needs before the bank asks",
        "Turn your answers into a finished business plan",
    };
    QPixmap pixmap = Canvas(468, 60);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 468, 0);
    g.setColorAt(0, kNavy);
    g.setColorAt(1, index == 1 ? kTeal : kNavy.lighter(130));
    p.fillRect(pixmap.rect(), g);
    DrawMark(p, QRectF(14, 12, 36, 36));
    QFont font = p.font();
    font.setPixelSize(15);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(70, 0, 390, 60), Qt::AlignVCenter | Qt::AlignLeft,
               QString::fromLatin1(lines[static_cast<std::size_t>(index % 3)]));
    return pixmap;
}

QPixmap LedgrinReturnPixmap(int size) {
    QPixmap pixmap = Canvas(size, size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 128, 64));
    p.drawEllipse(QRectF(1, 1, s - 2, s - 2));
    // A white arrow pointing back to the left.
    QPainterPath arrow;
    arrow.moveTo(s * 0.22, s * 0.5);
    arrow.lineTo(s * 0.48, s * 0.26);
    arrow.lineTo(s * 0.48, s * 0.40);
    arrow.lineTo(s * 0.78, s * 0.40);
    arrow.lineTo(s * 0.78, s * 0.60);
    arrow.lineTo(s * 0.48, s * 0.60);
    arrow.lineTo(s * 0.48, s * 0.74);
    arrow.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(arrow);
    return pixmap;
}

QPixmap LogoPicture() {
    QPixmap pixmap = Canvas(89, 57);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(kNavy);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(0, 0, 89, 57), 6, 6);
    QFont font = p.font();
    font.setPixelSize(15);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, 89, 57), Qt::AlignCenter, QStringLiteral("Brevant"));
    return pixmap;
}

QPixmap SplashPicture(const QString& productName) {
    QPixmap pixmap = Canvas(454, 300);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 300);
    g.setColorAt(0, kNavy);
    g.setColorAt(1, kNavy.darker(140));
    p.fillRect(pixmap.rect(), g);
    DrawMark(p, QRectF(30, 34, 70, 70));
    QFont font = p.font();
    font.setPixelSize(44);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(130, 30, 300, 80), Qt::AlignVCenter | Qt::AlignLeft, productName);
    font.setPixelSize(15);
    font.setBold(false);
    p.setFont(font);
    p.setPen(kGold);
    p.drawText(QRectF(132, 100, 300, 30), Qt::AlignLeft, QStringLiteral("Business planning for small businesses"));
    return pixmap;
}

QIcon ProgramIcon() {
    QPixmap pixmap = Canvas(64, 64);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(kNavy);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(0, 0, 64, 64), 12, 12);
    DrawMark(p, QRectF(12, 12, 42, 40));
    return QIcon(pixmap);
}

QPixmap TexturePicture() {
    QPixmap pixmap(200, 200);
    pixmap.fill(QColor(0xf4, 0xf6, 0xf9));
    QPainter p(&pixmap);
    p.setPen(QColor(0xe9, 0xed, 0xf2));
    for (int i = 0; i < 200; i += 8) {
        p.drawLine(i, 0, i, 199);
        p.drawLine(0, i, 199, i);
    }
    return pixmap;
}

QIcon SectionTabIcon(int imageSet, int tab, bool selected) {
    QPixmap pixmap = Canvas(20, 20);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor color = selected ? kTeal : kNavy;
    p.setPen(QPen(color, 1.6));
    p.setBrush(selected ? color : QColor(Qt::transparent));
    p.drawEllipse(QRectF(1.5, 1.5, 17, 17));
    static const std::array<const char*, 6> glyphs{"i", "C", "$", "$", "S", "P"};
    QString glyph = QString::fromLatin1(glyphs[static_cast<std::size_t>((tab - 1) % 6)]);
    if (imageSet == 5 && glyph == QLatin1String("$")) glyph = QStringLiteral("\u00a4");
    QFont font = p.font();
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    p.setPen(selected ? QColor(Qt::white) : color);
    p.drawText(QRectF(0, 0, 20, 20), Qt::AlignCenter, glyph);
    return QIcon(pixmap);
}

}  // namespace cindral
