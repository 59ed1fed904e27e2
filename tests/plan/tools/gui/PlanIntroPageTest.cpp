/*
 * Tests the plan introduction page, which loads BPINTRO.WTF from the host's text folder into its
 * explanation pane. Words between # marks become link fields whose clicks open nothing; all other
 * text, currency signs and lone marks included, shows as written. Next and Previous move the host
 * to the Plan and Launch sections. A missing file shows as a line in the pane, not as an error
 * message.
 */
#include "plan/tools/PlanIntroPage.h"

#include "pages/ExplanationPane.h"
#include "platform/help/HelpIds.h"
#include "support/FakePageHost.h"
#include "support/WindowTesting.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace cindral {
namespace {

using testing::FakePageHost;

class BPIntroTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    // Wraps the body in a minimal RTF header with one font, since the page reads a rich text file.
    void WriteIntro(const QByteArray& body) {
        QFile file(folder.path() + QStringLiteral("/BPINTRO.WTF"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 " + body + "}");
    }
    QTemporaryDir folder;
};

TEST_F(BPIntroTest, LinkMarksBecomeFieldsAndNothingElseIsFilledIn) {
    WriteIntro("Read the #outline# and the #topics#, ???? and $ stay. A lone # stays");
    FakePageHost host(folder.path());
    // A pound sign is set so that a "$" left in the text shows no currency sign was filled in.
    host.env.CurrencySign = QStringLiteral("\u00A3");
    PlanIntroPage page(host);
    EXPECT_EQ(page.Explanation()->LinkTexts(), (QStringList{QStringLiteral("outline"), QStringLiteral("topics")}));
    EXPECT_EQ(page.Explanation()->PlainText(),
              QStringLiteral("Read the outline and the topics, ???? and $ stay. A lone # stays"));
    // A click on a link does nothing.
    page.Explanation()->ClickLinkAt(10);
    EXPECT_EQ(host.linksOpened, 0);
    EXPECT_EQ(page.HelpContextId(), help::kPlanIntroduction);
    // The page registers its text control in slot 6 of the host's panes.
    EXPECT_EQ(host.panes.TextHostWindows[6].data(), page.TextHost());
}

TEST_F(BPIntroTest, AMarkAtTheVeryStartEndsTheLinkPass) {
    // No link is made at all here, not even for the later #outline#.
    WriteIntro("#Start# and #outline#");
    FakePageHost host(folder.path());
    PlanIntroPage page(host);
    EXPECT_TRUE(page.Explanation()->LinkTexts().isEmpty());
    EXPECT_EQ(page.Explanation()->PlainText(), QStringLiteral("#Start# and #outline#"));
}

TEST_F(BPIntroTest, NextLeavesForTheEditorAndPreviousForTheInterview) {
    WriteIntro("Intro");
    FakePageHost host(folder.path());
    // Option 50 is set to -1 first, so the test can see Next reset it to a default Currency.
    host.Plan().Plan.PlanOptions[50] = Currency::FromWhole(-1);
    PlanIntroPage page(host);
    testing::ShowActive(page);
    // Next is not the default button, so Return in the text does not press it.
    EXPECT_FALSE(page.NextButton()->isDefault());
    QTest::keyClick(page.Explanation()->TextControl(), Qt::Key_Return);
    testing::RunPendingEvents();
    EXPECT_TRUE(host.sections.empty());  // Enter does not leave the page
    page.NextButton()->click();
    testing::RunPendingEvents();
    EXPECT_EQ(host.Plan().Plan.PlanOptions[50], Currency());
    ASSERT_EQ(host.sections.size(), 1u);
    EXPECT_EQ(host.sections.back(), SectionTab::Plan);
    page.PrevButton()->click();
    testing::RunPendingEvents();
    EXPECT_EQ(host.sections.back(), SectionTab::Launch);
}

TEST_F(BPIntroTest, AMissingTextShowsItsPathAndThePageWorks) {
    FakePageHost host(folder.path());
    PlanIntroPage page(host);
    // The pane text ends with the missing file's path, and no message box is raised.
    EXPECT_TRUE(page.Explanation()->PlainText().endsWith(QStringLiteral("BPINTRO.WTF not found...")));
    EXPECT_EQ(host.fakes.Messages.Count(), 0);
    EXPECT_TRUE(page.NextButton()->isEnabled());
}

// Runs against the shipped text folder, so it checks the real file: the text opens with its title,
// has links and keeps no # marks.
TEST(ShippedPlanIntro, TheShippedTextLoadsWithItsLinks) {
    testing::FakePageHost host(testing::ShippedTextFolder());
    PlanIntroPage page(host);
    EXPECT_TRUE(page.Explanation()->PlainText().startsWith(QStringLiteral("Writing Your Business Plan")));
    EXPECT_FALSE(page.Explanation()->LinkTexts().isEmpty());
    EXPECT_FALSE(page.Explanation()->PlainText().contains(u'#'));
}

}  // namespace
}  // namespace cindral
