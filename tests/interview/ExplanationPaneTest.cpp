#include "interview/shell/ExplanationPane.h"

#include "FakePageHost.h"
#include "PageTestSupport.h"

#include <QDir>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace cindral {
namespace {

QString Fixture(const QString& name) {
    return QDir(testing::InterviewFixtureFolder()).filePath(name);
}

QString WriteText(const QTemporaryDir& dir, const QString& name, const QByteArray& rtf) {
    const QString path = QDir(dir.path()).filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(rtf);
    return path;
}

TEST(ExplanationPane, QuestionPagesReplaceTheCurrencySignAndMakeLinks) {
    ExplanationPane pane(ExplanationStyle::Question);
    EXPECT_EQ(pane.LoadQuestionText(Fixture("GEN07.WTF"), QStringLiteral("\u00A3")), GuidanceLoad::Loaded);
    EXPECT_TRUE(
        pane.PlainText().contains(QStringLiteral("Sales on credit cost \u00A35 per \u00A3100; read more here.")));
    EXPECT_EQ(pane.LinkTexts(), QStringList{"read more"});
    // Links keep the file's look on the company page.
    QTextCursor cursor(pane.TextControl()->document());
    cursor.setPosition(static_cast<int>(pane.PlainText().indexOf("read more")) + 1);
    EXPECT_FALSE(cursor.charFormat().fontUnderline());
}

TEST(ExplanationPane, DollarSignLeavesTheTextAndTheWelcomeTextIsNeverChanged) {
    ExplanationPane question(ExplanationStyle::Question);
    question.LoadQuestionText(Fixture("GEN07.WTF"), QStringLiteral("$"));
    EXPECT_TRUE(question.PlainText().contains("cost $5 per $100"));
    ExplanationPane welcome(ExplanationStyle::Welcome);
    welcome.LoadQuestionText(Fixture("INTRO.WTF"), QStringLiteral("\u20AC"));
    EXPECT_TRUE(welcome.PlainText().contains("Amounts in $ stay"));
}

TEST(ExplanationPane, InterviewLinksAreBlueAndPlaceholdersFilledOnce) {
    QTemporaryDir dir;
    const QString path = WriteText(dir, "LAUNCH23.WTF", "{\\rtf1\\ansi You need ????. #Ask us#\\par <TABLE>\\par}");
    ExplanationPane pane(ExplanationStyle::Interview);
    pane.SetAmountText(QStringLiteral("$12,500"));
    int tables = 0;
    pane.SetPendingTable([&](GuidanceDocument& doc, long at) {
        ++tables;
        doc.Replace(at, 0, "[accounts]");
    });
    pane.LoadQuestionText(path, QStringLiteral("$"));
    EXPECT_TRUE(pane.PlainText().contains("You need $12,500. Ask us"));
    EXPECT_TRUE(pane.PlainText().contains("[accounts]"));
    EXPECT_FALSE(pane.PlainText().contains("<TABLE>"));
    EXPECT_EQ(tables, 1);
    QTextCursor cursor(pane.TextControl()->document());
    cursor.setPosition(static_cast<int>(pane.PlainText().indexOf("Ask us")) + 1);
    EXPECT_TRUE(cursor.charFormat().fontUnderline());
    EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(0, 0, 255));

    // The table was used up: loading again leaves the placeholder.
    pane.SetAmountText(QString());
    pane.LoadQuestionText(path, QStringLiteral("$"));
    EXPECT_TRUE(pane.PlainText().contains("<TABLE>"));
    EXPECT_TRUE(pane.PlainText().contains("????"));
    EXPECT_EQ(tables, 1);
}

TEST(ExplanationPane, LinkClicksAreSignalledOnlyOnLinks) {
    ExplanationPane pane(ExplanationStyle::Question);
    pane.LoadQuestionText(Fixture("GEN07.WTF"), QStringLiteral("$"));
    QSignalSpy clicked(&pane, &ExplanationPane::LinkClicked);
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
    ExplanationPane pane(ExplanationStyle::Question);
    pane.resize(400, 200);
    pane.show();
    pane.LoadQuestionText(Fixture("GEN01.WTF"), QStringLiteral("$"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(pane.ScrollBarShown());
    EXPECT_FALSE(pane.ScrollKey(Qt::Key_Down));

    pane.LoadQuestionText(path, QStringLiteral("$"));
    QCoreApplication::processEvents();
    ASSERT_TRUE(pane.ScrollBarShown());
    QScrollBar* bar = pane.TextControl()->verticalScrollBar();
    EXPECT_EQ(bar->value(), 0);
    EXPECT_TRUE(pane.ScrollKey(Qt::Key_Down));
    EXPECT_EQ(bar->value(), 8);
    EXPECT_TRUE(pane.ScrollKey(Qt::Key_Up));
    EXPECT_EQ(bar->value(), 0);
    EXPECT_TRUE(pane.ScrollKey(Qt::Key_Up));
    EXPECT_EQ(bar->value(), 0);
    EXPECT_TRUE(pane.ScrollKey(Qt::Key_PageDown));
    const int paged = bar->value();
    EXPECT_GT(paged, 100);
    EXPECT_LE(paged, 200);
    EXPECT_FALSE(pane.ScrollKey(Qt::Key_Return));
    EXPECT_FALSE(pane.ScrollKey(Qt::Key_A));
    // A new text starts at its top.
    pane.LoadQuestionText(path, QStringLiteral("$"));
    EXPECT_EQ(bar->value(), 0);
}

}  // namespace
}  // namespace cindral
