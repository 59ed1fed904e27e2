#include "pages/ExplanationPane.h"

#include "platform/forms/TextPaneScroll.h"
#include "platform/richtext/RichTextDocument.h"
#include "platform/richtext/RichTextPane.h"

#include <QDir>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace cindral {
namespace {

// The interview's small guidance texts serve the pane's tests as well.
QString Fixture(const QString& name) {
    // Fixtures are located through the CINDRAL_SOURCE_DIR environment variable, so it has to point
    // at the source tree.
    return QDir(QString::fromLocal8Bit(qgetenv("CINDRAL_SOURCE_DIR")))
        .filePath(QStringLiteral("tests/interview/fixtures/") + name);
}

QString WriteText(const QTemporaryDir& dir, const QString& name, const QByteArray& rtf) {
    const QString path = QDir(dir.path()).filePath(name);
    QFile file(path);
    // EXPECT rather than ASSERT: a failed open is reported, but the path is still returned.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(rtf);
    return path;
}

TEST(ExplanationPane, QuestionPagesReplaceTheCurrencySignAndMakeLinks) {
    TextPaneScrollState scrolling_pane;
    ExplanationPane pane(ExplanationStyle::Question, scrolling_pane);
    // The sign passed in replaces the file's own in both amounts, here a pound sign.
    EXPECT_EQ(pane.LoadQuestionText(Fixture("GEN07.WTF"), QStringLiteral("\u00A3")), GuidanceLoad::Loaded);
    EXPECT_TRUE(
        pane.PlainText().contains(QStringLiteral("Sales on credit cost \u00A35 per \u00A3100; read more here.")));
    EXPECT_EQ(pane.LinkTexts(), QStringList{"read more"});
    // Links keep the file's look on the company page.
    pane.Document().Select(static_cast<int>(pane.PlainText().indexOf("read more")), 4);
    // The selection starts at the link and covers 4 of its characters; Question style leaves them
    // without underline.
    EXPECT_FALSE(pane.Document().Underline());
}

TEST(ExplanationPane, DollarSignLeavesTheTextAndTheWelcomeTextIsNeverChanged) {
    TextPaneScrollState scrolling_question;
    ExplanationPane question(ExplanationStyle::Question, scrolling_question);
    question.LoadQuestionText(Fixture("GEN07.WTF"), QStringLiteral("$"));
    EXPECT_TRUE(question.PlainText().contains("cost $5 per $100"));
    TextPaneScrollState scrolling_welcome;
    ExplanationPane welcome(ExplanationStyle::Welcome, scrolling_welcome);
    welcome.LoadQuestionText(Fixture("INTRO.WTF"), QStringLiteral("\u20AC"));
    // The Welcome text keeps its $ although a euro sign was passed.
    EXPECT_TRUE(welcome.PlainText().contains("Amounts in $ stay"));
}

TEST(ExplanationPane, InterviewLinksAreBlueAndPlaceholdersFilledOnce) {
    QTemporaryDir dir;
    const QString path = WriteText(dir, "LAUNCH23.WTF", "{\\rtf1\\ansi You need ????. #Ask us#\\par <TABLE>\\par}");
    TextPaneScrollState scrolling_pane;
    ExplanationPane pane(ExplanationStyle::Interview, scrolling_pane);
    pane.SetAmountText(QStringLiteral("$12,500"));
    int tables = 0;
    // The callback gets the document and the placeholder's position and inserts there with length
    // 0, so the pane itself removes the <TABLE> marker.
    pane.SetPendingTable([&](GuidanceDocument& doc, long at) {
        ++tables;
        doc.Replace(at, 0, "[accounts]");
    });
    pane.LoadQuestionText(path, QStringLiteral("$"));
    EXPECT_TRUE(pane.PlainText().contains("You need $12,500. Ask us"));
    EXPECT_TRUE(pane.PlainText().contains("[accounts]"));
    EXPECT_FALSE(pane.PlainText().contains("<TABLE>"));
    EXPECT_EQ(tables, 1);
    pane.Document().Select(static_cast<int>(pane.PlainText().indexOf("Ask us")), 6);
    EXPECT_TRUE(pane.Document().Underline());
    EXPECT_EQ(pane.Document().TextColor(), QColor(0, 0, 255));

    // The table was used up: loading again leaves the placeholder.
    pane.SetAmountText(QString());
    pane.LoadQuestionText(path, QStringLiteral("$"));
    EXPECT_TRUE(pane.PlainText().contains("<TABLE>"));
    EXPECT_TRUE(pane.PlainText().contains("????"));
    EXPECT_EQ(tables, 1);
}

TEST(ExplanationPane, LinkClicksAreSignalledOnlyOnLinks) {
    TextPaneScrollState scrolling_pane;
    ExplanationPane pane(ExplanationStyle::Question, scrolling_pane);
    pane.LoadQuestionText(Fixture("GEN07.WTF"), QStringLiteral("$"));
    QSignalSpy clicked(&pane, &ExplanationPane::LinkClicked);
    // Two characters into the link counts as a click on it; the click on Sales is plain text and
    // signals nothing, so one signal in all.
    pane.ClickLinkAt(static_cast<int>(pane.PlainText().indexOf("read more")) + 2);
    pane.ClickLinkAt(static_cast<int>(pane.PlainText().indexOf("Sales")));
    EXPECT_EQ(clicked.count(), 1);
}

TEST(ExplanationPane, ScrollKeysWorkOnlyWhileTheTextIsTallerThanThePane) {
    QTemporaryDir dir;
    QByteArray longText = "{\\rtf1\\ansi ";
    for (int i = 0; i < 200; ++i) longText += "A line of guidance text.\\par ";
    longText += "}";
    const QString path = WriteText(dir, "LONG.WTF", longText);
    TextPaneScrollState scrolling;
    ExplanationPane pane(ExplanationStyle::Question, scrolling);
    // 1200 by 200 pixels: wider than the 8-inch text width, and short enough for 200 lines to
    // overflow.
    pane.resize(1200, 200);
    pane.show();
    const auto press = [&pane](Qt::Key key) {
        return pane.ScrollKey(QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
    };
    pane.LoadQuestionText(Fixture("GEN01.WTF"), QStringLiteral("$"));
    EXPECT_FALSE(pane.ScrollBarShown());
    EXPECT_FALSE(press(Qt::Key_Down));

    pane.LoadQuestionText(path, QStringLiteral("$"));
    ASSERT_TRUE(pane.ScrollBarShown());
    QScrollBar* bar = pane.ScrollBar();
    EXPECT_EQ(bar->x() + bar->width(), 1200) << "the bar stands at the pane's right edge";
    // 768 = 8 × 96, so the test relies on 96 pixels per inch.
    EXPECT_EQ(pane.Pane()->width(), 768) << "the text stops at 8 inches";
    EXPECT_EQ(bar->value(), 0);
    EXPECT_TRUE(press(Qt::Key_Down));
    EXPECT_EQ(bar->value(), 2);
    // One unit is 60 twips, 60/1440 inch = 4 pixels at 96 per inch; Down moved 2 units, so 8
    // pixels.
    EXPECT_EQ(pane.ScrolledPixels(), 8) << "two units of 60 twips";
    EXPECT_TRUE(press(Qt::Key_Up));
    EXPECT_EQ(bar->value(), 0);
    EXPECT_TRUE(press(Qt::Key_Up));
    // At the top, Up still counts as handled but the value stays 0.
    EXPECT_EQ(bar->value(), 0);
    EXPECT_TRUE(press(Qt::Key_PageDown));
    // With 4-pixel units, 20 to 50 units is 80 to 200 pixels, a page step no larger than the
    // pane's height.
    EXPECT_GT(bar->value(), 20);
    EXPECT_LE(bar->value(), 50);
    // Keys that are not scroll keys are reported as not handled.
    EXPECT_FALSE(press(Qt::Key_Return));
    EXPECT_FALSE(press(Qt::Key_A));
    // A new text starts at its top.
    pane.LoadQuestionText(path, QStringLiteral("$"));
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(pane.ScrolledPixels(), 0);
}

}  // namespace
}  // namespace cindral
