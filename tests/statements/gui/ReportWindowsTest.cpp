// The report windows in the running program: opened from the Reports menu, switched between
// the year views, closed with Esc, and built for the plan document.
// The grid before the plan record: its cell kinds share a name with the record's Integer.
#include "platform/grid/SpreadsheetGrid.h"

#include "shell/ShellFixture.h"

#include "platform/forms/AppState.h"
#include "platform/forms/WindowContext.h"
#include "shell/ReportCommands.h"
#include "statements/ReportBuilders.h"
#include "statements/ReportTableExport.h"
#include "statements/ReportWindow.h"
#include "statements/logic/Report.h"
#include "support/EngineFixtures.h"
#include "support/StatementFixtures.h"
#include "support/WindowTesting.h"

#include <QAbstractItemView>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolBar>

namespace cindral::testing {
namespace {

// Scans columns 1 through ColumnCount inclusive, so column numbers are 1-based, and keeps the
// unhidden ones in ascending order. The result can then be compared whole against Columns(). A
// grid with no columns gives an empty list.
std::vector<int> VisibleColumns(const SpreadsheetGrid& grid) {
    std::vector<int> columns;
    for (int col = 1; col <= grid.ColumnCount(); ++col) {
        if (!grid.IsColumnHidden(col)) columns.push_back(col);
    }
    return columns;
}

// The caption column, the month columns from to, and the year columns.
std::vector<int> Columns(int from, int to, std::initializer_list<int> years) {
    // Column 1, the captions, always comes first. Columns(14, 25, {39}) gives 1, 14 to 25, then
    // 39: fourteen entries.
    std::vector<int> out{1};
    // The from > 1 guard lets Columns(0, 0, ...) mean "no month columns". The summary view is then
    // just {1, 38, 39, 40}.
    for (int col = from; col <= to && from > 1; ++col) out.push_back(col);
    out.insert(out.end(), years);
    return out;
}

// Every test starts the shell on the US statement plan with an empty country code. UsePlan may be
// called again inside a test to swap the plan and country before the next report is built.
class ReportWindows : public ShellFixture {
protected:
    void SetUp() override {
        Start();
        UsePlan(MakeStatementPlanUs(), "");
    }
    // Copies the plan record and accounts out of the fixture plan into the application state, so
    // the unique_ptr can be dropped when the call returns. The engine's country code decides the
    // regional wording, such as "Labour".
    void UsePlan(std::unique_ptr<PlanState> plan, const std::string& country) {
        shell->State().Plan().Plan = plan->Plan;
        shell->State().Plan().Accounts = plan->Accounts;
        shell->State().Engine.SetCountryCode(country);
    }
    PlanRecord& Plan() { return shell->State().Plan().Plan; }
    WindowContext Context() { return WindowContext{shell->State(), Main(), shell->Svc()}; }

    // Triggers the menu action found by its object name, then lets queued events run. The report
    // window is built and activated only after Settle().
    void Choose(const char* item) {
        Main().Menus().Item(QLatin1String(item))->trigger();
        Settle();
    }
    // Null when no window is active, or when the active window is not a ReportWindow. That is why
    // each Open is followed by an ASSERT_NE.
    ReportWindow* Active() { return qobject_cast<ReportWindow*>(Main().Windows().ActiveWindow()); }
    ReportWindow* Open(const char* item) {
        Choose(item);
        return Active();
    }
};

// The five monthly statements are opened one after another, and each replaces the last. Income and
// expense projections share the "RSales" window but differ in title and help topic.
TEST_F(ReportWindows, EachReportOpensFromTheReportsMenu) {
    struct Case {
        const char* Item;
        const char* Window;
        const char* Title;
        int Rows;
        int Help;
    };
    const Case cases[] = {
        {"Report_Sales", "RSales", "      Income Projection (Year 1)", 23, 72},
        {"Report_Expenses", "RSales", "      Expense Projection (Year 1)", 23, 73},
        {"Report_Income", "RIncome", "      Profit & Loss Statement (Year 1)", 40, 75},
        {"Report_Balance", "RBal", "      Balance Sheet (Year 1)", 26, 76},
        {"Report_Cash", "RCash", "      Cash Plan (Year 1)", 26, 77},
    };
    for (const Case& c : cases) {
        ReportWindow* window = Open(c.Item);
        ASSERT_NE(window, nullptr) << c.Item;
        EXPECT_EQ(window->Name(), c.Window);
        EXPECT_EQ(window->FormTag(), "REPORT");
        EXPECT_EQ(window->ShownTitle(), c.Title);
        EXPECT_EQ(window->HelpContextId(), c.Help);
        EXPECT_EQ(window->Grid()->RowCount(), c.Rows);
        // Text takes column then row. Column 2 of row 1 is the first month's heading, with the
        // trailing space the grid's text keeps.
        EXPECT_EQ(window->Grid()->Text(2, 1), "Nov ");
        EXPECT_EQ(window->Subtitle(), "For year ending October 2027");
        // The Year 1 view shows the captions, months 2 to 13 and the Year 1 total column 38.
        EXPECT_EQ(VisibleColumns(*window->Grid()), Columns(2, 13, {38}));
        EXPECT_EQ(shell->State().Window.CurrentReportForm, c.Window);
        // Only the one report window is loaded beside the section page.
        EXPECT_EQ(LoadedNames().count(c.Window), 1);
        // While a report is shown, the section tabs are hidden, the report buttons and the View
        // menu appear, and "Menu_View2" is hidden.
        EXPECT_FALSE(Main().TabStrip()->isVisible()) << c.Item;
        EXPECT_TRUE(Main().ReportButton(0)->isVisible());
        EXPECT_TRUE(Main().Menus().Menu("Menu_View")->menuAction()->isVisible());
        EXPECT_FALSE(Main().Menus().Menu("Menu_View2")->menuAction()->isVisible());
        EXPECT_EQ(Main().Menus().Item("File_Print")->text(), "&Print Report...");
    }
    // The statement the grid shows is the one built from the plan.
    EXPECT_EQ(Active()->Grid()->Text(1, 2), "Cash receipts");
    // Column 38 of row 2 is the Year 1 total of cash receipts, set with a comma for thousands and
    // a trailing space.
    EXPECT_EQ(Active()->Grid()->Text(38, 2), "375,225 ");
}

// Each locale is made the default only for one pass of the loop. The checks show that month names,
// number grouping and the subtitle do not follow the desktop. Column 12 is September because
// column 2 is November: 2 Nov, 3 Dec, and so on up to 12 Sep.
TEST_F(ReportWindows, AStatementReadsTheSameOnEveryDesktop) {
    // The plan starts in November 2026: its Year 1 runs to October 2027, with September in
    // column 12.
    const QLocale desktops[] = {QLocale(QLocale::German, QLocale::Germany),
                                QLocale(QLocale::English, QLocale::UnitedKingdom),
                                QLocale(QLocale::French, QLocale::France)};
    for (const QLocale& desktop : desktops) {
        const ScopedDefaultLocale settings(desktop);
        ReportWindow* window = Open("Report_Cash");
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->Grid()->Text(2, 1), "Nov ") << desktop.name().toStdString();
        EXPECT_EQ(window->Grid()->Text(12, 1), "Sep ") << desktop.name().toStdString();
        EXPECT_EQ(window->Grid()->Text(38, 2), "375,225 ") << desktop.name().toStdString();
        EXPECT_EQ(window->Subtitle(), "For year ending October 2027") << desktop.name().toStdString();
    }
}

// Report buttons are numbered from 0, so button 1 is Year 2. It shows months 14 to 25 and total
// column 39, and it freezes the 13 columns before them.
TEST_F(ReportWindows, YearButtonsSwitchTheVisibleColumns) {
    ReportWindow* window = Open("Report_Cash");
    ASSERT_NE(window, nullptr);
    SpreadsheetGrid& grid = *window->Grid();

    Main().ReportButton(1)->click();  // "Year 2"
    EXPECT_EQ(VisibleColumns(grid), Columns(14, 25, {39}));
    EXPECT_EQ(grid.FrozenColumns(), 13);
    EXPECT_EQ(window->ShownTitle(), "      Cash Plan (Year 2)");
    EXPECT_EQ(window->Subtitle(), "For year ending October 2028");
    EXPECT_EQ(Main().YearView(), 2);
    EXPECT_EQ(window->BestFitOrientation(), 2);

    // Menu items are also numbered from 0, so "View_Year2" selects Year 3: months 26 to 37 and
    // column 40.
    Main().Menus().Item("View_Year2")->trigger();  // "Year &3"
    EXPECT_EQ(VisibleColumns(grid), Columns(26, 37, {40}));
    EXPECT_EQ(window->ShownTitle(), "      Cash Plan (Year 3)");

    // The fourth toolbar action is the summary. It shows only the three year totals, with the
    // frozen count raised to 37, and it reports a different best-fit orientation from the year
    // views.
    Main().YearToolbar()->actions().at(3)->trigger();  // "YEARSUM"
    EXPECT_EQ(VisibleColumns(grid), Columns(0, 0, {38, 39, 40}));
    EXPECT_EQ(grid.FrozenColumns(), 37);
    EXPECT_EQ(window->ShownTitle(), "      Cash Plan (Summary)");
    EXPECT_EQ(window->Subtitle(), "For years ending October - 2027, 2028, 2029");
    EXPECT_EQ(window->BestFitOrientation(), 1);

    // The View menu shows the pressed view and offers all four while a report is active.
    QMenu* view = Main().Menus().Menu("Menu_View");
    // Emitting aboutToShow makes the menu refresh its items' enabled and checked state the way it
    // would before popping up, without opening it.
    Q_EMIT view->aboutToShow();
    for (int i = 0; i < 4; ++i) {
        QAction* item = Main().Menus().Item(QStringLiteral("View_Year%1").arg(i));
        EXPECT_TRUE(item->isEnabled()) << i;
        EXPECT_EQ(item->isChecked(), i == 3) << i;
    }

    // The next report opens in the view pressed.
    ReportWindow* balance = Open("Report_Balance");
    ASSERT_NE(balance, nullptr);
    EXPECT_EQ(VisibleColumns(*balance->Grid()), Columns(0, 0, {38, 39, 40}));
    EXPECT_EQ(balance->ShownTitle(), "      Balance Sheet (Summary)");
}

// The Escape key is sent to the grid's inner item view, which is given focus first so the key
// reaches the grid's handling.
TEST_F(ReportWindows, EscClosesTheWindowAndBringsTheTabsBack) {
    ReportWindow* window = Open("Report_Income");
    ASSERT_NE(window, nullptr);
    auto* view = window->Grid()->findChild<QAbstractItemView*>();
    ASSERT_NE(view, nullptr);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Escape);
    Settle();
    EXPECT_FALSE(Main().Windows().IsLoaded("RIncome"));
    // isVisibleTo(&Main()) judges visibility relative to the main window, which may itself not be
    // shown during the test.
    EXPECT_TRUE(Main().TabStrip()->isVisibleTo(&Main()));
    EXPECT_FALSE(Main().ReportButton(0)->isVisibleTo(&Main()));
    EXPECT_FALSE(Main().YearToolbarVisible());
    EXPECT_FALSE(Main().Menus().Menu("Menu_View")->menuAction()->isVisible());
    EXPECT_TRUE(Main().Menus().Menu("Menu_View2")->menuAction()->isVisible());
    // The name stays, but a closed window is not saved with the plan.
    EXPECT_EQ(shell->State().Window.CurrentReportForm, "RIncome");
}

// Opening a second report unloads the first. Choosing the shown report again builds a new window
// rather than reusing it.
TEST_F(ReportWindows, AnotherReportReplacesTheOneShownWithTheTabsHidden) {
    ASSERT_NE(Open("Report_Balance"), nullptr);
    // A QPointer turns null if the window is deleted, so the later check accepts either a deleted
    // window or a hidden one.
    QPointer<ReportWindow> first = Open("Report_Cash");
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(Main().Windows().IsLoaded("RBal"));
    // The report shown is closed and built anew when it is chosen again.
    ReportWindow* second = Open("Report_Cash");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first.data());
    const ReportWindow* const firstNow = first.data();
    EXPECT_TRUE(firstNow == nullptr || firstNow->isHidden());
    EXPECT_FALSE(Main().TabStrip()->isVisibleTo(&Main()));
    // The report button "Close" closes it.
    Main().ReportButton(5)->click();
    Settle();
    EXPECT_FALSE(Main().Windows().IsLoaded("RCash"));
    EXPECT_TRUE(Main().TabStrip()->isVisibleTo(&Main()));
}

// Business types 1 and 3 hide tax rows 36 and 37. Any non-empty country code in the cases ("UK" or
// "CA") spells the row "Labour".
TEST_F(ReportWindows, ProfitAndLossRowsFollowTheBusinessTypeAndCountry) {
    struct Case {
        const char* Country;
        Integer BusinessType;
        bool Taxed;
        const char* Labor;
    };
    const Case cases[] = {
        {"", 0, true, "   Labor"},     {"", 1, false, "   Labor"},   {"UK", 2, true, "   Labour"},
        {"UK", 3, false, "   Labour"}, {"CA", 0, true, "   Labour"},
    };
    for (const Case& c : cases) {
        // A fresh plan is copied in on each pass, so one case's business type cannot leak into the
        // next.
        UsePlan(MakeStatementPlanUs(), c.Country);
        Plan().BusinessType = c.BusinessType;
        ReportWindow* window = Open("Report_Income");
        ASSERT_NE(window, nullptr);
        const SpreadsheetGrid& grid = *window->Grid();
        EXPECT_EQ(grid.IsRowHidden(36), !c.Taxed) << c.Country << c.BusinessType;
        EXPECT_EQ(grid.IsRowHidden(37), !c.Taxed) << c.Country << c.BusinessType;
        EXPECT_EQ(grid.Text(1, 5), c.Labor) << c.Country;
        // Wages of 12,000 with a payroll tax of 10 %.
        EXPECT_EQ(grid.Text(1, 11), "   Wages");
        // 12,000 of wages plus 10 % payroll tax of 1,200 gives 13,200 in column 2 of row 11.
        EXPECT_EQ(grid.Text(2, 11), "13,200 ");
    }
    // Without employees the wages carry no payroll tax.
    Plan().HasEmployees = 0;
    // This uses the last case's plan, "CA" with business type 0. Turning off employees drops the
    // payroll tax and leaves the bare 12,000.
    EXPECT_EQ(Open("Report_Income")->Grid()->Text(2, 11), "12,000 ");
}

// The default grid type is 8.25 points.
TEST_F(ReportWindows, LargeNumbersAreSetInSmallerType) {
    ReportWindow* window = Open("Report_Cash");
    ASSERT_NE(window, nullptr);
    EXPECT_DOUBLE_EQ(window->Grid()->GridFont().pointSizeF(), 8.25);
    // A year's sales above 99,999,999: every monthly statement in 7 points.
    for (int m = 1; m <= 12; ++m) Plan().SalesCategories[3].Amount[m] = 9'000'000;
    for (const char* item : {"Report_Cash", "Report_Balance", "Report_Income", "Report_Sales", "Report_Expenses"}) {
        window = Open(item);
        ASSERT_NE(window, nullptr) << item;
        EXPECT_DOUBLE_EQ(window->Grid()->GridFont().pointSizeF(), 7.0) << item;
    }
}

// The colour depth is read when a window is built. So the second check opens another report after
// the change, rather than re-reading the first window.
TEST_F(ReportWindows, TheTitlePanelTakesFixedColoursOnA256ColourDisplay) {
    const auto titleColor = [this] { return Active()->TitlePanel()->palette().color(QPalette::Window); };
    ASSERT_NE(Open("Report_Cash"), nullptr);
    EXPECT_EQ(titleColor(), QColor(0, 88, 78));
    shell->State().Env.DisplayColors = 256;
    ASSERT_NE(Open("Report_Balance"), nullptr);
    EXPECT_EQ(titleColor(), QColor(0, 128, 128));
}

// A payment of 10 cannot repay the loan. The sales projection does not validate loans and warns of
// nothing. The cash plan warns once, naming the loan, and is still built.
TEST_F(ReportWindows, ReportCommandsWarnOfInvalidLoansAndBuildTheReportAllTheSame) {
    Plan().AdditionalFinancing[1].Payment = Currency::FromWhole(10);  // far too little
    fakes.Messages.Clear();
    ASSERT_NE(Open("Report_Sales"), nullptr);  // the projections do not validate
    EXPECT_EQ(fakes.Messages.Count(), 0);
    ReportWindow* window = Open("Report_Cash");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Name(), "RCash");
    ASSERT_EQ(fakes.Messages.Count(), 1);
    EXPECT_EQ(fakes.Messages.Last().Icon, MessageIcon::Warning);
    EXPECT_TRUE(fakes.Messages.Last().Text.contains("Bank term loan"));
}

// A unit price of 900,000,000,000 overflows the money type while the statement is computed.
// Exactly one message results and no window is loaded.
TEST_F(ReportWindows, APlanTooLargeForTheMoneyTypeGetsAMessageAndNoWindow) {
    Plan().SalesCategories[1].UnitPrice = Currency::FromWhole(900'000'000'000);
    fakes.Messages.Clear();
    Choose("Report_Income");
    EXPECT_FALSE(Main().Windows().IsLoaded("RIncome"));
    ASSERT_EQ(fakes.Messages.Count(), 1);
    EXPECT_EQ(fakes.Messages.Last().Title, "Cindral");
}

// Row 7 holds sales category 6, which starts with no description and so is hidden.
TEST_F(ReportWindows, ARebuiltWindowKeepsNothingOfTheEarlierStatement) {
    ReportWindow* window = Open("Report_Sales");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Grid()->IsRowHidden(7));  // category 6 is empty
    // Built again without closing the window first (as the sheets' report button does): the
    // rows the earlier build hid come back when they have something to show.
    Plan().SalesCategories[6].Description = "Garden tools";
    // Rebuilding into the same window must unhide rows the earlier build hid, once they have
    // content.
    ShowStatement(ReportWindowId::RSales, Context());
    EXPECT_EQ(Active(), window);
    EXPECT_FALSE(window->Grid()->IsRowHidden(7));
    EXPECT_EQ(window->Grid()->Text(1, 7), "Garden tools");
    // The expense side over the income side: its captions, rows and help topic.
    shell->State().Window.ReportVariant = 1;
    ShowStatement(ReportWindowId::RSales, Context());
    EXPECT_EQ(window->Grid()->Text(1, 1), "Expense Category");
    EXPECT_TRUE(window->Grid()->IsRowHidden(7));
    EXPECT_EQ(window->HelpContextId(), 73);
}

TEST_F(ReportWindows, TheStatementsWithoutMonthsOpenFromTheReportsMenu) {
    struct Case {
        const char* Item;
        const char* Window;
        const char* Title;
        int Rows;
        int Help;
        // Columns 2 and 3 hold the checked cell; Col and Row follow Text's column-then-row order.
        const char* Cell;  // what column 2 or 3 of a row shows
        int Col;
        int Row;
    };
    const Case cases[] = {
        {"Report_Begin", "BegBal", "      Beginning Balance Sheet", 36, 74, "32,600 ", 3, 4},
        {"Report_Ratios", "RRatio", "      Ratio Analysis (Year 1)", 28, 188, "Nov ", 2, 1},
        {"Report_Inputs", "RData", "      User Input Summary", 150, 79, "November ", 2, 2},
    };
    // The input summary is offered as soon as its builder is there.
    Q_EMIT Main().Menus().Menu("Menu_Reports")->aboutToShow();
    QAction* inputs = Main().Menus().Item("Report_Inputs");
    EXPECT_TRUE(inputs->isVisible());
    EXPECT_EQ(inputs->text(), "&User Input Summary");
    for (const Case& c : cases) {
        ReportWindow* window = Open(c.Item);
        ASSERT_NE(window, nullptr) << c.Item;
        EXPECT_EQ(window->Name(), c.Window);
        EXPECT_EQ(window->FormTag(), "REPORT");
        EXPECT_EQ(window->ShownTitle(), c.Title);
        EXPECT_EQ(window->HelpContextId(), c.Help);
        EXPECT_EQ(window->Grid()->RowCount(), c.Rows);
        EXPECT_EQ(window->Grid()->Text(c.Col, c.Row), c.Cell) << c.Item;
        EXPECT_EQ(shell->State().Window.CurrentReportForm, c.Window);
        EXPECT_EQ(Main().Menus().Item("File_Print")->text(), "&Print Report...");
    }
    // Active() is the last window opened, the input summary, which carries a row page break at 77.
    EXPECT_TRUE(Active()->Grid()->HasRowPageBreak(77));
}

// While the beginning balance sheet is open, the year buttons and report buttons 0 to 3 are
// disabled, as are the four View menu items. Only buttons 4 and 5 stay enabled.
TEST_F(ReportWindows, TheBeginningBalanceSheetHasNoYearViewsWhileItIsOpen) {
    ReportWindow* window = Open("Report_Begin");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Subtitle(), "For year beginning November 2026");
    EXPECT_EQ(window->BestFitOrientation(), 1);
    EXPECT_FALSE(Main().YearButtonsEnabled());
    for (int button = 0; button < 6; ++button) {
        EXPECT_TRUE(Main().ReportButton(button)->isVisibleTo(&Main())) << button;
        EXPECT_EQ(Main().ReportButton(button)->isEnabled(), button >= 4) << button;
    }
    QMenu* view = Main().Menus().Menu("Menu_View");
    Q_EMIT view->aboutToShow();
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(Main().Menus().Item(QStringLiteral("View_Year%1").arg(i))->isEnabled());

    Main().ReportButton(5)->click();  // "Close"
    Settle();
    EXPECT_FALSE(Main().Windows().IsLoaded("BegBal"));
    // Closing the sheet gives the year buttons back.
    EXPECT_TRUE(Main().YearButtonsEnabled());
    for (int button = 0; button < 4; ++button) EXPECT_TRUE(Main().ReportButton(button)->isEnabled()) << button;
}

// The input summary hides the report buttons altogether rather than disabling them. A report
// opened in its place makes them visible again.
TEST_F(ReportWindows, TheInputSummaryShowsNoReportButtonsAndGivesTheYearButtonsBack) {
    ReportWindow* window = Open("Report_Inputs");
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(Main().YearButtonsEnabled());
    EXPECT_FALSE(Main().ReportButton(0)->isVisibleTo(&Main()));
    EXPECT_FALSE(Main().ReportButton(4)->isVisibleTo(&Main()));
    // Another report in its place gets its year buttons back.
    ReportWindow* ratios = Open("Report_Ratios");
    ASSERT_NE(ratios, nullptr);
    EXPECT_FALSE(Main().Windows().IsLoaded("RData"));
    EXPECT_TRUE(Main().YearButtonsEnabled());
    EXPECT_TRUE(Main().ReportButton(0)->isVisibleTo(&Main()));
}

TEST_F(ReportWindows, TheRatioAnalysisFollowsTheYearButtons) {
    ReportWindow* window = Open("Report_Ratios");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(VisibleColumns(*window->Grid()), Columns(2, 13, {38}));
    Main().ReportButton(1)->click();  // "Year 2"
    EXPECT_EQ(VisibleColumns(*window->Grid()), Columns(14, 25, {39}));
    EXPECT_EQ(window->ShownTitle(), "      Ratio Analysis (Year 2)");
    EXPECT_EQ(window->Subtitle(), "For year ending October 2028");
    Main().ReportButton(3)->click();  // "Summary"
    EXPECT_EQ(VisibleColumns(*window->Grid()), Columns(0, 0, {38, 39, 40}));
    // The caption is written as UTF-8 bytes and decoded with fromUtf8, so it compares equal to the
    // grid's non-ASCII text.
    EXPECT_EQ(window->Grid()->Text(1, 26), QString::fromUtf8("    Interest expense    (\xC3\xB7)"));
}

TEST_F(ReportWindows, TheNewStatementsComeBackWithAPlanSavedWithThem) {
    // Each saved window name, with saved year button 2, is rebuilt by BringItAllBack as the active
    // report after Settle().
    for (const char* name : {"BegBal", "RRatio", "RData"}) {
        Plan().SavedReportForm = name;
        Plan().SavedYearButton = 2;
        Main().BringItAllBack();
        Settle();
        ReportWindow* window = Active();
        ASSERT_NE(window, nullptr) << name;
        EXPECT_EQ(window->Name(), name);
    }
}

TEST_F(ReportWindows, APlanTooLargeForTheRatiosGetsAMessageAndNoWindow) {
    Plan().SalesCategories[1].UnitPrice = Currency::FromWhole(900'000'000'000);
    for (const auto& [item, window] : {std::pair{"Report_Ratios", "RRatio"}, std::pair{"Report_Begin", "BegBal"}}) {
        fakes.Messages.Clear();
        Choose(item);
        EXPECT_FALSE(Main().Windows().IsLoaded(window)) << item;
        ASSERT_EQ(fakes.Messages.Count(), 1) << item;
        EXPECT_EQ(fakes.Messages.Last().Title, "Cindral");
    }
}

// Records what a plan-document build hands over.
class RecordingOutput : public PlanReportOutput {
public:
    // Records the window's name and the view of each print request. shownWhilePrinting stays true
    // once any printed window has been visible.
    void PrintReportBatch(ReportWindow& window, const ReportOutputMode& mode) override {
        printed.push_back(window.Name());
        printedViews.push_back(mode.PlanReportView);
        shownWhilePrinting = shownWhilePrinting || window.isVisible();
    }
    // Records whether the opening-balance columns were asked for, the title, and the caption at
    // column 1, row 2 of the report's table.
    void ExportReportTable(const Report& report, const QString& title, ReportTableColumns columns) override {
        openingModeWhileExporting.push_back(columns == ReportTableColumns::OpeningBalance);
        exported.push_back(title);
        exportedCaptions.push_back(QString::fromStdString(report.Table.Text(1, 2)));
    }
    QStringList printed;
    std::vector<int> printedViews;
    QStringList exported;
    QStringList exportedCaptions;
    bool shownWhilePrinting = false;
    std::vector<bool> openingModeWhileExporting;
};

TEST_F(ReportWindows, APlanDocumentBuildUsesAWindowOfItsOwn) {
    ReportWindow* open = Open("Report_Cash");
    ASSERT_NE(open, nullptr);
    // The row's hidden state is kept so the end of the test can show that building for output did
    // not touch the user's window.
    const int hiddenBefore = open->Grid()->IsRowHidden(18) ? 1 : 0;

    RecordingOutput output;
    ShowStatement(ReportWindowId::RCash, Context(), ReportOutputMode::PlanExport(), &output);
    ShowStatement(ReportWindowId::RIncome, Context(), ReportOutputMode::PlanExport(), &output);
    // The first PlanPrint argument is the year view, as printedViews shows. The expense variant is
    // still printed under the window name "RSales".
    ReportOutputMode expenses = ReportOutputMode::PlanPrint(2, 7, false);
    expenses.ReportVariant = 1;
    ShowStatement(ReportWindowId::RSales, Context(), expenses, &output);
    ShowStatement(ReportWindowId::RBal, Context(), ReportOutputMode::PlanPrint(3, 0, true), &output);
    Settle();

    EXPECT_EQ(output.exported, (QStringList{"Cash Plan", "Profit & Loss Statement"}));
    // Row 2 of the profit and loss table reads "Income ", with its trailing space.
    EXPECT_EQ(output.exportedCaptions, (QStringList{"Cash receipts", "Income "}));
    EXPECT_EQ(output.printed, (QStringList{"RSales", "RBal"}));
    EXPECT_EQ(output.printedViews, (std::vector<int>{2, 3}));
    EXPECT_FALSE(output.shownWhilePrinting);
    // The user's window is still the one shown, untouched, and still the current report.
    EXPECT_EQ(Active(), open);
    EXPECT_EQ(open->Grid()->IsRowHidden(18) ? 1 : 0, hiddenBefore);
    // filter("R") matches names containing "R", so exactly one report window, the user's "RCash",
    // is loaded. The output builds registered none.
    EXPECT_EQ(LoadedNames().filter("R").size(), 1);
    EXPECT_EQ(shell->State().Window.CurrentReportForm, "RCash");
    // AutoShowChildren is expected to be true again after the output builds.
    EXPECT_TRUE(Main().Windows().AutoShowChildren());
}

// What a plan-document print shows of each page: the report in the page's year view.
class ShownOutput : public PlanReportOutput {
public:
    // The year view is applied with its second argument false, and a copy of the shown report is
    // kept for each page.
    void PrintReportBatch(ReportWindow& window, const ReportOutputMode& mode) override {
        window.ApplyYearView(mode.PlanReportView, false);
        shown.push_back(window.Shown());
    }
    void ExportReportTable(const Report&, const QString&, ReportTableColumns) override {}
    std::vector<Report> shown;
};

// A report window kept for the pages of a publish shows in each year view what a window built
// for that page alone shows, in whatever order the views come; it is never shown or loaded.
TEST_F(ReportWindows, AKeptPlanReportWindowPrintsEachYearAsAFreshOne) {
    // A window/variant pair is compared across a run of year views.
    const struct {
        ReportWindowId window;
        int variant;
    } cases[] = {{ReportWindowId::RSales, 0}, {ReportWindowId::RSales, 1}, {ReportWindowId::RIncome, 0},
                 {ReportWindowId::RCash, 0},  {ReportWindowId::RBal, 0},   {ReportWindowId::RRatio, 0}};
    for (const auto& c : cases) {
        // The side is the request's, whatever the window state's is.
        shell->State().Window.ReportVariant = 1 - c.variant;
        ShownOutput fresh;
        ShownOutput kept;
        // One window kept across every view and used through the same output as a fresh build. The
        // views come out of order, include view 4 and repeat view 1.
        const std::unique_ptr<ReportWindow> window = MakePlanReportWindow(ReportChoice{c.window, c.variant}, Context());
        for (const int view : {1, 3, 2, 4, 1}) {
            ReportOutputMode mode = ReportOutputMode::PlanPrint(view, 0, false);
            mode.ReportVariant = c.variant;
            ShowStatement(c.window, Context(), mode, &fresh);
            kept.PrintReportBatch(*window, mode);
        }
        // The two are compared with == inside EXPECT_TRUE, so a failure prints the window and side
        // rather than the reports.
        EXPECT_TRUE(kept.shown == fresh.shown) << window->Name().toStdString() << " " << c.variant;
        if (c.window == ReportWindowId::RSales) {
            ASSERT_FALSE(kept.shown.empty());
            EXPECT_EQ(kept.shown.front().DocumentTitle, c.variant == 1 ? "Expense Projection" : "Income Projection");
        }
        EXPECT_FALSE(window->isVisible());
    }
    // The kept windows belonged only to their unique_ptr and were never loaded.
    EXPECT_TRUE(LoadedNames().filter("R").isEmpty());
    // Windows without year views, the beginning balance sheet and the input summary, cannot be
    // made as kept windows and throw std::invalid_argument.
    EXPECT_THROW(MakePlanReportWindow(ReportChoice{ReportWindowId::BegBal}, Context()), std::invalid_argument);
    EXPECT_THROW(MakePlanReportWindow(ReportChoice{ReportWindowId::RData}, Context()), std::invalid_argument);
}

// Even a PlanPrint request for the beginning balance sheet reaches ExportReportTable, in
// opening-balance mode. The ratio export uses the ordinary columns, and only the ratio print
// request is printed.
TEST_F(ReportWindows, TheBeginningBalanceSheetAlwaysExportsInItsOpeningMode) {
    RecordingOutput output;
    ShowStatement(ReportWindowId::BegBal, Context(), ReportOutputMode::PlanPrint(1, 3, false), &output);
    ShowStatement(ReportWindowId::RRatio, Context(), ReportOutputMode::PlanExport(), &output);
    ShowStatement(ReportWindowId::RRatio, Context(), ReportOutputMode::PlanPrint(2, 0, false), &output);
    Settle();
    EXPECT_EQ(output.exported, (QStringList{"Beginning Balance Sheet", "Ratio Analysis"}));
    EXPECT_EQ(output.openingModeWhileExporting, (std::vector<bool>{true, false}));
    EXPECT_EQ(output.printed, (QStringList{"RRatio"}));
    EXPECT_TRUE(LoadedNames().filter("R").isEmpty());
}

TEST_F(ReportWindows, TheReportTableIsMadeInMemory) {
    long askedWidth = 0;
    // The callback returns 1000 - width / 2. For the beginning balance sheet's width of 6990 that
    // is 1000 - 3495 = -2495, the \trleft value checked below.
    ReportTableExport exporter(shell->State(), [&askedWidth](long width) {
        askedWidth = width;
        return 1000 - width / 2;
    });
    ShowStatement(ReportWindowId::BegBal, Context(), ReportOutputMode::PlanExport(), &exporter);
    const QByteArray bytes = QByteArray::fromStdString(exporter.Table());
    // Nothing is written beside the plan.
    EXPECT_FALSE(QFile::exists(fakes.Temp.FilePath(QStringLiteral("RPTable.RTF"))));
    EXPECT_EQ(askedWidth, 6990);
    EXPECT_TRUE(bytes.contains("\\trleft-2495 "));
    EXPECT_TRUE(bytes.contains("\\qc\\b Beginning Balance Sheet\\b0\\par\\i For year beginning November 2026"));
    EXPECT_TRUE(bytes.endsWith("}\r\n"));

    // The profit and loss table replaces it, dated for the three years.
    ShowStatement(ReportWindowId::RIncome, Context(), ReportOutputMode::PlanExport(), &exporter);
    const QByteArray next = QByteArray::fromStdString(exporter.Table());
    // The profit and loss table asks for 2500 + 3 * 1080 = 5740, which the callback turns into
    // 1000 - 2870 = -1870.
    EXPECT_EQ(askedWidth, 2500 + 3 * 1080);
    EXPECT_TRUE(next.contains("For years ending October - 2027, 2028, 2029"));
    EXPECT_FALSE(next.contains("Beginning Balance Sheet"));
    // No printing half here: a print request is refused, not lost.
    EXPECT_THROW(ShowStatement(ReportWindowId::RRatio, Context(), ReportOutputMode::PlanPrint(1, 0, false), &exporter),
                 std::logic_error);
}

TEST_F(ReportWindows, OpeningAPlanRebuildsTheReportWindowSavedWithIt) {
    Plan().SavedReportForm = "RBal";
    // Saved year button 3 restores the Year 3 columns, 26 to 37 and 40. Here the value counts from
    // 1, unlike the 0-based report button index.
    Plan().SavedYearButton = 3;
    Main().BringItAllBack();
    Settle();
    ReportWindow* window = Active();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Name(), "RBal");
    EXPECT_EQ(VisibleColumns(*window->Grid()), Columns(26, 37, {40}));
}

}  // namespace
}  // namespace cindral::testing
