// The operations the main window's menus and toolbars call on the real windows.
// The grid's header first: its cell types must not meet the plan record's names before it.
#include "platform/grid/SpreadsheetGrid.h"

#include "CommandsFixture.h"

#include "charts/logic/ChartTable.h"
#include "pages/PageShell.h"
#include "platform/forms/ReportFrame.h"
#include "platform/forms/ReportFrameWindow.h"
#include "platform/forms/WindowNames.h"
#include "platform/forms/WindowOperations.h"
#include "platform/forms/WindowRegistry.h"
#include "sheets/SheetPage.h"
#include "statements/logic/ReportWindows.h"

#include <QStyle>
#include <QToolButton>

namespace cindral::testing {
namespace {

// The report and chart windows register under the names of their tables; the commands ask for
// them by the constants of WindowNames.h. The two must name every window alike.
TEST(WindowNames, TheReportAndChartTablesNameTheirWindowsAsTheCommandsAskForThem) {
    const std::pair<ReportWindowId, QString> reports[] = {
        {ReportWindowId::BegBal, WindowNames::BeginningBalance}, {ReportWindowId::RIncome, WindowNames::ProfitLoss},
        {ReportWindowId::RSales, WindowNames::Projection},       {ReportWindowId::RCash, WindowNames::CashPlan},
        {ReportWindowId::RBal, WindowNames::BalanceSheet},       {ReportWindowId::RRatio, WindowNames::Ratios},
        {ReportWindowId::RData, WindowNames::InputSummary}};
    for (const auto& [id, name] : reports) {
        EXPECT_EQ(QString::fromUtf8(ReportWindowInfoOf(id).Name), name);
        EXPECT_EQ(ReportWindowNamed(name.toStdString()), id) << name.toStdString();
    }
    const std::pair<ChartWindowId, QString> charts[] = {{ChartWindowId::ChtLine1, WindowNames::LineChart},
                                                        {ChartWindowId::ChtBrk1, WindowNames::BreakEvenChart},
                                                        {ChartWindowId::ChtPL, WindowNames::ProfitLossChart},
                                                        {ChartWindowId::ChtBar1, WindowNames::BarChart},
                                                        {ChartWindowId::ChtPie1, WindowNames::PieChart}};
    for (const auto& [id, name] : charts) {
        EXPECT_EQ(QString::fromUtf8(ChartWindowDesignOf(id).Name), name);
        ChartWindowId found{};
        EXPECT_TRUE(ChartWindowOfName(name.toStdString(), found) && found == id) << name.toStdString();
    }
}

class WindowOperations : public CommandsFixture {
protected:
    void SetUp() override { Start(); }
    // Opens the menu as the user does (its items are set as it drops down) and clicks an item.
    void Choose(const char* menu, const char* item) {
        Q_EMIT Main().Menus().Menu(QLatin1String(menu))->aboutToShow();
        QAction* action = Main().Menus().Item(QLatin1String(item));
        ASSERT_TRUE(action->isEnabled()) << item;
        action->trigger();
        Settle();
    }
    ChildWindow* Active() { return Main().Windows().ActiveWindow(); }
};

TEST_F(WindowOperations, ViewTextOnlyTogglesEveryPageWithTheButton) {
    for (const auto& [tab, name] : {std::pair{2, "General"}, {3, "Sales"}, {4, "Expense"}, {5, "Launch"}}) {
        Main().SelectSectionTab(tab);
        Settle();
        auto* page = dynamic_cast<PageShell*>(Active());
        ASSERT_NE(page, nullptr) << name;
        ASSERT_EQ(page->Name(), name);
        // What the text-only view hides: a sheet's grid, a question page's answer pane.
        auto* sheet = qobject_cast<SheetPage*>(page);
        QWidget* answers = sheet != nullptr ? static_cast<QWidget*>(sheet->Grid()) : page->AnswerPane();
        // The title bar's toggle shows the picture of the view.
        const auto* toggle = page->findChild<QToolButton*>(QStringLiteral("QMAX"));
        const auto toggleShows = [page, toggle](QStyle::StandardPixmap picture) {
            return toggle->icon().pixmap(16).toImage() == page->style()->standardIcon(picture).pixmap(16).toImage();
        };
        EXPECT_FALSE(toggle->isHidden()) << name;
        Choose("Menu_View2", "View2_QOnly");
        EXPECT_TRUE(page->TextOnlyMode()) << name;
        EXPECT_TRUE(answers->isHidden()) << name;
        EXPECT_TRUE(Main().Menus().Item("View2_QOnly")->isChecked()) << name;
        EXPECT_TRUE(toggleShows(QStyle::SP_TitleBarNormalButton)) << name;
        Choose("Menu_View2", "View2_QA");
        EXPECT_FALSE(page->TextOnlyMode()) << name;
        EXPECT_FALSE(answers->isHidden()) << name;
        EXPECT_TRUE(toggleShows(QStyle::SP_TitleBarMaxButton)) << name;
    }
}

// Every window the program shows, opened as the program opens it, offers exactly the operations
// the menus and toolbars call on it.
TEST_F(WindowOperations, EachRealWindowOffersWhatItsMenusCall) {
    struct Offers {
        bool yearViews = false;  // the year buttons, View > Year n, the report button row
        bool textOnly = false;   // View > Text only
        bool sheet = false;      // Edit > Cut ... Functions on the grid
        bool plan = false;       // Edit > Insert, Find, Spell Check; the outline menu; View3
        bool operator==(const Offers&) const = default;
    };
    struct Case {
        const char* window;
        int tab;  // the section tab that shows it; 0: a report, chart or resources window
        Offers offers;
    };
    const Offers report{.yearViews = true};
    const Case cases[] = {
        {"Intro", 1, {}},
        {"General", 2, {.textOnly = true}},
        {"Sales", 3, {.textOnly = true, .sheet = true}},
        {"Expense", 4, {.textOnly = true, .sheet = true}},
        {"Launch", 5, {.textOnly = true}},
        {"BPIntro", 6, {}},
        {"BPLAN", 6, {.plan = true}},
        {"BegBal", 0, report},
        {"RSales", 0, report},
        {"RIncome", 0, report},
        {"RCash", 0, report},
        {"RBal", 0, report},
        {"RRatio", 0, report},
        {"RData", 0, report},
        {"ChtLine1", 0, report},
        {"ChtPL", 0, report},
        {"ChtBar1", 0, report},
        {"ChtBrk1", 0, report},
        {"ChtPie1", 0, report},
        {"ResDoc", 0, {}},
    };
    for (const Case& c : cases) {
        const QString name = QLatin1String(c.window);
        if (c.tab == 6) {
            // The plan tab opens the introduction until the user has gone past it.
            Plan().Plan.PlanOptions[50] = name == "BPIntro" ? Currency::FromWhole(-1) : Currency();
        }
        if (c.tab != 0) {
            Main().SelectSectionTab(c.tab);
        } else if (name == "ResDoc") {
            Commands().ResourcesItem(0);
        } else {
            Main().ShowReportWindow(name);
        }
        Settle();
        ChildWindow* window = Active();
        ASSERT_NE(window, nullptr) << c.window;
        ASSERT_EQ(window->Name(), name);
        const Offers offered{.yearViews = dynamic_cast<YearViews*>(window) != nullptr,
                             .textOnly = dynamic_cast<TextOnlyView*>(window) != nullptr,
                             .sheet = dynamic_cast<SheetEditing*>(window) != nullptr,
                             .plan = dynamic_cast<PlanEditing*>(window) != nullptr};
        EXPECT_TRUE(offered == c.offers) << c.window;
        // Report and chart windows give the print options dialog its heading.
        if (c.offers.yearViews) {
            EXPECT_NE(dynamic_cast<ReportFrameWindow*>(window), nullptr) << c.window;
            EXPECT_FALSE(PrintHeading(TitlePanelCaption(window)).isEmpty()) << c.window;
        }
        if (c.tab == 0) Main().Windows().Unload(window);
        Settle();
    }
}

}  // namespace
}  // namespace cindral::testing
