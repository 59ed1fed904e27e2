/*
 * Tests the question index window that a section page opens from its title bar: opening stores the
 * page's current answer, places the index at the client area's top right and selects the question
 * shown; picks in the list move the page to the chosen question; and every way of closing clears
 * the open flag and unloads the index. The fixture registers the interview windows on a fake main
 * frame whose client area is 900 x 600 pixels. It shows pages through the window registry and
 * finds the index under the registry name "Jumper". Settle must run between steps that unload
 * windows, because the unloaded windows are only deleted when their deferred deletions are sent.
 */
#include "interview/index/QuestionIndexWindow.h"

#include "LaunchFixtures.h"
#include "PageTestSupport.h"
#include "interview/company/CompanyPage.h"
#include "interview/launch/InterviewPage.h"
#include "interview/shell/InterviewWindows.h"
#include "platform/forms/AppState.h"
#include "platform/forms/WindowRegistry.h"
#include "platform/services/fakes/FakeServices.h"
#include "support/FakeMainFrame.h"
#include "support/PlanFixtures.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <string>
#include <vector>

namespace cindral {
namespace {

using testing::FakeMainFrame;
using testing::SetAccount;

// Runs an action whenever an object receives events of one type.
class OnEvent : public QObject {
public:
    // The filter stays installed until this object is destroyed, so an instance on the stack
    // watches the target only for its own scope.
    OnEvent(QObject* target, QEvent::Type type, std::function<void()> action)
        : type_(type), action_(std::move(action)) {
        target->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == type_) action_();
        // Returning false lets every event still reach the target; the action only observes it.
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void()> action_;
};

// The index in the main window: the section pages and the index registered as the program
// registers them, over a client area of 900 x 600 pixels.
class QuestionIndex : public ::testing::Test {
protected:
    // Every test starts on the default plan with no country code; a test needing another country
    // calls UsePlan again.
    void SetUp() override { UsePlan(""); }
    // The windows close before the main window goes, as at the program's end.
    void TearDown() override {
        // Unloading is followed by Settle so the windows' queued deletions run here rather than
        // being left pending when the fixture is destroyed.
        frame.Windows().UnloadAll();
        Settle();
    }

    // Replaces the plan, sets the engine's country, points the page texts at the fixture folder,
    // registers the interview windows and shows the client area at 900 x 600. It can be called
    // again within a test, which registers the windows again against the new plan.
    void UsePlan(const std::string& country) {
        state.PlanHolder = testing::MakeDefaultPlan(country);
        state.Engine.SetCountryCode(country);
        state.Env.TextFolder = testing::InterviewFixtureFolder();
        RegisterInterviewWindows(frame.Windows(), WindowContext{state, frame, fakes.View()});
        testing::ShowActive(frame.Client(), QSize(900, 600));
    }
    PlanRecord& P() { return state.Plan().Plan; }

    // Shows a section page as the main window's tab strip does.
    QuestionPage* ShowPage(const QString& name) {
        // The current section name is recorded before the registry shows the window; the cast
        // yields null if the shown window is not a QuestionPage.
        state.Window.CurrentSectionForm = name;
        return dynamic_cast<QuestionPage*>(frame.Windows().Show(name));
    }
    // The index button of the page's title bar.
    QuestionIndexWindow* OpenIndex(QuestionPage* page) {
        QTest::mouseClick(page->Title()->IndexButton(), Qt::LeftButton);
        // Null when no window named "Jumper" is registered, or when it is not a
        // QuestionIndexWindow.
        return dynamic_cast<QuestionIndexWindow*>(frame.Windows().Find(QStringLiteral("Jumper")));
    }
    void Settle() {
        testing::RunPendingEvents();
        // Running pending events does not delete windows scheduled for deferred deletion; sending
        // the DeferredDelete events explicitly does.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static std::vector<std::string> Listed(const QuestionIndexWindow& index) {
        std::vector<std::string> captions;
        for (int row = 0; row < index.List1()->count(); ++row) {
            captions.push_back(index.List1()->item(row)->text().toStdString());
        }
        return captions;
    }
    // Finds a question's row from the number stored in the item's user data, or -1 when it is not
    // listed. Rows are looked up this way because the rows present depend on which pages the plan
    // makes applicable.
    static int RowOf(const QuestionIndexWindow& index, int question) {
        for (int row = 0; row < index.List1()->count(); ++row) {
            if (index.List1()->item(row)->data(Qt::UserRole).toInt() == question) return row;
        }
        return -1;
    }

    AppState state;
    FakeServices fakes;
    FakeMainFrame frame;
};

TEST_F(QuestionIndex, OpeningStoresTheShownAnswerAndSelectsTheQuestionShown) {
    // Question 2 is the second company entry after "Welcome", so it should be selected at row 1.
    P().LastCompanyQuestion = 2;
    QuestionPage* page = ShowPage(QStringLiteral("General"));
    ASSERT_NE(page, nullptr);
    page->Text1()->setText(QStringLiteral("Index Test Co"));
    QuestionIndexWindow* index = OpenIndex(page);
    ASSERT_NE(index, nullptr);

    EXPECT_EQ(P().CompanyName.Trimmed(), "Index Test Co");
    EXPECT_TRUE(state.Window.IndexWindowOpen);
    EXPECT_FALSE(index->IsInterviewIndex());
    EXPECT_EQ(index->windowTitle(), QStringLiteral("Company Section Index"));
    // 900 - 265 = 635 puts the 265-pixel-wide index flush with the right edge of the 900-pixel
    // client area, at its top.
    EXPECT_EQ(index->geometry(), QRect(900 - 265, 0, 265, 150)) << "the top right corner of the client area";
    EXPECT_EQ(index->List1()->currentRow(), 1);
    EXPECT_EQ(page->QuestionNumber(), 2);
    EXPECT_EQ(index->HelpContextId(), page->HelpContextId());
    EXPECT_EQ(frame.Windows().ActiveWindow(), index);
    EXPECT_EQ(QApplication::focusWidget(), index->List1());
    EXPECT_FALSE(index->JumpInProgress());
    EXPECT_TRUE(page->isEnabled());

    // A second click must not create or replace the index: the registry still returns the same
    // window.
    page->IndexButton()->click();
    EXPECT_EQ(frame.Windows().Find(QStringLiteral("Jumper")), index)
        << "the index button does nothing while it is open";
}

TEST_F(QuestionIndex, InAClientAreaNarrowerThanTheIndexItsLeftEdgeLiesOutside) {
    // At a width of 200 the left edge is 200 - 265 = -65; the index is not clamped into the client
    // area.
    frame.Client().resize(200, 600);
    QuestionIndexWindow* index = OpenIndex(ShowPage(QStringLiteral("General")));
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(index->geometry(), QRect(200 - 265, 0, 265, 150));
}

TEST_F(QuestionIndex, InterviewIndexListsTheApplicablePagesInTheCountrysWords) {
    struct Case {
        std::string Country;
        std::string Amount;
        std::string Amortization;
    };
    // Each case runs on a fresh plan for its country. Only the inventory amount caption and the
    // amortization caption differ between the two countries.
    for (const Case& c : {Case{"", "      Inventory in dollars", "Annual amortization estimate"},
                          Case{"UK", "      Inventory value", "Annual amortisation estimate"}}) {
        UsePlan(c.Country);
        // With only an other-asset balance of 3000, the amortization page applies but not the
        // depreciation page. With inventory kept at a fixed level (InventoryInDays 0), the
        // dollars/value page is listed, and every list question answered "No" leaves out the list
        // pages.
        testing::ClearAccounts(state.Plan());
        SetAccount(state.Plan(), 6, "Other Assets", AccountOtherAsset, 3000);
        P().MaintainInventory = 1;
        P().InventoryInDays = 0;
        P().HasItemsPurchased = 0;
        P().HasPurchasesDuringOp = 0;
        P().HasLoansDuringOp = 0;
        P().CreditLineLimit = Currency();
        P().MinimumCash = Currency();
        P().CashInvestment = Currency();
        // Resuming at page 1 should select row 0, "Welcome".
        P().LastInterviewPage = 1;
        QuestionPage* page = ShowPage(QStringLiteral("Launch"));
        QuestionIndexWindow* index = OpenIndex(page);
        ASSERT_NE(index, nullptr) << c.Country;
        EXPECT_TRUE(index->IsInterviewIndex());
        EXPECT_EQ(index->windowTitle(), QStringLiteral("Interview Section Index"));
        const std::vector<std::string> expected{"Welcome",
                                                "Beginning asset balances",
                                                "Minimum bank balance",
                                                "Maintain inventory?",
                                                "   Inventory supplier terms",
                                                "   Fixed inventory level?",
                                                c.Amount,
                                                c.Amortization,
                                                "Purchase beginning assets?",
                                                "Beginning liability balances",
                                                "Line of credit limit",
                                                "Cash investment",
                                                "Purchase assets during projection?",
                                                "Loans during projection",
                                                "Interview section complete"};
        EXPECT_EQ(Listed(*index), expected) << c.Country;
        EXPECT_EQ(index->List1()->currentRow(), 0);
        // Unloading the page also closes its index; Settle then deletes both before the next case
        // registers the windows again.
        EXPECT_TRUE(frame.Windows().Unload(page));
        EXPECT_FALSE(state.Window.IndexWindowOpen) << "unloading the page closes the index";
        Settle();
    }
}

// The list pages are named for what they list, and every caption fits the index.
TEST_F(QuestionIndex, EveryEntryHasItsPagesNameAndFits) {
    UsePlan("");
    P().HasItemsPurchased = 1;
    P().HasVendorFinancing = 1;
    P().HasPurchasesDuringOp = 1;
    P().HasLoansDuringOp = 1;
    P().LastInterviewPage = 1;
    QuestionPage* page = ShowPage(QStringLiteral("Launch"));
    QuestionIndexWindow* index = OpenIndex(page);
    ASSERT_NE(index, nullptr);
    const std::vector<std::string> listed = Listed(*index);
    for (const char* name : {"   Assets purchased at start", "   Vendor financing loans",
                             "   Assets purchased during projection", "   Loans secured during projection"}) {
        EXPECT_NE(std::find(listed.begin(), listed.end(), name), listed.end()) << name;
    }
    QListWidget* list = index->List1();
    const QFontMetrics metrics(list->font());
    for (int row = 0; row < list->count(); ++row) {
        // Each caption's pixel width must fit the list's viewport, so no caption is cut off; no
        // caption may contain a '<' character either.
        EXPECT_LE(metrics.horizontalAdvance(list->item(row)->text()), list->viewport()->width())
            << list->item(row)->text().toStdString();
        EXPECT_EQ(list->item(row)->text().indexOf(u'<'), -1) << list->item(row)->text().toStdString();
    }
    EXPECT_TRUE(frame.Windows().Unload(page));
    Settle();
}

TEST_F(QuestionIndex, PicksMoveThePageStraightToTheQuestion) {
    // No fixed-asset balance: the depreciation page, passed over by Next, would zero the
    // estimates it does not ask for; a jump past it leaves them.
    testing::ClearAccounts(state.Plan());
    // This estimate is the value that must survive the jump past the depreciation page.
    P().AnnualDepreciation[1] = Currency::FromWhole(500);
    P().LastInterviewPage = 3;
    QuestionPage* page = ShowPage(QStringLiteral("Launch"));
    QuestionIndexWindow* index = OpenIndex(page);
    ASSERT_NE(index, nullptr);
    // The index opens on the resume page, 3.
    ASSERT_EQ(index->List1()->currentRow(), RowOf(*index, 3));

    // Picking a row moves the page at once; LastInterviewPage still holds 3, the page that was
    // left.
    index->List1()->setCurrentRow(RowOf(*index, 12));
    EXPECT_EQ(page->QuestionNumber(), 12);
    EXPECT_EQ(P().AnnualDepreciation[1], Currency::FromWhole(500));
    EXPECT_EQ(P().LastInterviewPage, 3) << "the page left stored its answer";
    EXPECT_EQ(index->HelpContextId(), page->HelpContextId());
    EXPECT_TRUE(page->isEnabled());
    EXPECT_FALSE(index->JumpInProgress());
    EXPECT_TRUE(state.Window.IndexWindowOpen) << "the index stays open";

    // The row above page 12 holds page 4, so Up moves there. LastInterviewPage now records 12, the
    // page just left, and the depreciation estimate is still untouched.
    QTest::keyClick(index->List1(), Qt::Key_Up);
    EXPECT_EQ(page->QuestionNumber(), 4) << "the arrow keys pick too (page 11 is not listed)";
    EXPECT_EQ(P().LastInterviewPage, 12);
    EXPECT_EQ(P().AnnualDepreciation[1], Currency::FromWhole(500));

    Settle();
    P().LastCompanyQuestion = 2;
    // Showing the company page activates it, which closes the interview page's index before a
    // company index is opened.
    auto* general = ShowPage(QStringLiteral("General"));
    EXPECT_FALSE(state.Window.IndexWindowOpen) << "the company page's activation closed the index";
    Settle();
    QuestionIndexWindow* companyIndex = OpenIndex(general);
    ASSERT_NE(companyIndex, nullptr);
    // The company index picks questions the same way the interview index does.
    companyIndex->List1()->setCurrentRow(RowOf(*companyIndex, 10));
    EXPECT_EQ(general->QuestionNumber(), 10);
}

TEST_F(QuestionIndex, ThePageTakesNoInputWhileItMovesAndAPickMeanwhileIsIgnored) {
    P().LastCompanyQuestion = 2;
    QuestionPage* page = ShowPage(QStringLiteral("General"));
    QuestionIndexWindow* index = OpenIndex(page);
    ASSERT_NE(index, nullptr);
    bool disabledWhileMoving = false;
    // When the page is disabled in the middle of the first move, a second pick is made at that
    // moment. The index must ignore it, leaving the page at question 7 and enabled again
    // afterwards.
    OnEvent meanwhile(page, QEvent::EnabledChange, [&] {
        if (page->isEnabled()) return;
        disabledWhileMoving = true;
        index->List1()->setCurrentRow(RowOf(*index, 10));
    });
    index->List1()->setCurrentRow(RowOf(*index, 7));
    EXPECT_TRUE(disabledWhileMoving);
    EXPECT_EQ(page->QuestionNumber(), 7) << "the second pick came while the first was moving the page";
    EXPECT_TRUE(page->isEnabled());
    EXPECT_FALSE(index->JumpInProgress());
}

TEST_F(QuestionIndex, AQuestionNotListedIsNotSelectedAndThePageStays) {
    // A nonzero credit sales share makes question 8 applicable while the page is shown. Clearing
    // the share before the index opens builds the index without question 8.
    P().CreditSalesShare = Currency::FromRaw(5000);
    P().LastCompanyQuestion = 8;
    QuestionPage* page = ShowPage(QStringLiteral("General"));
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->QuestionNumber(), 8);
    P().CreditSalesShare = Currency();
    QuestionIndexWindow* index = OpenIndex(page);
    ASSERT_NE(index, nullptr);
    // The index reflects the plan at the time it opens, so question 8 has no row, nothing is
    // selected, and the page is not moved.
    EXPECT_EQ(RowOf(*index, 8), -1);
    EXPECT_TRUE(index->List1()->selectedItems().isEmpty());
    EXPECT_EQ(page->QuestionNumber(), 8);
}

TEST_F(QuestionIndex, EveryWayOfClosingClearsTheFlagAndUnloadsTheIndex) {
    struct Case {
        const char* Name;
        std::function<void(QuestionIndexWindow&, QuestionPage&)> Close;
        bool PageStays;
    };
    // Each case closes the index in one way; only unloading the page also removes the page, so
    // PageStays is false for that case alone.
    const std::vector<Case> cases{
        {"Esc", [](QuestionIndexWindow& j, QuestionPage&) { QTest::keyClick(j.List1(), Qt::Key_Escape); }, true},
        {"the close box",
         [](QuestionIndexWindow& j, QuestionPage&) { QTest::mouseClick(j.CloseBox(), Qt::LeftButton); }, true},
        {"a click on the page",
         [](QuestionIndexWindow&, QuestionPage& p) { QTest::mousePress(p.TextHost(), Qt::LeftButton); }, true},
        {"the focus on the page", [](QuestionIndexWindow&, QuestionPage& p) { p.PrevButton()->setFocus(); }, true},
        {"the page's activation", [this](QuestionIndexWindow&, QuestionPage& p) { frame.Windows().Activate(&p); },
         true},
        {"the page's unloading", [this](QuestionIndexWindow&, QuestionPage& p) { frame.Windows().Unload(&p); }, false},
    };
    for (const Case& c : cases) {
        P().LastCompanyQuestion = 3;
        QuestionPage* page = ShowPage(QStringLiteral("General"));
        QuestionIndexWindow* index = OpenIndex(page);
        ASSERT_NE(index, nullptr) << c.Name;
        c.Close(*index, *page);
        EXPECT_FALSE(state.Window.IndexWindowOpen) << c.Name;
        Settle();
        EXPECT_EQ(frame.Windows().Find(QStringLiteral("Jumper")), nullptr) << c.Name;
        // After Settle, the index is gone in every case, and the page is gone only when it was
        // unloaded.
        EXPECT_EQ(frame.Windows().Find(QStringLiteral("General")) != nullptr, c.PageStays) << c.Name;
        if (c.PageStays) {
            EXPECT_EQ(frame.Windows().ActiveWindow(), page) << c.Name;
            // Reopening succeeds only because the open flag was cleared; while the flag is set,
            // the index button does nothing.
            EXPECT_NE(OpenIndex(page), nullptr) << c.Name << ": the index opens again";
            frame.Windows().Unload(page);
            Settle();
        }
    }
}

}  // namespace
}  // namespace cindral
