#include "binder/PageFrame.h"

#include "binder/logic/PageRange.h"

#include <QFont>
#include <QPainter>
#include <QPen>

#include <cmath>

namespace cindral {

namespace {

constexpr int kBandTop = 720;
constexpr int kBandBottom = 1440;  // where the body begins
constexpr int kRuleWidth = 3;      // twips
constexpr int kRuleGap = 60;       // twips between the text and the rule
constexpr int kBodyGap = 144;      // twips between the rule and the body's first line

}  // namespace

PageFrameText FrameForPage(int page, const binder::PageFacts& facts, const QString& company, const QString& fontName,
                           int fontSizing) {
    PageFrameText text;
    text.Company = company.trimmed();
    text.FontName = fontName;
    text.Points = 12 + fontSizing;
    if (page >= facts.FirstBodyPage) text.PageNumber = binder::HeaderPageNumber(page, facts.FirstBodyPage);
    return text;
}

void DrawPageFrame(QPainter& painter, const PageFrameText& text, const PageLayout& page, double pixelsPerTwip) {
    if (text.PageNumber <= 0) return;
    painter.save();
    // Drawn in twips; the font by its size in twips so that any device gives the same page.
    painter.scale(pixelsPerTwip, pixelsPerTwip);
    QFont font(text.FontName);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(text.Points * 20))));
    font.setItalic(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const int left = page.marginLeft;
    const int right = page.width - page.marginRight;
    const int ruleY = kBandBottom - kBodyGap;
    const QRect band(left, kBandTop, right - left, ruleY - kBandTop - kRuleGap);
    painter.drawText(band, Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine, text.Company);
    font.setItalic(false);
    painter.setFont(font);
    painter.drawText(band, Qt::AlignRight | Qt::AlignBottom | Qt::TextSingleLine, QString::number(text.PageNumber));
    QPen rule(Qt::black);
    rule.setWidthF(kRuleWidth);
    painter.setPen(rule);
    painter.drawLine(QPointF(left, ruleY - kRuleWidth), QPointF(right, ruleY - kRuleWidth));
    painter.restore();
}

}  // namespace cindral
