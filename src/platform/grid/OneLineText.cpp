/*
 * Draws single-line texts from cached QTextLayouts, so a text that comes back in the same font and
 * direction is laid out only once. Draw asks Layout for the text's layout. Layout finds that
 * font's table through TextsOf, which first scans a short list of fonts already met before
 * building a font key, and creates the layout with OneLineLayout when the text is new. Once
 * kMaxLayouts layouts exist, every table and the font list are dropped together, so known_ is
 * emptied whenever the tables it points into are.
 */
#include "platform/grid/OneLineText.h"

#include <QPainter>
#include <QTextLayout>

namespace cindral {

namespace {

// The text laid out on one line in the painter's font, as drawText lays out a text it does not
// wrap: tabs and returns stand as spaces, the line starts at the top left.
std::unique_ptr<QTextLayout> OneLineLayout(const QPainter& painter, QString text) {
    text.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    auto layout = std::make_unique<QTextLayout>(text, painter.font());
    QTextOption option;
    option.setTextDirection(painter.layoutDirection());
    option.setAlignment(Qt::AlignLeft);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    line.setLineWidth(0x01000000);
    line.setPosition(QPointF(0, 0));
    layout->endLayout();
    return layout;
}

}  // namespace

bool OneLineTexts::Drawable(const QPainter& painter, const QString& text) {
    const QFont& font = painter.font();
    const Qt::LayoutDirection direction = painter.layoutDirection();
    return (direction == Qt::LeftToRight || (direction == Qt::LayoutDirectionAuto && !text.isRightToLeft())) &&
           !font.underline() && !font.strikeOut() && !font.overline() && !text.contains(QLatin1Char('\n')) &&
           !text.contains(QChar::LineSeparator) && !text.contains(QChar(0x9C));
}

void OneLineTexts::Draw(QPainter& painter, const QRectF& rect, Qt::Alignment align, const QString& text) {
    // The reference from Layout is used at once: the next Layout call may clear every table.
    const QTextLine line = Layout(painter, text).lineAt(0);
    // drawText places the text's natural width by the alignment to tell whether it fits, and
    // its advance to draw it.
    const qreal height = line.ascent() + line.descent();
    const qreal width = line.naturalTextWidth();
    const qreal advance = line.horizontalAdvance();
    qreal y = 0;
    if (align & Qt::AlignBottom) {
        y = rect.height() - height;
    } else if (align & Qt::AlignVCenter) {
        y = (rect.height() - height) / 2;
    }
    qreal boundsX = 0;
    qreal x = 0;
    // The two widths can differ, for example by trailing spaces, which count in the advance but
    // not in the natural width. With a rect 100 wide and a natural width of 60, right alignment
    // gives boundsX = 40.
    if (align & Qt::AlignRight) {
        boundsX = rect.width() - width;
        x = rect.width() - advance;
    } else if (align & Qt::AlignHCenter) {
        boundsX = (rect.width() - width) / 2;
        x = (rect.width() - advance) / 2;
    }
    // The painter's state is saved and clipped only when the laid-out box leaves the rectangle, so
    // text that fits is drawn with no save and restore.
    const bool clip = !rect.contains(QRectF(rect.x() + boundsX, rect.y() + y, width, height));
    if (clip) {
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
    }
    line.draw(&painter, QPointF(rect.x() + x, rect.y() + y));
    if (clip) painter.restore();
}

OneLineTexts::Texts& OneLineTexts::TextsOf(const QPainter& painter) {
    const QFont& font = painter.font();
    const int direction = static_cast<int>(painter.layoutDirection());
    // Equal fonts have equal keys.
    for (const KnownFont& known : known_) {
        // Comparing QFont values is cheaper than building font.key(), which is needed only on a
        // miss.
        if (known.direction == direction && known.font == font) return *known.texts;
    }
    Texts& texts = layouts_[{font.key(), direction}];
    // Clearing the list at 16 entries forgets only shortcuts; the tables stay in layouts_ and are
    // found again by key.
    if (known_.size() >= 16) known_.clear();
    known_.push_back({font, direction, &texts});
    return texts;
}

const QTextLayout& OneLineTexts::Layout(const QPainter& painter, const QString& text) {
    // The limit is checked before the lookup, so the layout returned by this call is never one
    // that was just cleared.
    if (count_ >= kMaxLayouts) {
        layouts_.clear();
        known_.clear();
        count_ = 0;
    }
    Texts& texts = TextsOf(painter);
    auto it = texts.find(text);
    if (it == texts.end()) {
        it = texts.insert(text, OneLineLayout(painter, text));
        ++count_;
    }
    return *it.value();
}

}  // namespace cindral
