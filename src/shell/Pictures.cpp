/*
 * Draws the program's pictures in code: banner, logo, splash, icon, section-tab icons, a
 * background texture and a return arrow. Most are painted on QImages, which any thread may use.
 * Only at the end are they made into pixmaps or icons. DrawStartPicturesAhead can paint the first
 * pictures on another thread into a mutex-guarded map keyed by text. BannerPicture, LogoPicture
 * and SectionTabIcon each take their entry out of that map if it is there, and otherwise draw
 * afresh. An entry is used at most once.
 */
#include "shell/Pictures.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace cindral {

namespace {

const QColor kNavy(0x1f, 0x3a, 0x5f);
const QColor kTeal(0x2a, 0x8c, 0x82);
const QColor kGold(0xe0, 0xa4, 0x3a);

// The pictures are drawn on images, which any thread may paint (a pixmap belongs to the main
// thread): the same pixels as a pixmap of the main thread's.
QImage Canvas(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The canvas of a picture whose ground covers every pixel: opaque from the start, so that it
// needs no clearing and becomes a pixmap without being searched for transparent pixels and
// converted (the same pixels).
QImage OpaqueCanvas(int w, int h) {
    return QImage(w, h, QImage::Format_RGB32);
}

// Pictures the main window shows first, drawn ahead on another thread (DrawStartPicturesAhead);
// each is taken once, by the function that would otherwise draw it.
struct DrawnAhead {
    std::mutex lock;
    // An image stays here until a caller asks with the same key. One whose key is never asked for
    // is never removed.
    std::map<std::string, QImage> images;
};

DrawnAhead& Ahead() {
    static DrawnAhead ahead;
    return ahead;
}

// Moves the image out and erases its entry under the lock, so a second request for the same key
// draws the picture again.
std::optional<QImage> TakeDrawnAhead(const std::string& key) {
    DrawnAhead& ahead = Ahead();
    const std::lock_guard<std::mutex> guard(ahead.lock);
    const auto found = ahead.images.find(key);
    if (found == ahead.images.end()) return std::nullopt;
    QImage image = std::move(found->second);
    ahead.images.erase(found);
    return image;
}

void KeepDrawnAhead(const std::string& key, QImage image) {
    DrawnAhead& ahead = Ahead();
    const std::lock_guard<std::mutex> guard(ahead.lock);
    ahead.images.insert_or_assign(key, std::move(image));
}

std::string BannerKey(int index) {
    return "banner " + std::to_string(index);
}

// The sign is part of the key only for set 5, the one set whose glyph depends on it. For example,
// TabKey(5, 3, true, "€") gives "tab 5 3 selected €".
std::string TabKey(int imageSet, int tab, bool selected, const QString& sign) {
    return "tab " + std::to_string(imageSet) + ' ' + std::to_string(tab) + (selected ? " selected" : "") +
           (imageSet == 5 ? ' ' + sign.toStdString() : std::string());
}

void DrawMark(QPainter& p, const QRectF& r) {
    // Three rising bars: the program's mark.
    const double w = r.width() / 4.0;
    const std::array<double, 3> heights{0.45, 0.7, 1.0};
    const std::array<QColor, 3> colors{kTeal, kGold, QColor(Qt::white)};
    for (std::size_t i = 0; i < 3; ++i) {
        const double h = r.height() * heights[i];
        // The bars are w wide and spaced 1.35·w apart. In a 36-wide area, w = 9, so they start at
        // x = 0, 12.15 and 24.3 from the left, and the last ends at 33.3.
        p.fillRect(QRectF(r.left() + static_cast<double>(i) * w * 1.35, r.bottom() - h, w, h), colors[i]);
    }
}

QImage BannerImage(int index) {
    static const std::array<const char*, 3> lines{
        "Plan three years ahead, month by month",
        "Know your cash needs before the bank asks",
        "Turn your answers into a finished business plan",
    };
    QImage pixmap = OpaqueCanvas(468, 60);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 468, 0);
    g.setColorAt(0, kNavy);
    // Only banner 1 ends its gradient in teal; every other index ends in a lighter navy.
    g.setColorAt(1, index == 1 ? kTeal : kNavy.lighter(130));
    p.fillRect(pixmap.rect(), g);
    DrawMark(p, QRectF(14, 12, 36, 36));
    const QString line = QString::fromLatin1(lines[static_cast<std::size_t>(index % 3)]);
    const QRectF textArea(70, 0, 390, 60);
    QFont font = p.font();
    font.setBold(true);
    // The line is shown whole: the type is made smaller until it fits the banner.
    for (int pixels = 15; pixels >= 9; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetricsF(font).horizontalAdvance(line) <= textArea.width()) break;
    }
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(textArea, Qt::AlignVCenter | Qt::AlignLeft, line);
    return pixmap;
}

// A navy tile with rounded corners: the ground of the logo and of the program's icon.
QImage NavyTile(int w, int h, double radius) {
    QImage image = Canvas(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(kNavy);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(0, 0, w, h), radius, radius);
    return image;
}

QImage LogoImage() {
    QImage pixmap = NavyTile(89, 57, 6);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = p.font();
    font.setPixelSize(15);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, 89, 57), Qt::AlignCenter, QStringLiteral("Brevant"));
    return pixmap;
}

QImage SectionTabImage(int imageSet, int tab, bool selected, const QString& sign) {
    QImage pixmap = Canvas(20, 20);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor color = selected ? kTeal : kNavy;
    p.setPen(QPen(color, 1.6));
    p.setBrush(selected ? color : QColor(Qt::transparent));
    p.drawEllipse(QRectF(1.5, 1.5, 17, 17));
    const QString glyph = SectionTabGlyph(imageSet, tab, sign);
    QFont font = p.font();
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    p.setPen(selected ? QColor(Qt::white) : color);
    p.drawText(QRectF(0, 0, 20, 20), Qt::AlignCenter, glyph);
    return pixmap;
}

}  // namespace

QString SectionTabGlyph(int imageSet, int tab, const QString& sign) {
    static const std::array<const char*, 6> glyphs{"i", "C", "$", "$", "S", "P"};
    // Tabs 1 to 6 map to the six glyphs in order. Tab 7 would wrap back to the first glyph.
    const QString glyph = QString::fromLatin1(glyphs[static_cast<std::size_t>((tab - 1) % 6)]);
    if (imageSet != 5 || glyph != QLatin1String("$")) return glyph;
    // Only set 5 replaces the dollar glyph of tabs 3 and 4. It uses the given sign, or the general
    // currency sign (U+00A4) when the sign is empty or is the dollar itself.
    return sign.isEmpty() || sign == QLatin1String("$") ? QStringLiteral("\u00a4") : sign;
}

void DrawStartPicturesAhead(int tabImageSet, int selectedTab, const QString& sign) {
    KeepDrawnAhead("logo", LogoImage());
    KeepDrawnAhead(BannerKey(0), BannerImage(0));
    // The keys must match what SectionTabIcon will later ask for. If the selected tab or sign then
    // differs, the icons are drawn again and these entries stay unused.
    for (int tab = 1; tab <= 6; ++tab) {
        KeepDrawnAhead(TabKey(tabImageSet, tab, tab == selectedTab, sign),
                       SectionTabImage(tabImageSet, tab, tab == selectedTab, sign));
    }
}

QPixmap BannerPicture(int index) {
    if (std::optional<QImage> ahead = TakeDrawnAhead(BannerKey(index))) return QPixmap::fromImage(*std::move(ahead));
    return QPixmap::fromImage(BannerImage(index));
}

QPixmap LedgrinReturnPixmap(int size) {
    QImage pixmap = Canvas(size, size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 128, 64));
    p.drawEllipse(QRectF(1, 1, s - 2, s - 2));
    // A white arrow pointing back to the left.
    QPainterPath arrow;
    // Traces the arrow: tip at the left middle, head from 26% to 74% of the height, and a shaft
    // from 40% to 60% reaching 78% across.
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
    // The painter is ended before the image is converted, so every stroke is in the pixels handed
    // to the pixmap.
    p.end();
    return QPixmap::fromImage(std::move(pixmap));
}

QPixmap LogoPicture() {
    if (std::optional<QImage> ahead = TakeDrawnAhead("logo")) return QPixmap::fromImage(*std::move(ahead));
    return QPixmap::fromImage(LogoImage());
}

QPixmap SplashPicture(const QString& productName) {
    QImage pixmap = OpaqueCanvas(454, 300);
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
    p.end();
    return QPixmap::fromImage(std::move(pixmap));
}

QIcon ProgramIcon() {
    QImage pixmap = NavyTile(64, 64, 12);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    DrawMark(p, QRectF(12, 12, 42, 40));
    p.end();
    return QIcon(QPixmap::fromImage(std::move(pixmap)));
}

QPixmap TexturePicture() {
    // Painted straight onto a pixmap, unlike the others, so it can only be drawn on the main
    // thread.
    QPixmap pixmap(200, 200);
    pixmap.fill(QColor(0xf4, 0xf6, 0xf9));
    QPainter p(&pixmap);
    p.setPen(QColor(0xe9, 0xed, 0xf2));
    // Grid lines every 8 pixels, at 0, 8 … 192: 25 lines each way.
    for (int i = 0; i < 200; i += 8) {
        p.drawLine(i, 0, i, 199);
        p.drawLine(0, i, 199, i);
    }
    return pixmap;
}

QIcon SectionTabIcon(int imageSet, int tab, bool selected, const QString& sign) {
    if (std::optional<QImage> ahead = TakeDrawnAhead(TabKey(imageSet, tab, selected, sign))) {
        return QIcon(QPixmap::fromImage(*std::move(ahead)));
    }
    return QIcon(QPixmap::fromImage(SectionTabImage(imageSet, tab, selected, sign)));
}

}  // namespace cindral
