/*
 * Drives a CompanyPage through a FakePageHost with simulated keys and clicks. The tests check
 * which question shows, where the focus goes, what lands in the host's plan state, what the host
 * is asked to open, and how the answer pane is laid out. Each test gets a fresh fixture; Open
 * writes the question to resume at into the plan, then builds, shows and activates the page. Keys
 * go to the focused widget, so a test sets the focus before it types.
 */
#include "interview/company/CompanyPage.h"

#include "PageTestSupport.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace cindral {
namespace {

using testing::FakePageHost;

// Return goes wherever the focus is, as from the user. On most questions it moves on, while the
// contact lines take it as a new line.
void PressEnter() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// Every Alt+N of these tests moves on to another question.
void PressAltN(CompanyPage& page) {
    // The question number before the key is kept so that the wait can tell the move has happened.
    const int question = page.Engine().QuestionNumber();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
    // The button's mnemonic clicks it a moment later.
    ASSERT_TRUE(testing::WaitUntil(
        [&] { return page.Engine().QuestionNumber() != question && !page.Engine().NavigationBusy(); }));
}

void TypeInto(QWidget* box, const QString& text) {
    box->setFocus();
    // Selecting a line edit's text first makes the typed text replace the old answer; any other
    // widget takes the keys at its caret.
    if (auto* edit = qobject_cast<QLineEdit*>(box)) edit->selectAll();
    QTest::keyClicks(box, text);
}

struct CompanyPageTest : ::testing::Test {
    void Open(int resumeAt = 1) {
        // The page resumes at the question stored in the plan, so this has to be written before
        // the page is built.
        host.state->Plan.LastCompanyQuestion = static_cast<Integer>(resumeAt);
        page = std::make_unique<CompanyPage>(host);
        testing::ShowActive(*page);
        page->Activated();
    }
    int Shown() const { return page->QuestionNumber(); }

    // Reads the interview fixture folder; a test may still change the host's state or environment
    // before calling Open.
    FakePageHost host{testing::InterviewFixtureFolder()};
    // Held by pointer so that a test can reset it, which closes the page, and then open a new one.
    std::unique_ptr<CompanyPage> page;
};

// A percent answer is read as typed; a text from which no number can be read is refused with a
// message and the question stays, with the stored answer as it was.
TEST_F(CompanyPageTest, APercentAnswerWithoutANumberIsRefused) {
    struct Case {
        const char* typed;
        bool refused;
        // For example, a typed "2.5" is 2.5 percent, stored as 250.
        long long storedRaw;  // the uncollectible share afterwards, in ten-thousandths
    };
    // A text that begins with no number is refused and leaves the earlier 50 in place. Otherwise
    // the leading number is read and the rest is ignored, so "12abc" is stored as 1200.
    const Case cases[] = {
        {"abc2.5", true, 50},   {"%", true, 50}, {"x", true, 50},    {"2.5", false, 250},
        {"12abc", false, 1200}, {"0", false, 0}, {"3%", false, 300}, {" 4 % ", false, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Both shares are reset on each round because an accepted answer overwrites the
        // uncollectible share.
        host.state->Plan.CreditSalesShare = Currency::FromRaw(4000);  // question 9 applies
        host.state->Plan.UncollectibleShare = Currency::FromRaw(50);
        Open(9);
        ASSERT_EQ(Shown(), 9);
        // Cleared so that the count reflects only this round's click.
        host.fakes.Messages.Clear();
        TypeInto(page->Num1(), c.typed);
        QTest::mouseClick(page->NextButton(), Qt::LeftButton);
        EXPECT_EQ(Shown(), c.refused ? 9 : 10);
        EXPECT_EQ(host.fakes.Messages.Count(), c.refused ? 1 : 0);
        // Guarded so that Last() is read only when exactly one message came.
        if (c.refused && host.fakes.Messages.Count() == 1) {
            EXPECT_EQ(host.fakes.Messages.Last().Title, "Cindral");
            // After the refusal the caret is back in the answer box for another try.
            EXPECT_EQ(QApplication::focusWidget(), page->Num1());
        }
        EXPECT_EQ(host.state->Plan.UncollectibleShare, Currency::FromRaw(c.storedRaw));
        // Closing the page each round lets the next Open start again at question 9.
        page.reset();
    }
}

// Tab goes round the page as it is laid out: the answer, Previous, Next, the title bar's index
// button, the guidance text, and back to the answer.
TEST_F(CompanyPageTest, TabFollowsTheLayoutAndReachesPreviousAndTheIndex) {
    Open(2);
    ASSERT_EQ(QApplication::focusWidget(), page->Text1());
    const QList<QWidget*> expected{page->PrevButton(), page->NextButton(), page->Title()->IndexButton(),
                                   page->Explanation()->TextControl(), page->Text1()};
    QList<QWidget*> reached;
    // One Tab for each expected stop, so the last press must come back round to the answer box.
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget();
    }
    EXPECT_EQ(reached, expected);
    // Shift+Tab goes back the same way.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), page->Explanation()->TextControl());
    // The index button opens the question index from the keyboard.
    page->Title()->IndexButton()->setFocus();
    // Space presses the focused button; the host counts each index it is asked to open.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(host.indexOpened, 1);
}

TEST_F(CompanyPageTest, WalkingTheQuestionsStoresEveryTypedAnswer) {
    Open();
    PlanRecord& plan = host.state->Plan;
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(page->Progress(), 0);
    QTest::mouseClick(page->NextButton(), Qt::LeftButton);

    ASSERT_EQ(Shown(), 2);
    EXPECT_EQ(QApplication::focusWidget(), page->Text1());
    EXPECT_EQ(page->QText()->text(), "Company name: ");
    // The spaces around the name are kept in the plan, so only the trimmed name is compared.
    TypeInto(page->Text1(), "  Hill Street Bakery ");
    PressEnter();
    EXPECT_EQ(plan.CompanyName.Trimmed(), "Hill Street Bakery");

    ASSERT_EQ(Shown(), 3);
    EXPECT_EQ(page->Progress(), 18);
    EXPECT_EQ(QApplication::focusWidget(), page->ContactText()) << "the caret waits in the contact lines";
    QTest::keyClicks(QApplication::focusWidget(), "1 Hill Street");
    PressEnter();  // a new line in the contact text, not Next
    ASSERT_EQ(Shown(), 3);
    QTest::keyClicks(QApplication::focusWidget(), "Springfield");
    PressAltN(*page);
    // The contact lines are stored joined by a carriage return and line feed.
    EXPECT_EQ(host.state->TitlePageInfo, "1 Hill Street\r\nSpringfield");
    // Back to the company name and on with Enter: the caret is at the end of the lines again.
    QTest::mouseClick(page->PrevButton(), Qt::LeftButton);
    QTest::mouseClick(page->PrevButton(), Qt::LeftButton);
    ASSERT_EQ(Shown(), 2);
    PressEnter();
    ASSERT_EQ(Shown(), 3);
    EXPECT_EQ(QApplication::focusWidget(), page->ContactText());
    QTest::keyClicks(QApplication::focusWidget(), " IL");
    PressAltN(*page);
    EXPECT_EQ(host.state->TitlePageInfo, "1 Hill Street\r\nSpringfield IL");

    ASSERT_EQ(Shown(), 4);
    EXPECT_EQ(page->Combo1()->count(), 8);
    // The combo index matches the stored business type, as the out-of-list test further down shows
    // with type 6.
    EXPECT_EQ(page->Combo1()->currentIndex(), 7);
    page->Combo1()->setCurrentIndex(0);  // Form 1120 (C Corporation)
    PressEnter();
    EXPECT_EQ(plan.BusinessType, 0);
    // Picking type 0 stores a 25 percent tax rate straight away, which question 5 then shows as
    // "25.00%".
    EXPECT_EQ(plan.TaxRate, Currency::FromRaw(2500));

    ASSERT_EQ(Shown(), 5);
    EXPECT_EQ(page->Num1()->text(), "25.00%");
    TypeInto(page->Num1(), "30");
    PressEnter();
    EXPECT_EQ(plan.TaxRate, Currency::FromRaw(3000));

    ASSERT_EQ(Shown(), 7) << "a C corporation has no owner distribution";
    TypeInto(page->Num1(), "40%");
    PressAltN(*page);
    EXPECT_EQ(plan.CreditSalesShare, Currency::FromRaw(4000));

    ASSERT_EQ(Shown(), 8);
    page->Combo1()->setCurrentIndex(3);
    PressEnter();
    // Index 3 is stored as credit terms 4, one more than the index.
    EXPECT_EQ(plan.CreditTerms, 4);

    ASSERT_EQ(Shown(), 9);
    TypeInto(page->Num1(), "0.5");
    PressEnter();
    EXPECT_EQ(plan.UncollectibleShare, Currency::FromRaw(50));

    ASSERT_EQ(Shown(), 10);
    EXPECT_EQ(page->Progress(), 81);
    // Typing "28" gives 2028. Month index 5 is stored as month 6, one more than the index.
    EXPECT_EQ(page->Num1()->text(), "2027") << "the fixture plan starts next year";
    TypeInto(page->Num1(), "28");
    EXPECT_EQ(page->Num1()->text(), "28");
    page->Combo1()->setCurrentIndex(5);
    PressAltN(*page);
    EXPECT_EQ(plan.StartYear, 2028);
    EXPECT_EQ(plan.StartMonth, 6);

    ASSERT_EQ(Shown(), 11);
    EXPECT_EQ(page->Progress(), 100);
    EXPECT_EQ(page->HelpContextId(), 6);
    // Return in the guidance text on the last question neither moves on nor asks the host for
    // another section.
    QTest::keyClick(page->Explanation()->TextControl(), Qt::Key_Return);
    testing::RunPendingEvents();
    EXPECT_EQ(Shown(), 11) << "Enter on the last question does not move on";
    EXPECT_TRUE(host.sections.empty());
    page->close();
    // Closing the page stores the question it was on.
    EXPECT_EQ(plan.LastCompanyQuestion, 11);
}

TEST_F(CompanyPageTest, NextOnTheLastQuestionGoesToTheIncomeSheetAndPreviousOnTheFirstToWelcome) {
    Open(11);
    // Next on the last question asks the host for the Sales section while the page itself stays on
    // question 11.
    QTest::mouseClick(page->NextButton(), Qt::LeftButton);
    testing::RunPendingEvents();
    EXPECT_EQ(host.sections, std::vector<SectionTab>{SectionTab::Sales});
    EXPECT_EQ(Shown(), 11);

    FakePageHost other{testing::InterviewFixtureFolder()};
    // Built without Open on a second host, this page starts at question 1, where Previous asks for
    // the Welcome section.
    CompanyPage first(other);
    testing::ShowActive(first);
    QTest::mouseClick(first.PrevButton(), Qt::LeftButton);
    testing::RunPendingEvents();
    EXPECT_EQ(other.sections, std::vector<SectionTab>{SectionTab::Welcome});
    EXPECT_EQ(first.QuestionNumber(), 1);
}

TEST_F(CompanyPageTest, PreviousStoresAndSkipsBackward) {
    // Type 7 passes over questions 5 and 6, so Previous from 7 lands on 4. The "0" typed
    // beforehand is still stored.
    host.state->Plan.BusinessType = 7;  // neither tax rate nor distribution
    Open(7);
    TypeInto(page->Num1(), "0");
    QTest::mouseClick(page->PrevButton(), Qt::LeftButton);
    EXPECT_EQ(Shown(), 4);
    EXPECT_EQ(host.state->Plan.CreditSalesShare, Currency());
    EXPECT_EQ(page->Engine().TravelDirection(), -1);
}

TEST_F(CompanyPageTest, ResumesWhereTheUserLeftAndStoresOnClose) {
    Open(2);
    EXPECT_EQ(Shown(), 2);
    TypeInto(page->Text1(), "Moved On Ltd");
    page->close();
    EXPECT_EQ(host.state->Plan.CompanyName.Trimmed(), "Moved On Ltd");
    EXPECT_EQ(host.state->Plan.LastCompanyQuestion, 2);
}

// Losing the active window stores the answer. The focus change arrives through the event loop,
// hence the wait.
TEST_F(CompanyPageTest, LeavingThePageStoresTheShownAnswer) {
    Open(2);
    QLineEdit outside;
    outside.show();
    TypeInto(page->Text1(), "Focus Keeper");
    outside.activateWindow();
    QApplication::setActiveWindow(&outside);
    outside.setFocus();
    EXPECT_TRUE(testing::WaitUntil([&] { return host.state->Plan.CompanyName.Trimmed() == "Focus Keeper"; }));
    EXPECT_EQ(host.state->Plan.CompanyName.Trimmed(), "Focus Keeper");
}

TEST_F(CompanyPageTest, UkCurrencySignAndLinksInTheGuidanceText) {
    // The "UK" host makes the guidance text use the pound sign and give its own UK wording.
    FakePageHost uk(testing::InterviewFixtureFolder(), "UK");
    uk.state->Plan.LastCompanyQuestion = 7;
    CompanyPage ukPage(uk);
    testing::ShowActive(ukPage);
    EXPECT_TRUE(
        ukPage.Explanation()->PlainText().contains(QStringLiteral("cost \u00A35 per \u00A3100; read more here")));
    EXPECT_EQ(ukPage.Explanation()->LinkTexts(), QStringList{"read more"});
    // One character past the start of the link text, so the click falls inside the link.
    ukPage.Explanation()->ClickLinkAt(static_cast<int>(ukPage.Explanation()->PlainText().indexOf("read more")) + 1);
    testing::RunPendingEvents();
    EXPECT_EQ(uk.linksOpened, 1);
    EXPECT_TRUE(ukPage.isVisible()) << "a link never closes the page";
    EXPECT_TRUE(uk.sections.empty());
}

TEST_F(CompanyPageTest, UkLimitedCompanyReadsItsOwnTaxText) {
    FakePageHost uk(testing::InterviewFixtureFolder(), "UK");
    uk.state->Plan.BusinessType = 0;
    uk.state->Plan.LastCompanyQuestion = 5;
    // The guidance and the question text are in place as soon as the page is built, before it is
    // shown.
    CompanyPage ukPage(uk);
    EXPECT_TRUE(ukPage.Explanation()->PlainText().contains("UK limited company tax."));
    EXPECT_EQ(ukPage.QText()->text(), "Estimated tax rate (%): ");
}

// Type 12 selects no entry. Enter keeps it and passes over questions 5 and 6, as type 7 does.
// Picking entry 6 then stores 6, and that type is asked question 6.
TEST_F(CompanyPageTest, TypeOutsideTheListStaysUnlessTheUserPicksOne) {
    host.state->Plan.BusinessType = 12;  // only a damaged file holds this
    Open(4);
    EXPECT_EQ(page->Combo1()->currentIndex(), -1);
    PressEnter();
    EXPECT_EQ(host.state->Plan.BusinessType, 12);
    EXPECT_EQ(Shown(), 7);
    QTest::mouseClick(page->PrevButton(), Qt::LeftButton);
    EXPECT_EQ(Shown(), 4);
    EXPECT_EQ(page->Combo1()->currentIndex(), -1);
    page->Combo1()->setCurrentIndex(6);
    QTest::mouseClick(page->NextButton(), Qt::LeftButton);
    EXPECT_EQ(host.state->Plan.BusinessType, 6);
    EXPECT_EQ(Shown(), 6);
}

TEST_F(CompanyPageTest, TypedPercentagesAreStoredAsFractions) {
    Open(7);
    // Percentages are stored in ten-thousandths. Values above 100 or below 0 are stored as 2500. A
    // zero share passes over questions 8 and 9 to reach 10.
    const std::pair<const char*, std::int64_t> cases[] = {
        {"15", 1500},  {"15%", 1500}, {"15.00%", 1500}, {"0.5", 50},    {".5", 5000},
        {"150", 2500}, {"-5", 2500},  {"0", 0},         {"100", 10000},
    };
    for (const auto& [typed, raw] : cases) {
        // Jumps straight back to question 7 for each case.
        page->GenLink(7);
        ASSERT_EQ(Shown(), 7);
        // setText skips typing, so only the reading done at Next is tested.
        page->Num1()->setText(QString::fromLatin1(typed));
        QTest::mouseClick(page->NextButton(), Qt::LeftButton);
        EXPECT_EQ(host.state->Plan.CreditSalesShare, Currency::FromRaw(raw)) << typed;
        EXPECT_EQ(Shown(), raw == 0 ? 10 : 8) << typed;
    }
    page->GenLink(7);
    // After the last case, question 7 shows the stored 100 percent.
    EXPECT_EQ(page->Num1()->text(), "100.00%") << "the box shows the stored fraction";
}

TEST_F(CompanyPageTest, OwnerDistributionBoxTakesDigitsOnly) {
    host.state->Plan.BusinessType = 6;
    Open(6);
    EXPECT_EQ(page->QText()->text(), "Monthly owner distribution ($): ");
    EXPECT_EQ(page->Num1()->text(), "0");
    // The letter is dropped and the digits are grouped by thousands. Backspace removes the last
    // digit and the box regroups what is left.
    TypeInto(page->Num1(), "12x345");
    EXPECT_EQ(page->Num1()->text(), "12,345");
    QTest::keyClick(page->Num1(), Qt::Key_Backspace);
    EXPECT_EQ(page->Num1()->text(), "1,234");
    PressEnter();
    EXPECT_EQ(host.state->Plan.OwnerDistribution, Currency::FromWhole(1234));
}

TEST_F(CompanyPageTest, HelpIndexAndActivation) {
    Open(4);
    EXPECT_EQ(page->HelpContextId(), 10) << "F1 opens the help of the question shown";
    page->Combo1()->setCurrentIndex(1);
    // The signal is emitted directly. The shown answer is stored before the index opens.
    page->Title()->IndexButton()->clicked();
    EXPECT_EQ(host.indexOpened, 1);
    EXPECT_EQ(host.state->Plan.BusinessType, 1) << "opening the index stores the shown answer";
    page->Title()->IndexButton()->clicked();
    EXPECT_EQ(host.indexOpened, 1) << "one index at a time";
    page->Activated();
    EXPECT_EQ(host.indexClosed, 1) << "coming back to the page closes the index";
    page->GenLink(7);
    EXPECT_EQ(Shown(), 7);
    // With type 1, question 5 does not apply, so the jump lands on the next question that does.
    page->GenLink(5);
    EXPECT_EQ(Shown(), 6) << "type 1 asks no tax rate: the next question that applies";
}

TEST_F(CompanyPageTest, ScrollKeysReachTheExplanationWhileItsBarShows) {
    QTemporaryDir folder;
    // A long guidance text for question 2 is put in a temporary folder, and the host reads its
    // texts from there before the page opens, so the scroll bar shows.
    QFile text(QDir(folder.path()).filePath(QStringLiteral("GEN02.WTF")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("{\\rtf1\\ansi ");
    for (int i = 0; i < 120; ++i) text.write("A long company name guidance line.\\par ");
    text.write("}");
    text.close();
    host.env.TextFolder = folder.path();
    Open(2);
    ASSERT_TRUE(page->Explanation()->ScrollBarShown());
    page->Text1()->setText(QStringLiteral("Kept"));
    page->Text1()->setFocus();
    testing::RunPendingEvents();  // the box selects its text when it gets the focus
    // A caret in mid-text lets the test show below that the box never moved it.
    page->Text1()->setCursorPosition(2);
    QTest::keyClick(page->Text1(), Qt::Key_Down);
    EXPECT_EQ(page->Explanation()->ScrollBar()->value(), 2);
    QTest::keyClick(page->Text1(), Qt::Key_PageDown);
    EXPECT_GT(page->Explanation()->ScrollBar()->value(), 2);
    EXPECT_EQ(page->Text1()->text(), "Kept");
    EXPECT_EQ(page->Text1()->cursorPosition(), 2) << "the answer box never saw the keys";
}

TEST_F(CompanyPageTest, TextOnlyToggleHidesTheAnswerPane) {
    Open(2);
    EXPECT_FALSE(host.textOnlyMode);
    EXPECT_FALSE(page->AnswerPane()->isHidden());
    // The toggle hides the answer pane, lets the guidance text fill the host's height, and tells
    // the host about the mode.
    page->ClickQMAXButton();
    EXPECT_TRUE(page->TextOnlyMode());
    EXPECT_TRUE(host.textOnlyMode);
    EXPECT_TRUE(page->AnswerPane()->isHidden());
    EXPECT_EQ(page->Explanation()->height(), page->TextHost()->height());
    page->ClickQMAXButton();
    EXPECT_FALSE(page->AnswerPane()->isHidden());
    EXPECT_LT(page->Explanation()->height(), page->TextHost()->height());
}

TEST_F(CompanyPageTest, AnswerPaneLayoutByAnswerKind) {
    Open(2);
    const int hostHeight = page->TextHost()->height();
    // The pane is 109 pixels high for a text answer, 158 on question 3 and 40 on question 11. Next
    // ends 8 pixels above the pane's bottom, the box sits 25 pixels above Next, and the label ends
    // 4 pixels left of the box.
    EXPECT_EQ(page->AnswerPane()->height(), 109);
    EXPECT_EQ(page->Explanation()->height(), hostHeight - 109);
    EXPECT_EQ(page->NextButton()->y() + page->NextButton()->height(), 109 - 8);
    EXPECT_EQ(page->Text1()->y(), page->NextButton()->y() - page->Text1()->height() - 25);
    EXPECT_EQ(page->QText()->x() + page->QText()->width(), page->Text1()->x() - 4);
    page->GenLink(3);
    EXPECT_EQ(page->AnswerPane()->height(), 158);
    page->GenLink(11);
    EXPECT_EQ(page->AnswerPane()->height(), 40);
    EXPECT_TRUE(page->QText()->isHidden());
    // Answer controls and Next stay right-aligned on 8 inches on a wide window.
    page->resize(1600, 700);
    // 768 pixels is 8 inches at 96 pixels per inch.
    EXPECT_EQ(page->NextButton()->x() + page->NextButton()->width(), 768);
}

}  // namespace
}  // namespace cindral
