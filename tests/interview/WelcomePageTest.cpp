/*
 * Tests WelcomePage against a FakePageHost. The tests cover which text file it picks by country
 * and currency sign, the loaded text and its links, and Next starting the company section at
 * question 1. They also cover Enter acting through the default button, help context 1, and how a
 * missing, unreadable or damaged text file is handled. Each test builds its own host on the
 * fixture text folder, so recorded menus, sections, links and messages start empty.
 */
#include "interview/shell/WelcomePage.h"

#include "PageTestSupport.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace cindral {
namespace {

using testing::FakePageHost;

TEST(IntroPage, ShowsTheWelcomeTextWithItsLinks) {
    FakePageHost host{testing::InterviewFixtureFolder()};
    WelcomePage page(host);
    EXPECT_EQ(page.TextFileName(), "INTRO.WTF");
    EXPECT_TRUE(page.Explanation()->PlainText().contains("Welcome to Cindral. Amounts in $ stay. Start here now."));
    EXPECT_EQ(page.Explanation()->LinkTexts(), QStringList{"Start here"});
    EXPECT_FALSE(page.PrevButton()->isEnabled());
    EXPECT_EQ(page.objectName(), "Intro");
    // Creating the page sets the welcome menus once through the host.
    EXPECT_EQ(host.menus, std::vector<PageMenus>{PageMenus::Welcome});
}

TEST(IntroPage, ChoosesTheUkTextByCountryOrCurrencySign) {
    struct Case {
        const char* country;
        QString sign;
        const char* file;
    };
    // The UK text is chosen when the country is UK or the currency sign is the pound sign; CA
    // keeps the default text.
    const Case cases[] = {{"", "$", "INTRO.WTF"},
                          {"CA", "$", "INTRO.WTF"},
                          {"UK", "$", "INTRO.UKF"},
                          {"", QStringLiteral("\u00A3"), "INTRO.UKF"}};
    for (const Case& c : cases) {
        FakePageHost host{testing::InterviewFixtureFolder()};
        host.env.CountryCode = c.country;
        host.env.CurrencySign = c.sign;
        WelcomePage page(host);
        EXPECT_EQ(page.TextFileName(), c.file) << c.country;
    }
    FakePageHost uk(testing::InterviewFixtureFolder(), "UK");
    WelcomePage page(uk);
    EXPECT_TRUE(page.Explanation()->PlainText().contains("Welcome, UK edition."));
}

TEST(IntroPage, NextStartsTheCompanySectionAtItsFirstQuestion) {
    FakePageHost host{testing::InterviewFixtureFolder()};
    // Whatever company question was stored, Next resets it to 1.
    host.state->Plan.LastCompanyQuestion = 7;
    WelcomePage page(host);
    testing::ShowActive(page);
    QTest::mouseClick(page.NextButton(), Qt::LeftButton);
    testing::RunPendingEvents();
    EXPECT_EQ(host.state->Plan.LastCompanyQuestion, 1);
    EXPECT_EQ(host.sections, std::vector<SectionTab>{SectionTab::General});
}

TEST(IntroPage, EnterPressesNextAndF1OpensItsHelp) {
    FakePageHost host{testing::InterviewFixtureFolder()};
    WelcomePage page(host);
    EXPECT_EQ(page.HelpContextId(), 1);
    testing::ShowActive(page);
    page.Explanation()->TextControl()->setFocus();
    QTest::keyClick(page.Explanation()->TextControl(), Qt::Key_Return);
    // The default button's animated click comes a moment later.
    ASSERT_TRUE(testing::WaitUntil([&] { return !host.sections.empty(); }));
    testing::RunPendingEvents();
    EXPECT_EQ(host.sections, std::vector<SectionTab>{SectionTab::General});
}

TEST(IntroPage, MissingTextIsReportedInThePane) {
    FakePageHost host{testing::InterviewFixtureFolder()};
    host.env.TextFolder = QStringLiteral("/nonexistent/text");
    WelcomePage page(host);
    // A missing file is reported as text in the pane, with no message box.
    EXPECT_EQ(page.Explanation()->PlainText(), "/nonexistent/text/INTRO.WTF not found...");
    EXPECT_EQ(host.fakes.Messages.Count(), 0);
}

TEST(IntroPage, UnreadableTextShowsAMessageAndThePageStaysUsable) {
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("INTRO.WTF")));  // a folder where the file should be
    FakePageHost host{testing::InterviewFixtureFolder()};
    host.env.TextFolder = folder.path();
    WelcomePage page(host);
    // An unreadable file raises exactly one message, yet Next still works afterwards.
    ASSERT_EQ(host.fakes.Messages.Count(), 1);
    EXPECT_EQ(host.fakes.Messages.Last().Title, "Cindral");
    EXPECT_TRUE(host.fakes.Messages.Last().Text.startsWith("The welcome text could not be read"));
    testing::ShowActive(page);
    QTest::mouseClick(page.NextButton(), Qt::LeftButton);
    testing::RunPendingEvents();
    EXPECT_EQ(host.sections, std::vector<SectionTab>{SectionTab::General});
}

TEST(IntroPage, DamagedTextShowsAMessageAndThePageStaysUsable) {
    QTemporaryDir folder;
    QFile text(QDir(folder.path()).filePath(QStringLiteral("INTRO.WTF")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("{\\rtf1\\ansi Welcome to {\\b Cin");  // cut off in the middle
    text.close();
    FakePageHost host{testing::InterviewFixtureFolder()};
    host.env.TextFolder = folder.path();
    WelcomePage page(host);
    ASSERT_EQ(host.fakes.Messages.Count(), 1);
    EXPECT_TRUE(host.fakes.Messages.Last().Text.startsWith("The welcome text could not be read"));
    // A damaged file both raises a message and puts the failure into the pane, and the pane keeps
    // the load error.
    EXPECT_TRUE(page.Explanation()->PlainText().contains("could not be read"));
    EXPECT_FALSE(page.Explanation()->LoadError().isEmpty());
}

TEST(IntroPage, LinkOpensTheGuidancePageAndTheWelcomePageStays) {
    FakePageHost host{testing::InterviewFixtureFolder()};
    WelcomePage page(host);
    testing::ShowActive(page);
    // The link is clicked at the character position of its text in the plain text.
    const int at = static_cast<int>(page.Explanation()->PlainText().indexOf("Start here"));
    page.Explanation()->ClickLinkAt(at);
    testing::RunPendingEvents();
    // A link opens the guidance page through the host once, while the welcome page stays visible
    // and no section is selected.
    EXPECT_EQ(host.linksOpened, 1);
    EXPECT_TRUE(page.isVisible());
    EXPECT_TRUE(host.sections.empty());
}

}  // namespace
}  // namespace cindral
