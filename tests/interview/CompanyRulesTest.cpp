#include "interview/company/CompanyRules.h"

#include "interview/shell/QuestionEngine.h"
#include "support/PlanFixtures.h"

#include <gtest/gtest.h>

#include <vector>

namespace cindral {
namespace {

CompanyContext Us() {
    return CompanyContext{"", "$", 2026};
}
CompanyContext Uk() {
    return CompanyContext{"UK", "\xC2\xA3", 2026};
}

// A company page without widgets: the engine walks the section's rules over a plan.
class CompanyWalk : public QuestionPageOps {
public:
    CompanyWalk(PlanState& state, CompanyContext context) : state_(state), context_(std::move(context)) {}
    void ResetAnswerControls() override {}
    void SetProgress(int percent) override { progress = percent; }
    bool ShowQuestionContent(int n) override { return ShowCompanyQuestion(n, state_, context_).has_value(); }
    void LoadQuestionGuidance(int) override {}
    void ArrangeAnswerArea() override {}
    void SaveAnswer(int n) override { state_.Plan.LastCompanyQuestion = static_cast<Integer>(n); }
    void LeaveForward() override {}
    void LeaveBackward() override {}
    int progress = -1;

private:
    PlanState& state_;
    CompanyContext context_;
};

struct WalkCase {
    const char* name;
    bool uk;
    int businessType;
    std::int64_t creditShareRaw;
    int from;
    bool next;
    int expected;
};

TEST(CompanySection, SkipWalks) {
    const WalkCase cases[] = {
        {"C corporation: 4 -> 5", false, 0, 0, 4, true, 5},      {"C corporation: 5 -> 7", false, 0, 0, 5, true, 7},
        {"C corporation: 7 <- 5", false, 0, 0, 7, false, 5},     {"sole proprietor: 4 -> 6", false, 6, 0, 4, true, 6},
        {"sole proprietor: 7 <- 6", false, 6, 0, 7, false, 6},   {"other/none: 4 -> 7", false, 7, 0, 4, true, 7},
        {"other/none: 7 <- 4", false, 7, 0, 7, false, 4},        {"no credit sales: 7 -> 10", false, 7, 0, 7, true, 10},
        {"no credit sales: 10 <- 7", false, 7, 0, 10, false, 7}, {"credit sales: 7 -> 8", false, 7, 3000, 7, true, 8},
        {"credit sales: 10 <- 9", false, 7, 3000, 10, false, 9}, {"UK partnership: 4 -> 5", true, 1, 0, 4, true, 5},
        {"UK partnership: 5 -> 6", true, 1, 0, 5, true, 6},      {"UK limited: 5 -> 7", true, 0, 0, 5, true, 7},
        {"UK not for profit: 4 -> 7", true, 3, 0, 4, true, 7},   {"UK other/none: 7 <- 4", true, 4, 0, 7, false, 4},
    };
    for (const WalkCase& c : cases) {
        auto state = testing::MakeDefaultPlan(c.uk ? "UK" : "");
        state->Plan.BusinessType = static_cast<Integer>(c.businessType);
        state->Plan.CreditSalesShare = Currency::FromRaw(c.creditShareRaw);
        CompanyWalk page(*state, c.uk ? Uk() : Us());
        QuestionEngine engine(page, CompanyQuestionCount);
        engine.Start(c.from);
        ASSERT_EQ(engine.QuestionNumber(), c.from) << c.name;
        c.next ? engine.Next() : engine.Previous();
        EXPECT_EQ(engine.QuestionNumber(), c.expected) << c.name;
        EXPECT_EQ(page.progress, QuestionProgress(c.expected, CompanyQuestionCount)) << c.name;
    }
}

TEST(CompanySection, ResumeAtASkippedQuestionLeadsForward) {
    auto state = testing::MakeDefaultPlan();
    state->Plan.BusinessType = 7;
    CompanyWalk page(*state, Us());
    QuestionEngine engine(page, CompanyQuestionCount);
    engine.Start(5);
    EXPECT_EQ(engine.QuestionNumber(), 7);
}

TEST(CompanySection, StartYearWindow) {
    const std::pair<std::optional<std::int64_t>, int> cases[] = {
        {27, 2027},   {79, 2079},           {0, 2000},    {81, 1981},    {99, 1999},
        {80, 2027},   {100, 2027},          {1899, 2027}, {1900, 1900},  {2100, 2100},
        {2101, 2027}, {std::nullopt, 2027}, {-5, 1995},   {99999, 2027}, {-40000, 2027},
    };
    for (const auto& [typed, year] : cases) {
        const std::optional<Currency> number =
            typed ? std::optional<Currency>(Currency::FromWhole(*typed)) : std::optional<Currency>();
        EXPECT_EQ(StartYearFromNumber(number, 2026), year) << (typed ? *typed : -1);
    }
    EXPECT_EQ(StartYearFromNumber(Currency::FromRaw(275000), 2026), 2028) << "27.5 rounds to 28";
}

TEST(CompanySection, GuidanceFileByCountryAndType) {
    struct Case {
        int question;
        int type;
        bool uk;
        const char* file;
    };
    const Case cases[] = {
        {1, 7, false, "GEN01.WTF"}, {1, 4, true, "GEN01.UKF"},  {2, 4, true, "GEN02.WTF"},   {3, 4, true, "GEN03.UKF"},
        {4, 4, true, "GEN04.UKF"},  {4, 7, false, "GEN04.WTF"}, {5, 0, false, "GEN05.WTF"},  {5, 0, true, "GEN05A.UKF"},
        {5, 1, true, "GEN05B.UKF"}, {5, 2, true, "GEN05B.UKF"}, {6, 1, true, "GEN06.UKF"},   {6, 1, false, "GEN06.WTF"},
        {7, 4, true, "GEN07.WTF"},  {10, 4, true, "GEN10.WTF"}, {11, 7, false, "GEN11.WTF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompanyGuidanceFile(c.question, c.type, c.uk), c.file) << c.question << ' ' << c.type;
    }
}

TEST(CompanySection, ShowSetsPromptsListsAndHelpIds) {
    auto state = testing::MakeDefaultPlan();
    const std::vector<int> helpIds{7, 8, 5, 10, 19, 18, 13, 15, 14, 9, 6};
    state->Plan.BusinessType = 0;  // so that 5 applies
    state->Plan.CreditSalesShare = Currency::FromRaw(2500);
    for (int n = 1; n <= 11; ++n) {
        if (n == 6) continue;
        const auto view = ShowCompanyQuestion(n, *state, Us());
        ASSERT_TRUE(view) << n;
        EXPECT_EQ(view->HelpId, helpIds[static_cast<std::size_t>(n - 1)]) << n;
    }
    const auto q4 = ShowCompanyQuestion(4, *state, Us());
    EXPECT_EQ(q4->Prompt, "Tax Form:");
    EXPECT_EQ(q4->Items.size(), 8u);
    EXPECT_EQ(q4->SelectedIndex, 0);
    EXPECT_EQ(q4->ListWidthSample, "Form 990-PF (Ret of Priv Foundn)WWW");
    const auto q5 = ShowCompanyQuestion(5, *state, Us());
    EXPECT_EQ(q5->Prompt, "Estimated corporate tax rate (%):");
    EXPECT_EQ(q5->Number, Currency::FromRaw(1500));
    EXPECT_EQ(q5->Mask, "");
    EXPECT_EQ(q5->Control, CompanyControl::Percent);

    auto uk = testing::MakeDefaultPlan("UK");
    uk->Plan.BusinessType = 1;
    const auto uk4 = ShowCompanyQuestion(4, *uk, Uk());
    EXPECT_EQ(uk4->Prompt, "Company Type:");
    EXPECT_EQ(uk4->Items.size(), 5u);
    const auto uk6 = ShowCompanyQuestion(6, *uk, Uk());
    EXPECT_EQ(uk6->Prompt, "Monthly owner distribution (\xC2\xA3):");
    EXPECT_EQ(uk6->Mask, "#,###,###,##0");
    EXPECT_EQ(ShowCompanyQuestion(1, *uk, Uk())->AnswerKind, NoAnswer);
    EXPECT_EQ(ShowCompanyQuestion(3, *uk, Uk())->AnswerKind, TallAnswer);
}

TEST(CompanySection, ShowMendsValuesOutsideTheirLists) {
    auto state = testing::MakeDefaultPlan();
    state->Plan.CreditSalesShare = Currency::FromRaw(5000);
    state->Plan.CreditTerms = 9;
    state->Plan.StartYear = 0;
    state->Plan.StartMonth = 13;
    EXPECT_EQ(ShowCompanyQuestion(8, *state, Us())->SelectedIndex, 0);
    EXPECT_EQ(state->Plan.CreditTerms, 1);
    const auto q10 = ShowCompanyQuestion(10, *state, Us());
    EXPECT_EQ(state->Plan.StartYear, 2027);
    EXPECT_EQ(state->Plan.StartMonth, 1);
    EXPECT_EQ(q10->Number, Currency::FromWhole(2027));
    EXPECT_EQ(q10->Mask, "###0");
    EXPECT_EQ(q10->SelectedIndex, 0);
    EXPECT_EQ(q10->Items.front(), "January");
}

TEST(CompanySection, TaxRateResetsOnlyWhenTheTypeChanges) {
    auto state = testing::MakeDefaultPlan();
    PlanRecord& plan = state->Plan;
    plan.BusinessType = 1;
    plan.OwnerDistribution = Currency::FromWhole(3000);
    CompanyAnswer pick;
    pick.SelectedIndex = 0;
    SaveCompanyAnswer(4, pick, *state, Us());
    EXPECT_EQ(plan.BusinessType, 0);
    EXPECT_EQ(plan.TaxRate, Currency::FromRaw(2500));
    EXPECT_EQ(plan.OwnerDistribution, Currency());

    CompanyAnswer rate;
    rate.Percent = 0.3;
    SaveCompanyAnswer(5, rate, *state, Us());
    EXPECT_EQ(plan.TaxRate, Currency::FromRaw(3000));
    SaveCompanyAnswer(4, pick, *state, Us());
    EXPECT_EQ(plan.TaxRate, Currency::FromRaw(3000)) << "saving the same type keeps the typed rate";
    EXPECT_EQ(plan.LastCompanyQuestion, 4);
}

TEST(CompanySection, UkTypeDefaults) {
    const std::pair<int, std::int64_t> cases[] = {{0, 4000}, {1, 2200}, {2, 2200}, {3, 0}, {4, 0}};
    for (const auto& [type, raw] : cases) {
        auto state = testing::MakeDefaultPlan("UK");
        state->Plan.BusinessType = type == 4 ? 0 : 4;  // a different type before
        CompanyAnswer pick;
        pick.SelectedIndex = type;
        SaveCompanyAnswer(4, pick, *state, Uk());
        EXPECT_EQ(state->Plan.TaxRate, Currency::FromRaw(raw)) << type;
    }
}

TEST(CompanySection, TypeOutsideTheListIsKeptUnlessTheUserPicks) {
    auto state = testing::MakeDefaultPlan("UK");
    state->Plan.BusinessType = 6;  // a US type in a UK plan
    state->Plan.TaxRate = Currency::FromRaw(1234);
    state->Plan.OwnerDistribution = Currency::FromWhole(500);
    const auto view = ShowCompanyQuestion(4, *state, Uk());
    EXPECT_EQ(view->SelectedIndex, -1);
    SaveCompanyAnswer(4, CompanyAnswer{}, *state, Uk());
    EXPECT_EQ(state->Plan.BusinessType, 6);
    EXPECT_EQ(state->Plan.TaxRate, Currency::FromRaw(1234));
    EXPECT_EQ(state->Plan.OwnerDistribution, Currency::FromWhole(500));
    CompanyAnswer pick;
    pick.SelectedIndex = 2;
    SaveCompanyAnswer(4, pick, *state, Uk());
    EXPECT_EQ(state->Plan.BusinessType, 2);
    EXPECT_EQ(state->Plan.TaxRate, Currency::FromRaw(2200));
}

TEST(CompanySection, SavesEachAnswer) {
    auto state = testing::MakeDefaultPlan();
    PlanRecord& plan = state->Plan;
    auto save = [&](int n, CompanyAnswer a) { SaveCompanyAnswer(n, a, *state, Us()); };
    auto text = [](std::string t) {
        CompanyAnswer a;
        a.Text = std::move(t);
        return a;
    };
    auto contact = [](std::string t) {
        CompanyAnswer a;
        a.ContactText = std::move(t);
        return a;
    };
    auto amount = [](std::optional<Currency> v, int index = -1) {
        CompanyAnswer a;
        a.Amount = v;
        a.SelectedIndex = index;
        return a;
    };
    auto percent = [](double v) {
        CompanyAnswer a;
        a.Percent = v;
        return a;
    };
    auto pick = [](int index) {
        CompanyAnswer a;
        a.SelectedIndex = index;
        return a;
    };
    save(2, text("  Hill Street Bakery  "));
    EXPECT_EQ(plan.CompanyName.Trimmed(), "Hill Street Bakery");
    EXPECT_EQ(plan.CompanyName.Bytes().size(), 50u);
    save(2, text(std::string(60, 'x')));
    EXPECT_EQ(plan.CompanyName.Bytes(), std::string(50, 'x'));
    save(2, text("Caf\xC3\xA9"));  // UTF-8 in, Windows-1252 in the record
    EXPECT_EQ(plan.CompanyName.Trimmed(), "Caf\xE9");

    state->PlanChanged = false;
    save(3, contact("1 Hill Street\nSpringfield\r\nPhone 555"));
    EXPECT_EQ(state->TitlePageInfo, "1 Hill Street\r\nSpringfield\r\nPhone 555");
    EXPECT_TRUE(state->PlanChanged);
    state->PlanChanged = false;
    save(3, contact("1 Hill Street\r\nSpringfield\nPhone 555"));
    EXPECT_FALSE(state->PlanChanged) << "the same lines are no change";

    save(6, amount(Currency::FromWhole(1500)));
    EXPECT_EQ(plan.OwnerDistribution, Currency::FromWhole(1500));
    save(6, amount(Currency::FromWhole(-200)));
    EXPECT_EQ(plan.OwnerDistribution, Currency());
    save(6, amount(Currency::FromWhole(700)));
    save(6, amount(std::nullopt));
    EXPECT_EQ(plan.OwnerDistribution, Currency()) << "an unreadable amount stores 0";
    save(7, percent(0.4));
    EXPECT_EQ(plan.CreditSalesShare, Currency::FromRaw(4000));
    save(8, pick(3));
    EXPECT_EQ(plan.CreditTerms, 4);
    save(8, pick(-1));
    EXPECT_EQ(plan.CreditTerms, 4);
    save(9, percent(0.005));
    EXPECT_EQ(plan.UncollectibleShare, Currency::FromRaw(50));
    save(10, amount(Currency::FromWhole(28), 5));
    EXPECT_EQ(plan.StartYear, 2028);
    EXPECT_EQ(plan.StartMonth, 6);

    const PlanRecord before = plan;
    save(1, text("ignored"));
    save(11, text("ignored"));
    PlanRecord expected = before;
    expected.LastCompanyQuestion = 11;
    EXPECT_EQ(plan, expected) << "questions 1 and 11 store only the resume point";
}

TEST(CompanySection, IndexCaptions) {
    EXPECT_EQ(CompanyIndexCaption(4, false), "Income tax form");
    EXPECT_EQ(CompanyIndexCaption(4, true), "Company Type");
    EXPECT_EQ(CompanyIndexCaption(5, true), "   Estimated tax rate");
    EXPECT_EQ(CompanyIndexCaption(9, false), "   Credit sales uncollectible");
}

}  // namespace
}  // namespace cindral
