#include "platform/grid/OneLineText.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace cindral {
namespace {

// A text drawn from its one-line layout lands on exactly the pixels drawText gives it, in each
// alignment, with trailing spaces, tabs, clipped when it does not fit, and drawn again from
// the kept layout.
TEST(OneLineText, DrawsWhereDrawTextDraws) {
    const QString texts[] = {QStringLiteral("22,210 "), QStringLiteral("   Material"), QStringLiteral("(1,234)"),
                             QStringLiteral("a\ttab"), QStringLiteral("A text far too wide for its cell")};
    const Qt::Alignment aligns[] = {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignVCenter,
                                    Qt::AlignHCenter | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignTop,
                                    Qt::AlignLeft | Qt::AlignBottom};
    // Fonts of one size that differ in family, weight or slant each get layouts of their own.
    QFont sans(QStringLiteral("Liberation Sans"));
    sans.setPointSizeF(8.25);
    QFont bold = sans;
    bold.setBold(true);
    QFont italic = sans;
    italic.setItalic(true);
    QFont serif(QStringLiteral("Liberation Serif"));
    serif.setPointSizeF(8.25);
    OneLineTexts kept;
    for (const QFont& font : {sans, bold, italic, serif}) {
        for (const QString& text : texts) {
            for (const Qt::Alignment align : aligns) {
                const QRectF rect(10.3, 5.6, 70.4, 19.7);
                // Drawn twenty times the size, where glyphs are filled outlines placed as laid
                // out, so that a fraction of a unit shows.
                QImage expected(1700, 520, QImage::Format_RGB32);
                expected.fill(Qt::white);
                QImage drawn = expected;
                {
                    QPainter painter(&expected);
                    painter.scale(20, 20);
                    painter.setFont(font);
                    painter.drawText(rect, static_cast<int>(align) | Qt::TextIncludeTrailingSpaces, text);
                }
                for (int time = 0; time < 2; ++time) {
                    drawn.fill(Qt::white);
                    QPainter painter(&drawn);
                    painter.scale(20, 20);
                    painter.setFont(font);
                    ASSERT_TRUE(OneLineTexts::Drawable(painter, text));
                    kept.Draw(painter, rect, align, text);
                    painter.end();
                    EXPECT_TRUE(drawn == expected)
                        << text.toStdString() << " " << align << " " << font.key().toStdString();
                }
            }
        }
    }
}

// Past the most layouts it keeps, the kept layouts are dropped and texts in each font are laid
// out anew, in that font.
TEST(OneLineText, DrawsInTheRightFontPastItsLayoutLimit) {
    QFont regular(QStringLiteral("Liberation Sans"));
    regular.setPointSizeF(9);
    QFont bold = regular;
    bold.setBold(true);
    const QRectF rect(2, 2, 120, 16);
    const Qt::Alignment align = Qt::AlignRight | Qt::AlignVCenter;
    OneLineTexts kept;
    QImage scratch(130, 20, QImage::Format_RGB32);
    {
        QPainter painter(&scratch);
        for (qsizetype i = 0; i < OneLineTexts::kMaxLayouts + 7; ++i) {
            painter.setFont(i % 2 == 0 ? regular : bold);
            kept.Draw(painter, rect, align, QString::number(i));
        }
    }
    for (const QFont& font : {bold, regular}) {
        QImage expected(130, 20, QImage::Format_RGB32);
        expected.fill(Qt::white);
        QImage drawn = expected;
        {
            QPainter painter(&expected);
            painter.setFont(font);
            painter.drawText(rect, static_cast<int>(align) | Qt::TextIncludeTrailingSpaces, QStringLiteral("22,210"));
        }
        QPainter painter(&drawn);
        painter.setFont(font);
        kept.Draw(painter, rect, align, QStringLiteral("22,210"));
        painter.end();
        EXPECT_TRUE(drawn == expected) << font.key().toStdString();
    }
}

TEST(OneLineText, TextsOfSeveralLinesOrUnderlinedAreLeftToDrawText) {
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    EXPECT_TRUE(OneLineTexts::Drawable(painter, QStringLiteral("Total")));
    EXPECT_FALSE(OneLineTexts::Drawable(painter, QStringLiteral("Two\nlines")));
    EXPECT_FALSE(
        OneLineTexts::Drawable(painter, QStringLiteral("Two") + QChar::LineSeparator + QStringLiteral("lines")));
    EXPECT_FALSE(OneLineTexts::Drawable(painter, QStringLiteral("\u05E9\u05DC\u05D5\u05DD")));  // right to left
    QFont underlined = painter.font();
    underlined.setUnderline(true);
    painter.setFont(underlined);
    EXPECT_FALSE(OneLineTexts::Drawable(painter, QStringLiteral("Total")));
}

}  // namespace
}  // namespace cindral
