// The chart windows in the running program: opened from the Graphs menu and the sheets,
// switched between the year views, closed with Esc, kept working through any hand-over of the
// report frame, reopened with a plan, and exported as pictures for the plan document.
#include "ChartFixture.h"

#include "charts/ChartBuilders.h"
#include "charts/ChartDrawing.h"
#include "charts/ChartWindow.h"
#include "model/FileNames.h"
#include "platform/forms/AppState.h"
#include "platform/forms/WindowContext.h"
#include "support/StatementFixtures.h"

#include <QAction>
#include <QChartView>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QGraphicsTextItem>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QtMath>

#include <cmath>

namespace cindral::testing {
namespace {

class ChartWindows : public ChartFixture {
protected:
    void Choose(const char* item) {
        Main().Menus().Item(QLatin1String(item))->trigger();
        Settle();
    }
    ChartWindow* Active() { return qobject_cast<ChartWindow*>(Main().Windows().ActiveWindow()); }
    ChartWindow* Open(const char* item) {
        Choose(item);
        return Active();
    }
    int LoadedOfTag(const QString& tag) {
        int count = 0;
        for (ChildWindow* w : Main().Windows().LoadedWindows()) count += w->FormTag() == tag ? 1 : 0;
        return count;
    }
    // The report frame of the main window is up: buttons, year toolbar and View menu, no tabs.
    void ExpectFrame(const std::string& step) {
        EXPECT_TRUE(Main().ReportButton(0)->isVisibleTo(&Main())) << step;
        EXPECT_TRUE(Main().ReportButton(5)->isVisibleTo(&Main())) << step;
        EXPECT_TRUE(Main().YearToolbarVisible()) << step;
        EXPECT_TRUE(Main().Menus().Menu("Menu_View")->menuAction()->isVisible()) << step;
        EXPECT_FALSE(Main().TabStrip()->isVisibleTo(&Main())) << step;
    }
};

TEST_F(ChartWindows, EachGraphsMenuItemOpensItsChart) {
    struct Case {
        const char* Item;
        const char* Window;
        const char* Caption;
        int Help;
    };
    const Case cases[] = {
        {"Chart_MSales", "ChtLine1", "       Income Projection (Year 1)", 101},
        {"Chart_OpExpense", "ChtLine1", "      Expense Projection (Year 1)", 82},
        {"Chart_ProfitLoss", "ChtPL", "      Profit & Loss (Year 1)", 83},
        {"Chart_FinPos", "ChtBar1", "      Financial Position (Year 1)", 84},
        {"Chart_CashSum", "ChtBar1", "      Cash Summary (Year 1)", 87},
        {"Chart_BreakSales", "ChtBrk1", "      Break-even Income Analysis (Year 1)", 86},
        {"Chart_BreakCash", "ChtBrk1", "      Break-even Cash Analysis (Year 1)", 121},
        {"Chart_Sales", "ChtPie1", "      Income by Category (Year 1)", 88},
        {"Chart_Expenses", "ChtPie1", "      Expenses by Category (Year 1)", 89},
    };
    for (const Case& c : cases) {
        ChartWindow* window = Open(c.Item);
        ASSERT_NE(window, nullptr) << c.Item;
        EXPECT_EQ(window->Name(), c.Window);
        EXPECT_EQ(window->FormTag(), "CHART");
        EXPECT_EQ(window->ShownTitle(), c.Caption);
        EXPECT_EQ(window->HelpContextId(), c.Help);
        EXPECT_EQ(window->ShownGraph(), 0);
        if (window->Name() != "ChtPie1") {
            EXPECT_EQ(window->Graph(0).Label(1), "Nov");
        }
        EXPECT_FALSE(qobject_cast<QChartView*>(window->GraphView(0))->chart()->series().isEmpty()) << c.Item;
        EXPECT_EQ(shell->State().Window.CurrentReportForm, c.Window);
        EXPECT_EQ(LoadedOfTag("CHART"), 1) << c.Item;
        ExpectFrame(c.Item);
        EXPECT_EQ(Main().Menus().Item("File_Print")->text(), "&Print Graph...");
    }
    // The print heading reads the stored caption.
    EXPECT_EQ(Active()->Caption(), "      Expenses by Category (Year 1)");
}

TEST_F(ChartWindows, YearButtonsAndTheViewMenuSwitchTheChartShown) {
    ChartWindow* window = Open("Chart_ProfitLoss");
    ASSERT_NE(window, nullptr);
    Main().ReportButton(1)->click();  // "Year 2"
    EXPECT_EQ(window->ShownGraph(), 1);
    EXPECT_EQ(window->ShownTitle(), "      Profit & Loss (Year 2)");
    EXPECT_TRUE(window->GraphView(1)->isVisible());
    EXPECT_FALSE(window->GraphView(0)->isVisible());
    Main().Menus().Item("View_Year3")->trigger();  // "&Summary"
    EXPECT_EQ(window->ShownGraph(), 3);
    EXPECT_EQ(window->ShownTitle(), "      Profit & Loss (Summary)");
    EXPECT_EQ(window->Graph(3).Label(2), "Year 2");
    Main().YearToolbar()->actions().at(2)->trigger();  // "YEAR3"
    EXPECT_EQ(window->ShownGraph(), 2);
    EXPECT_EQ(window->Caption(), "      Profit && Loss (Year 3)");
    // A chart built while Summary is pressed opens on the summary.
    Main().ReportButton(3)->click();
    ChartWindow* bars = Open("Chart_FinPos");
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(bars->ShownGraph(), 3);
    EXPECT_EQ(bars->ShownTitle(), "      Financial Position (Summary)");
}

TEST_F(ChartWindows, EscClosesTheChartAndBringsTheTabsBack) {
    ChartWindow* window = Open("Chart_BreakSales");
    ASSERT_NE(window, nullptr);
    QGraphicsView* view = window->GraphView(0);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Escape);
    Settle();
    EXPECT_FALSE(Main().Windows().IsLoaded("ChtBrk1"));
    EXPECT_TRUE(Main().TabStrip()->isVisibleTo(&Main()));
    EXPECT_FALSE(Main().ReportButton(0)->isVisibleTo(&Main()));
    EXPECT_FALSE(Main().YearToolbarVisible());
    EXPECT_FALSE(Main().Menus().Menu("Menu_View")->menuAction()->isVisible());
    EXPECT_TRUE(Main().Menus().Menu("Menu_View2")->menuAction()->isVisible());
}

TEST_F(ChartWindows, AnySequenceOfChartAndReportCommandsKeepsTheFrameWorking) {
    const std::vector<const char*> sequence{
        "Chart_ProfitLoss", "Chart_CashSum",  "Chart_BreakSales", "Chart_BreakCash", "Report_Cash",
        "Chart_Sales",      "Chart_FinPos",   "Report_Income",    "Report_Balance",  "Chart_MSales",
        "Chart_MSales",     "Chart_Expenses", "Chart_ProfitLoss",
    };
    for (const char* item : sequence) {
        Choose(item);
        ExpectFrame(item);
        EXPECT_EQ(LoadedOfTag("CHART") + LoadedOfTag("REPORT"), 1) << item;
    }
    // The year buttons and Esc still act on the chart shown last.
    ChartWindow* window = Active();
    ASSERT_NE(window, nullptr);
    Main().ReportButton(2)->click();
    EXPECT_EQ(window->ShownGraph(), 2);
    QTest::keyClick(window->GraphView(2), Qt::Key_Escape);
    Settle();
    EXPECT_EQ(LoadedOfTag("CHART"), 0);
    EXPECT_TRUE(Main().TabStrip()->isVisibleTo(&Main()));
    EXPECT_FALSE(Main().ReportButton(0)->isVisibleTo(&Main()));
}

// Counts the times a widget is hidden.
class HideCounter : public QObject {
public:
    int Hides = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide) ++Hides;
        return QObject::eventFilter(watched, event);
    }
};

// A report or chart window the program closes after another took its place leaves the report
// frame up all along, and the window shown keeps its own year buttons.
TEST_F(ChartWindows, AReportAndAChartHandTheFrameOverEitherWay) {
    HideCounter row;
    Main().ReportButton(0)->installEventFilter(&row);
    const auto expectHandedOver = [&](const std::string& step, bool yearViews) {
        ExpectFrame(step);
        EXPECT_EQ(row.Hides, 0) << step;
        EXPECT_EQ(LoadedOfTag("CHART") + LoadedOfTag("REPORT"), 1) << step;
        EXPECT_EQ(Main().YearButtonsEnabled(), yearViews) << step;
        EXPECT_EQ(Main().ReportButton(0)->isEnabled(), yearViews) << step;
    };
    // A report replaced by a chart: the chart is shown first, then the report closed.
    Choose("Report_Begin");
    ASSERT_EQ(Main().Windows().ActiveWindow()->Name(), "BegBal");
    EXPECT_FALSE(Main().YearButtonsEnabled());
    Choose("Chart_CashSum");
    ASSERT_NE(Active(), nullptr);
    expectHandedOver("report by chart", true);

    // A chart replaced by a report, the report shown first.
    Main().ShowReportWindow(QStringLiteral("BegBal"));
    Settle();
    ASSERT_EQ(Main().Windows().ActiveWindow()->Name(), "BegBal");
    Main().UnloadExistingReport2();
    Settle();
    EXPECT_FALSE(Main().Windows().IsLoaded("ChtBar1"));
    expectHandedOver("chart by report", false);
}

TEST_F(ChartWindows, TheRightMouseButtonPopsUpTheViewMenu) {
    ChartWindow* window = Open("Chart_CashSum");
    ASSERT_NE(window, nullptr);
    QMenu* view = Main().Menus().Menu("Menu_View");
    QTest::mouseClick(window->GraphView(0)->viewport(), Qt::RightButton, {}, QPoint(40, 40));
    EXPECT_TRUE(view->isVisible());
    view->hide();
    Main().Menus().Item("View_Year1")->trigger();  // "Year &2"
    EXPECT_EQ(window->ShownGraph(), 1);
    QTest::mouseClick(window->GraphView(1)->viewport(), Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_FALSE(view->isVisible());
}

TEST_F(ChartWindows, AChartReopensWithThePlanSavedOnIt) {
    ASSERT_NE(Open("Chart_Expenses"), nullptr);
    Main().ReportButton(2)->click();
    Main().UpdatePlanFormInfo();
    EXPECT_EQ(Plan().SavedChartVariant, 1);
    Main().Windows().UnloadAll();
    shell->State().Window.ChartVariant = 0;
    Main().BringItAllBack();
    Settle();
    ChartWindow* window = Active();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Name(), "ChtPie1");
    EXPECT_EQ(window->ShownTitle(), "      Expenses by Category (Year 3)");
    // A saved variant of 2 on the bar chart window builds the financial position.
    Main().Windows().UnloadAll();
    Plan().SavedReportForm = "ChtBar1";
    Plan().SavedChartVariant = 2;
    Main().BringItAllBack();
    Settle();
    ASSERT_NE(Active(), nullptr);
    EXPECT_EQ(Active()->HelpContextId(), 84);
    EXPECT_EQ(Active()->Graph(0).Legend(1), "Assets  ");
}

TEST_F(ChartWindows, TheSheetsViewGraphOpensTheProjectionOfTheirSide) {
    for (const auto& [tab, caption] :
         {std::pair{3, "       Income Projection (Year 1)"}, std::pair{4, "      Expense Projection (Year 1)"}}) {
        Main().SelectSectionTab(tab);
        Settle();
        ChildWindow* sheet = Main().Windows().ActiveWindow();
        ASSERT_NE(sheet, nullptr);
        QAction* chart = sheet->findChild<QAction*>(QStringLiteral("CHART"));
        ASSERT_NE(chart, nullptr);
        ASSERT_TRUE(chart->isEnabled());
        chart->trigger();
        Settle();
        ChartWindow* window = Active();
        ASSERT_NE(window, nullptr) << tab;
        EXPECT_EQ(window->Name(), "ChtLine1");
        EXPECT_EQ(window->ShownTitle(), caption);
        Main().Windows().Unload(window);
        Settle();
    }
}

TEST_F(ChartWindows, ARefilledWindowKeepsNothingOfTheOtherChart) {
    ChartWindow* window = Open("Chart_CashSum");
    ASSERT_NE(window, nullptr);
    const QPointer<ChartWindow> first = window;
    EXPECT_EQ(window->Graph(3).Legend(1), "Change in cash  ");
    shell->State().Window.ChartVariant = 0;
    ASSERT_TRUE(ShowChartWindow(QStringLiteral("ChtBar1"), Context()));
    EXPECT_EQ(Active(), first.data());
    for (int k = 0; k < 4; ++k) EXPECT_EQ(window->Graph(k).Legend(1), "Assets  ");
    EXPECT_EQ(window->ShownTitle(), "      Financial Position (Year 1)");
    EXPECT_EQ(window->HelpContextId(), 84);
}

TEST_F(ChartWindows, DrawMonoAndDrawColorActOnOneChartOnly) {
    ChartWindow* window = Open("Chart_Sales");
    ASSERT_NE(window, nullptr);
    window->GraphView(0)->setFocus();
    ASSERT_GT(window->Graph(2).PointCount(), 1);
    const GraphData before0 = window->Graph(0);
    window->DrawMono(2);
    EXPECT_EQ(window->Graph(2).SlotColorOf(1), ChartColors::LightGrey);
    EXPECT_EQ(window->Graph(2).SlotColorOf(2), ChartColors::DarkGrey);
    EXPECT_EQ(window->Graph(0), before0);
    window->DrawColor(2);
    EXPECT_EQ(window->Graph(2).SlotColorOf(1), ChartColors::OwnSlotColor(1));
    EXPECT_EQ(window->ShownGraph(), 0);
}

TEST_F(ChartWindows, BreakEvenAndProfitLossChartsSizeTheirTextByWidth) {
    ChartWindow* window = Open("Chart_ProfitLoss");
    ASSERT_NE(window, nullptr);
    window->resize(800, 400);  // 12,000 twips
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(window->Graph(k).TextScale(), 76.245, 1e-9);
    window->resize(1220, 400);  // 18,300 twips
    EXPECT_DOUBLE_EQ(window->Graph(0).TextScale(), 50.0);
    window->resize(500, 400);
    EXPECT_DOUBLE_EQ(window->Graph(3).TextScale(), 102.0);
    EXPECT_EQ(window->GraphView(1)->y(), window->findChild<QWidget*>("SSPanel1")->height());
}

TEST_F(ChartWindows, TheTitlePanelTakesFixedColoursOnA256ColourDisplay) {
    shell->State().Env.DisplayColors = 256;
    ChartWindow* window = Open("Chart_OpExpense");
    ASSERT_NE(window, nullptr);
    const auto* panel = window->findChild<QWidget*>("SSPanel1");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(0, 128, 128));
    EXPECT_EQ(panel->height(), 26);  // 390 twips at 15 twips a pixel
    EXPECT_FALSE(window->findChild<QWidget*>("Command1")->isVisible());
}

TEST_F(ChartWindows, APlanTooLargeForTheMoneyTypeGetsAMessageAndNoWindow) {
    Plan().SalesCategories[1].UnitPrice = Currency::FromWhole(900'000'000'000);
    fakes.Messages.Clear();
    Choose("Chart_BreakSales");
    EXPECT_FALSE(Main().Windows().IsLoaded("ChtBrk1"));
    ASSERT_EQ(fakes.Messages.Count(), 1);
    EXPECT_EQ(fakes.Messages.Last().Title, "Cindral");
}

}  // namespace
}  // namespace cindral::testing

namespace cindral::testing {
namespace {

// The rows of the picture's right part that hold the colour, or the colour darkened by a black
// hatch over it: the height of what is drawn in it there.
int HeightOfColourAtRight(const QImage& image, QColor colour, double fromShare) {
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = static_cast<int>(image.width() * fromShare); x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.hsvHue() != colour.hsvHue() || pixel.hsvSaturation() != colour.hsvSaturation()) continue;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return bottom < top ? 0 : bottom - top + 1;
}

// A slice named in the pie's legend shows there a swatch as tall as a line of its text, so
// that its hatch can be matched with the slice on paper.
TEST(PieLegend, ASwatchIsAsTallAsALineOfText) {
    DrawnChart pie;
    pie.Kind = ChartKind::Pie;
    pie.FontPixels = 12;
    pie.Slices = {{QStringLiteral("Rent"), 90.0, QColor(128, 128, 128), true, Qt::SolidPattern},
                  {QStringLiteral("Small one"), 3.0, QColor(255, 0, 0), false, Qt::CrossPattern},
                  {QStringLiteral("Other small"), 3.0, QColor(0, 0, 255), false, Qt::BDiagPattern}};
    QImage image(800, 500, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        TheChartDrawing().Render(pie, QSizeF(800, 500), painter, QRectF(0, 0, 800, 500));
    }
    const int line = QFontMetrics([] {
                         QFont font;
                         font.setPixelSize(12);
                         return font;
                     }())
                         .height();
    EXPECT_GE(HeightOfColourAtRight(image, QColor(255, 0, 0), 0.8), line - 2);
    EXPECT_GE(HeightOfColourAtRight(image, QColor(0, 0, 255), 0.8), line - 2);
}

}  // namespace
}  // namespace cindral::testing

namespace cindral::testing {
namespace {

// A grey pie of equal slices of one light grey, one solid and the others hatched (as slices of
// alike colours are), drawn as a picture of 192 dots an inch shows it. Every slice is outlined
// in a dark line where it meets the page and is clearly filled: a hatch drawn on nothing in the
// slice's light grey all but vanished, and an outline in the theme's white left it no edge.
TEST(PieSlices, EverySliceIsOutlinedAndClearlyFilled) {
    const QColor light(192, 192, 192);
    DrawnChart pie;
    pie.Kind = ChartKind::Pie;
    pie.FontPixels = 32;  // 12 points at 192 dots an inch
    for (const Qt::BrushStyle fill : {Qt::SolidPattern, Qt::BDiagPattern, Qt::CrossPattern, Qt::Dense4Pattern})
        pie.Slices.push_back({QString(), 1.0, light, false, fill});
    const QSize size(1600, 1000);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        TheChartDrawing().Render(pie, QSizeF(size), painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    // The pie: what is drawn in the left part of the picture (the legend stands at the right).
    QRect drawn;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width() * 7 / 10; ++x) {
            if (qGray(image.pixel(x, y)) < 250) drawn |= QRect(x, y, 1, 1);
        }
    }
    ASSERT_GT(drawn.width(), 200);
    const QPointF centre = QRectF(drawn).center();
    const double radius = drawn.width() / 2.0;
    const auto at = [&](double degrees, double distance) {
        const double a = qDegreesToRadians(degrees);
        return QPoint(static_cast<int>(std::lround(centre.x() + distance * std::sin(a))),
                      static_cast<int>(std::lround(centre.y() - distance * std::cos(a))));
    };
    for (int slice = 0; slice < 4; ++slice) {
        SCOPED_TRACE(slice);
        const double middle = 45.0 + 90.0 * slice;  // clockwise from twelve o'clock
        // Its fill, over a patch inside it: no paler than its colour.
        const QPoint inside = at(middle, radius / 2);
        double sum = 0;
        int count = 0;
        for (int dy = -20; dy <= 20; ++dy) {
            for (int dx = -20; dx <= 20; ++dx, ++count) sum += qGray(image.pixel(inside + QPoint(dx, dy)));
        }
        EXPECT_LE(sum / count, light.lightness() + 2);
        // Its outline, across its edge.
        int darkest = 255;
        for (double d = radius * 0.9; d <= radius * 1.1; d += 0.5)
            darkest = std::min(darkest, qGray(image.pixel(at(middle, d))));
        EXPECT_LT(darkest, 80);
    }
}

}  // namespace
}  // namespace cindral::testing

namespace cindral::testing {
namespace {

// A pie's labels beside it stand whole, figures and all, where there is room for them beside a
// smaller pie: the pie is drawn smaller rather than have a label cut short ("Rent and
// common ...").
TEST(PieSlices, ThePieMakesRoomForTheLabelsBesideIt) {
    DrawnChart pie;
    pie.Kind = ChartKind::Pie;
    pie.FontPixels = 12;
    const QStringList labels{QStringLiteral("Wages-51.8%"), QStringLiteral("Rent and common charges-20.1%"),
                             QStringLiteral("Utilities and telephone and internet-5.7%"),
                             QStringLiteral("Marketing-5.1%")};
    const double values[] = {51.8, 20.1, 5.7, 5.1};
    for (qsizetype i = 0; i < labels.size(); ++i) pie.Slices.push_back({labels[i], values[i], Qt::gray});
    for (const int width : {900, 640}) {
        SCOPED_TRACE(width);
        std::unique_ptr<QGraphicsView> view(TheChartDrawing().NewView(nullptr));
        TheChartDrawing().Draw(pie, *view);
        auto* chart = static_cast<QChartView&>(*view).chart();
        chart->setGeometry(QRectF(0, 0, width, 300));
        chart->layout()->activate();
        QStringList shown;
        for (const QGraphicsItem* item : chart->scene()->items()) {
            if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item); text != nullptr && text->isVisible())
                shown << text->toPlainText();
        }
        for (const QString& label : labels) EXPECT_TRUE(shown.contains(label)) << label.toStdString();
    }
}

}  // namespace
}  // namespace cindral::testing
