#pragma once

#include <QFont>
#include <QHash>
#include <QMap>
#include <QRectF>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

class QPainter;
class QTextLayout;

namespace cindral {

// Texts drawn on one line where QPainter::drawText(rect, flags, text) draws them, without
// wrapping, each text laid out once for the painter's font and drawn from that layout wherever
// it comes again (a printed grid shows the same figures and captions in many cells). Kept for
// one printout; at most kMaxLayouts layouts are kept at a time.
class OneLineTexts {
public:
    static constexpr qsizetype kMaxLayouts = 4096;

    // Whether Draw places the text as drawText does in the painter's state: a text of one line,
    // running left to right, in a font with no lines of its own.
    static bool Drawable(const QPainter& painter, const QString& text);
    // Draws the text in the painter's font and pen as drawText(rect, align, text) would, clipped
    // to the rectangle when it does not fit in it (align: a horizontal and a vertical alignment).
    void Draw(QPainter& painter, const QRectF& rect, Qt::Alignment align, const QString& text);

private:
    using Texts = QHash<QString, std::shared_ptr<const QTextLayout>>;
    const QTextLayout& Layout(const QPainter& painter, const QString& text);
    Texts& TextsOf(const QPainter& painter);

    using FontKey = std::pair<QString, int>;  // the font's key (family, size, weight, style...), direction
    QMap<FontKey, Texts> layouts_;
    // The fonts met so far, each with its texts: a font's key is long to make, and a printout
    // draws cell after cell in the same few fonts.
    struct KnownFont {
        QFont font;
        int direction = 0;
        Texts* texts = nullptr;
    };
    std::vector<KnownFont> known_;
    qsizetype count_ = 0;
};

}  // namespace cindral
