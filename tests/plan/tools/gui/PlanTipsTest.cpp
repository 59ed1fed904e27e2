/*
 * Tests the business plan tips dialog against a tips file that the fixture writes into a temporary
 * folder before each test. The shown tip is the text after its two-digit marker, cut at the next
 * marker, with the text after "[END]" added after it. The dialog takes its starting tip from the
 * stored options when it is built. Closing it by Close or by reject writes back the following tip
 * number, wrapping past the last tip to 1, and the state of the startup check box. A last test
 * walks all tips of the shipped file.
 */
#include "plan/tools/PlanTips.h"

#include "platform/forms/AppState.h"
#include "platform/richtext/RichTextPane.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace cindral {
namespace {

// A tips file with its 46 markers, a title before the first and a line after "[END]".
QString WriteTipsFile(const QString& folder) {
    // The title before the first marker must never reach a tip, which the shipped-file test checks
    // for the real file.
    QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Business Plan Tips\\par\n";
    for (int tip = 1; tip <= 46; ++tip) {
        // Pads the marker to two digits, so tip 7 writes "[07]Tip number 7 says something.\par".
        rtf += QStringLiteral("[%1]Tip number %2 says something.\\par\n")
                   .arg(tip, 2, 10, QLatin1Char('0'))
                   .arg(tip)
                   .toLatin1();
    }
    // The text after "[END]" is what the tip 7 test expects to see under every tip, while the word
    // "END" itself must not show.
    rtf += "[END]\\par Press Next for another tip.}";
    const QString path = folder + QStringLiteral("/BPITips.WTF");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(rtf);
    return path;
}

class PlanTipsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        // The trailing slash is needed because the dialog joins this folder and the file name
        // directly, as the missing-file message shows.
        state.Env.TextFolder = folder.path() + u'/';
        WriteTipsFile(folder.path());
        // Starts as true so the closing test can see the check box turn it off.
        state.Opts.TipsAtStartup = true;
    }
    // Reads the pane's plain text, so the RTF formatting of the file does not affect the
    // comparisons.
    QString Shown(const PlanTips& tips) const { return tips.TipPane()->Document().Text(); }

    // QTemporaryDir removes its folder when the fixture is destroyed, so each test gets a fresh
    // file.
    QTemporaryDir folder;
    AppState state;
};

TEST_F(PlanTipsTest, TipSevenWithItsCaptionAndTheTextAfterEnd) {
    state.Opts.TipNumber = 7;
    PlanTips tips(state, nullptr);
    EXPECT_EQ(tips.windowTitle(), QStringLiteral("Business Plan Tip 7 of 46"));
    const QString text = Shown(tips);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Tip number 7 says something.")));
    EXPECT_TRUE(text.contains(QStringLiteral("Press Next for another tip.")));
    // No marker bracket may leak into the shown text.
    EXPECT_FALSE(text.contains(u'['));
    EXPECT_FALSE(text.contains(QStringLiteral("Tip number 8")));
    // Next is the default button, so Enter moves to the next tip.
    EXPECT_TRUE(tips.NextButton()->isDefault());
}

TEST_F(PlanTipsTest, TheLastTipIsCutAtEndAndTheButtonsStopAtTheEnds) {
    state.Opts.TipNumber = 45;
    PlanTips tips(state, nullptr);
    // PageDown acts like Next: 45 becomes 46.
    QTest::keyClick(&tips, Qt::Key_PageDown);
    EXPECT_EQ(tips.TipNumber(), 46);
    EXPECT_FALSE(tips.NextButton()->isEnabled());
    EXPECT_FALSE(Shown(tips).contains(QStringLiteral("END")));
    // At the last tip Next does nothing and does not wrap.
    tips.NextTip();
    EXPECT_EQ(tips.TipNumber(), 46);
    // Fifty presses are more than the 45 steps down to tip 1, which shows that Previous stops
    // there and does not wrap.
    for (int i = 0; i < 50; ++i) QTest::keyClick(&tips, Qt::Key_PageUp);
    EXPECT_EQ(tips.TipNumber(), 1);
    EXPECT_FALSE(tips.PreviousButton()->isEnabled());
    EXPECT_TRUE(tips.NextButton()->isEnabled());
    EXPECT_EQ(tips.windowTitle(), QStringLiteral("Business Plan Tip 1 of 46"));
}

TEST_F(PlanTipsTest, ClosingStoresTheNextTipAndTheStartUpChoice) {
    state.Opts.TipNumber = 5;
    {
        PlanTips tips(state, nullptr);
        // Four clicks from tip 5 reach tip 9, and closing stores the one after it, 10.
        for (int i = 0; i < 4; ++i) tips.NextButton()->click();
        tips.StartupCheck()->setChecked(false);
        tips.CloseButton()->click();
    }
    EXPECT_EQ(state.Opts.TipNumber, 10);
    EXPECT_FALSE(state.Opts.TipsAtStartup);
    state.Opts.TipNumber = 46;
    {
        PlanTips tips(state, nullptr);
        tips.StartupCheck()->setChecked(true);
        // Rejecting also stores; from tip 46 the following tip wraps to 1.
        tips.reject();  // Esc or the close box
    }
    EXPECT_EQ(state.Opts.TipNumber, 1);
    EXPECT_TRUE(state.Opts.TipsAtStartup);
}

TEST_F(PlanTipsTest, AStoredNumberOutsideTheTipsIsBroughtIntoRange) {
    // A number of 99 is clamped to the last tip, 46, rather than wrapped to 1.
    state.Opts.TipNumber = 99;
    PlanTips tips(state, nullptr);
    EXPECT_EQ(tips.TipNumber(), 46);
    EXPECT_TRUE(Shown(tips).startsWith(QStringLiteral("Tip number 46")));
}

TEST_F(PlanTipsTest, AMissingFileShowsItsPathAndTheDialogStaysUsable) {
    QFile::remove(folder.path() + QStringLiteral("/BPITips.WTF"));
    state.Opts.TipNumber = 3;
    PlanTips tips(state, nullptr);
    // The message names the full path the dialog tried: the text folder followed by the file name.
    EXPECT_EQ(Shown(tips), state.Env.TextFolder + QStringLiteral("BPITips.WTF not found..."));
    tips.NextButton()->click();
    // Navigation still counts tips, 3 to 4, with no file read.
    EXPECT_EQ(tips.TipNumber(), 4);
    EXPECT_TRUE(Shown(tips).endsWith(QStringLiteral(" not found...")));
}

TEST(ShippedPlanTips, EveryTipOfTheShippedFileShowsAloneUnderItsCaption) {
    AppState state;
    // The shipped tips live under data/text in the source folder named by this environment
    // variable.
    state.Env.TextFolder = QString::fromLocal8Bit(qgetenv("CINDRAL_SOURCE_DIR")) + QStringLiteral("/data/text/");
    state.Opts.TipNumber = 1;
    PlanTips tips(state, nullptr);
    for (int tip = 1; tip <= 46; ++tip) {
        ASSERT_EQ(tips.TipNumber(), tip);
        EXPECT_EQ(tips.windowTitle(), QStringLiteral("Business Plan Tip %1 of 46").arg(tip));
        const QString text = tips.TipPane()->Document().Text().trimmed();
        // Over 40 characters after trimming catches empty or cut tips; "<< tip" names the failing
        // tip.
        EXPECT_GT(text.size(), 40) << tip;
        EXPECT_FALSE(text.contains(u'[')) << tip;
        EXPECT_FALSE(text.contains(QStringLiteral("Business Plan Tips"))) << tip;
        tips.NextTip();
    }
}

}  // namespace
}  // namespace cindral
