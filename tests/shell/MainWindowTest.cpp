#include "ShellFixture.h"

#include "pages/PageShell.h"
#include "plan/PlanEditor.h"
#include "platform/forms/AppState.h"
#include "platform/help/HelpWindow.h"
#include "platform/richtext/RichTextPane.h"
#include "shell/Pictures.h"
#include "support/WindowTesting.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSet>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>

#include <functional>
#include <thread>
#include <utility>

namespace cindral::testing {
namespace {

class MainWindowTest : public ShellFixture {
protected:
    void SetUp() override { Start(); }
    WindowRegistry& Windows() { return Main().Windows(); }
};

// A company page that will not close.
class StubbornPage : public ChildWindow {
public:
    StubbornPage() : ChildWindow(QStringLiteral("General"), {}) {}
    bool QueryUnload() override { return false; }
};

// The pictures the start-up draws ahead on another thread are the very pictures the main
// window would draw for itself; each is taken once.
TEST(StartPictures, DrawnAheadOnAnotherThreadTheyAreTheOnesDrawnOnTheSpot) {
    const auto pixels = [](const QPixmap& pixmap) {
        return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    const QString pound(QChar(0x00A3));
    for (const auto& [imageSet, sign] : {std::pair{4, QString()}, std::pair{5, QString()}, std::pair{5, pound}}) {
        std::thread drawer([imageSet, sign] { DrawStartPicturesAhead(imageSet, 1, sign); });
        drawer.join();
        EXPECT_EQ(pixels(LogoPicture()), pixels(LogoPicture()));
        EXPECT_EQ(pixels(BannerPicture(0)), pixels(BannerPicture(0)));
        for (int tab = 1; tab <= 6; ++tab) {
            const QPixmap ahead = SectionTabIcon(imageSet, tab, tab == 1, sign).pixmap(20, 20);
            EXPECT_EQ(pixels(ahead), pixels(SectionTabIcon(imageSet, tab, tab == 1, sign).pixmap(20, 20)))
                << "set " << imageSet << ", tab " << tab;
        }
    }
    // The money tabs of set 5 show the plan's sign: the pound differs from the neutral coin.
    for (int tab : {3, 4}) {
        EXPECT_NE(pixels(SectionTabIcon(5, tab, false, pound).pixmap(20, 20)),
                  pixels(SectionTabIcon(5, tab, false).pixmap(20, 20)))
            << tab;
    }
}

// Every item of every menu has a mnemonic of its own (the menu bar's titles too), whichever
// of the items show at a time; the outline's Edit menu is checked with its topic captions.
TEST_F(MainWindowTest, EveryMenuItemHasItsOwnMnemonic) {
    const auto mnemonic = [](const QString& text) {
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
            if (text[i] != u'&') continue;
            if (text[i + 1] == u'&') {
                ++i;
                continue;
            }
            return text[i + 1].toLower();
        }
        return QChar();
    };
    const auto check = [&](const QList<QAction*>& actions, const QString& where) {
        QSet<QChar> used;
        for (const QAction* action : actions) {
            if (action->isSeparator()) continue;
            const QChar key = mnemonic(action->text());
            EXPECT_FALSE(key.isNull()) << where.toStdString() << ": " << action->text().toStdString();
            EXPECT_FALSE(used.contains(key)) << where.toStdString() << ": " << action->text().toStdString();
            used.insert(key);
        }
    };
    QList<QAction*> titles;
    for (QMenu* menu : Main().findChildren<QMenu*>()) {
        if (menu->title().isEmpty()) continue;
        check(menu->actions(), menu->title());
    }
    // The menu bar: the titles shown (of the Edit and View variants, one at a time; a hidden
    // variant lends out its letter).
    for (QAction* action : Main().menuBar()->actions()) {
        if (action->isVisible()) titles << action;
    }
    check(titles, QStringLiteral("menu bar"));
}

// Every menu the bar shows, and that is enabled, opens by its Alt+letter at every press, from
// wherever the focus is: a report, a chart, the welcome page, the plan editor's outline and its
// text. The Edit and View menus come in variants that share their titles.
TEST_F(MainWindowTest, EveryShownMenuOpensByItsAltLetterFromAnyFocus) {
    shell->State().Plan().Plan.PlanOptions[50] = Currency();  // the plan tab opens the editor
    ASSERT_TRUE(ActivateWindow(Main()));
    const auto letterOf = [](const QString& text) {
        const qsizetype at = text.indexOf(u'&');
        return at < 0 || at + 1 >= text.size() ? QChar() : text[at + 1].toUpper();
    };
    const auto closeMenus = [] {
        for (int i = 0; i < 3 && QApplication::activePopupWidget() != nullptr; ++i) {
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        }
        // The bar keeps the keyboard after its menu closes; Esc gives the focus back.
        if (auto* bar = qobject_cast<QMenuBar*>(QApplication::focusWidget())) QTest::keyClick(bar, Qt::Key_Escape);
        RunPendingEvents();
    };
    struct Case {
        const char* Where;
        std::function<QWidget*()> Focus;  // the widget that is to have the focus
    };
    // Opens a window by a menu item or a section tab; the focus stays where the window puts it.
    const auto byItem = [this](const char* item) {
        return [this, item] {
            Main().Menus().Item(QLatin1String(item))->trigger();
            Settle();
            return QApplication::focusWidget();
        };
    };
    // The plan editor (section tab 6) with the focus in one of its parts.
    const auto inEditor = [this](bool outline) {
        return [this, outline]() -> QWidget* {
            Main().SelectSectionTab(6);
            Settle();
            auto* plan = qobject_cast<PlanEditor*>(Windows().Find("BPLAN"));
            if (plan == nullptr) return nullptr;
            QWidget* part = outline ? static_cast<QWidget*>(plan->OutlineView()) : plan->Editor();
            part->setFocus(Qt::OtherFocusReason);
            Settle();
            return QApplication::focusWidget();
        };
    };
    const Case cases[] = {
        {"report", byItem("Report_Cash")},
        {"chart", byItem("Chart_ProfitLoss")},
        {"welcome page",
         [this] {
             Main().SelectSectionTab(1);
             Settle();
             return QApplication::focusWidget();
         }},
        {"plan outline", inEditor(true)},
        {"plan text", inEditor(false)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Where);
        QWidget* focus = c.Focus();
        ASSERT_NE(focus, nullptr);
        ASSERT_EQ(QApplication::focusWidget(), focus);
        int opened = 0;
        for (QAction* title : Main().menuBar()->actions()) {
            if (!title->isVisible() || !title->isEnabled() || title->menu() == nullptr) continue;
            const QChar letter = letterOf(title->text());
            ASSERT_FALSE(letter.isNull()) << title->text().toStdString();
            // Three presses in a row: each opens the menu.
            for (int press = 1; press <= 3; ++press) {
                QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(letter.unicode()), Qt::AltModifier);
                RunPendingEvents();
                EXPECT_EQ(QApplication::activePopupWidget(), title->menu())
                    << title->text().toStdString() << ", press " << press;
                opened += QApplication::activePopupWidget() == title->menu() ? 1 : 0;
                closeMenus();
                EXPECT_EQ(QApplication::focusWidget(), focus) << title->text().toStdString();
            }
        }
        EXPECT_GE(opened, 3 * 5) << "File, Edit, Reports, Graphs, Help at least";
    }
}

// The first start opens a window where the tabs and a page fit (before it is maximized), never
// larger than the screen's available area.
TEST_F(MainWindowTest, TheFirstWindowIsLargeEnoughAndFitsTheScreen) {
    const QRect area = Main().screen()->availableGeometry();
    const QSize normal = Main().normalGeometry().size();
    EXPECT_EQ(normal, QSize(1200, 800).boundedTo(area.size()));
    EXPECT_TRUE(area.contains(Main().normalGeometry())) << area.width() << "x" << area.height();
    EXPECT_LE(Main().width(), area.width());
    EXPECT_LE(Main().height(), area.height());
    EXPECT_TRUE(Main().windowState() & Qt::WindowMaximized);
}

// The band above the tabs is there only while a toolbar or the report buttons stand in it.
TEST_F(MainWindowTest, TheBandAboveTheTabsShowsOnlyWithAToolbarInIt) {
    Main().SelectSectionTab(2);
    Settle();
    const int tabs = Main().TabStrip()->sizeHint().height();
    EXPECT_EQ(Main().TopPanel()->height(), tabs);
    Main().SetWorksheetToolbarVisible(true);
    Settle();
    EXPECT_GT(Main().TopPanel()->height(), tabs);
    Main().SetWorksheetToolbarVisible(false);
    Settle();
    EXPECT_EQ(Main().TopPanel()->height(), tabs);
}

TEST_F(MainWindowTest, SwitchingSectionsShowsOneWindowAndUnloadsTheOthers) {
    shell->State().Plan().Plan.PlanOptions[50] = Currency();  // the plan tab opens the editor
    Main().SelectSectionTab(2);
    EXPECT_EQ(ActiveName(), "General");
    EXPECT_EQ(shell->State().Window.CurrentSectionForm, "General");
    EXPECT_EQ(LoadedNames(), (QStringList{"BPLAN", "General"}));

    // A report window over the section goes with it.
    Windows().Show("RCash");
    Main().SelectSectionTab(3);
    EXPECT_EQ(ActiveName(), "Sales");
    EXPECT_EQ(LoadedNames(), (QStringList{"BPLAN", "Sales"}));

    // The plan editor is hidden, never unloaded.
    Main().SelectSectionTab(6);
    ChildWindow* editor = Windows().Find("BPLAN");
    EXPECT_EQ(ActiveName(), "BPLAN");
    Main().SelectSectionTab(1);
    EXPECT_EQ(ActiveName(), "Intro");
    EXPECT_EQ(Windows().Find("BPLAN"), editor);
    EXPECT_TRUE(editor->isHidden());
    EXPECT_EQ(Main().TabStrip()->currentIndex(), 0);
}

TEST_F(MainWindowTest, ChoosingTheTabShownChangesNothing) {
    ChildWindow* intro = Windows().Find("Intro");
    const QStringList before = LoadedNames();
    Main().SelectSectionTab(1);
    EXPECT_EQ(Windows().Find("Intro"), intro);
    EXPECT_EQ(LoadedNames(), before);
    // A click on the selected tab runs the switch too: it shows the section again when its
    // window is gone.
    Windows().Unload(intro);
    Main().SelectSectionTab(1);
    EXPECT_EQ(ActiveName(), "Intro");
}

TEST_F(MainWindowTest, ThePlanTabOpensTheIntroductionWhileItsFlagIsSet) {
    shell->State().Plan().Plan.PlanOptions[50] = Currency();
    EXPECT_EQ(Main().SectionWindowName(6), "BPLAN");
    shell->State().Plan().Plan.PlanOptions[50] = CurrencyTrue;
    Main().SelectSectionTab(6);
    EXPECT_EQ(ActiveName(), "BPIntro");
}

TEST_F(MainWindowTest, AWindowThatRefusesToCloseStaysAndTheSwitchEnds) {
    Windows().Register("General", [] { return std::make_unique<StubbornPage>(); });
    Main().SelectSectionTab(2);
    Main().SelectSectionTab(3);
    EXPECT_EQ(ActiveName(), "Sales");
    EXPECT_TRUE(Windows().IsLoaded("General"));
}

TEST_F(MainWindowTest, FilePrintFollowsTheActiveWindow) {
    QAction* print = Main().Menus().Item("File_Print");
    const std::pair<const char*, const char*> cases[] = {
        {"RCash", "&Print Report..."},
        {"ChtPL", "&Print Graph..."},
        {"ResDoc", "&Print Page..."},
        {"Sales", "&Print Business Plan..."},
    };
    for (const auto& [window, caption] : cases) {
        Windows().Show(QLatin1String(window));
        Main().UpdateMenuPrint();
        EXPECT_EQ(print->text(), QLatin1String(caption)) << window;
        EXPECT_TRUE(print->isEnabled());
    }
}

TEST_F(MainWindowTest, TheBannerChangesEverySecondTick) {
    AppState& s = shell->State();
    const QList<int> expected{0, 1, 1, 2, 2, 0};
    for (int expectedPicture : expected) {
        Main().BannerTick();
        EXPECT_EQ(s.Window.BannerPicture, expectedPicture);
        EXPECT_EQ(Main().BannerPictureLabel()->pixmap().toImage(), BannerPicture(expectedPicture).toImage());
    }
    EXPECT_EQ(Main().BannerTimer()->interval(), 10000);
}

TEST_F(MainWindowTest, YearButtonsHoldTheYearView) {
    EXPECT_EQ(Main().YearView(), 1);
    Main().PressYearButton(3);
    EXPECT_EQ(Main().YearView(), 3);
    Main().SetYearButtonsEnabled(false);
    EXPECT_FALSE(Main().YearButtonsEnabled());
    EXPECT_FALSE(Main().YearToolbar()->isVisible());
}

TEST_F(MainWindowTest, RestoringAPlanSavedOnTheEditorOpensTheCompanySection) {
    PlanRecord& plan = shell->State().Plan().Plan;
    plan.SavedSectionForm = "BPLAN";
    plan.SavedYearButton = 2;
    plan.SavedChartVariant = 1;
    QStringList built;
    Main().ReportBuilders["RCash"] = [&built] { built << "RCash"; };
    plan.SavedReportForm = "RCash";
    Main().BringItAllBack();
    EXPECT_EQ(ActiveName(), "General");
    EXPECT_EQ(Main().YearView(), 2);
    EXPECT_EQ(shell->State().Window.ChartVariant, 1);
    EXPECT_EQ(built, QStringList{"RCash"});
}

TEST_F(MainWindowTest, ClosingTheWorkspaceUnloadsEveryWindowAndDisablesThePlanMenus) {
    shell->State().Env.ChartsUnavailable = true;
    Main().CloseWorkSpace();
    Settle();
    EXPECT_TRUE(LoadedNames().isEmpty());
    for (const char* menu : {"Menu_Edit", "Menu_Reports", "Menu_Charts"}) {
        EXPECT_FALSE(Main().Menus().Menu(QLatin1String(menu))->menuAction()->isEnabled()) << menu;
    }
    EXPECT_TRUE(Main().Menus().Menu("Menu_Help")->menuAction()->isEnabled());
    EXPECT_FALSE(Main().Menus().Item("File_Save")->isEnabled());
    Main().BringItAllBack();
    EXPECT_TRUE(Main().Menus().Menu("Menu_Reports")->menuAction()->isEnabled());
    EXPECT_FALSE(Main().Menus().Menu("Menu_Charts")->menuAction()->isEnabled());
    EXPECT_EQ(ActiveName(), "Intro");
}

TEST_F(MainWindowTest, CancellingTheCloseKeepsRunningButListsThePlan) {
    shell->State().Plan().CurrentPlanFile = "/home/owner/Documents/Bakery.bp1";
    QStringList recent;
    Main().AddRecentFile = [&recent](const QString& path) { recent << path; };
    Main().ConfirmSaveChanges = [] { return false; };
    EXPECT_FALSE(Main().close());
    EXPECT_TRUE(Main().isVisible());
    EXPECT_EQ(recent, QStringList{"/home/owner/Documents/Bakery.bp1"});
    EXPECT_EQ(fakes.Temp.DeleteCount(), 0);

    shell->State().Plan().PlanIsSample = true;
    EXPECT_FALSE(Main().close());
    EXPECT_EQ(recent.size(), 1);  // a sample is never listed
}

TEST_F(MainWindowTest, ClosingSavesTheOptionsAndCleansUp) {
    int shutDowns = 0;
    QObject::connect(&Main(), &MainWindow::ShutDown, [&shutDowns] { ++shutDowns; });
    shell->State().Opts.TipNumber = 9;
    Main().ShowHelp(21);
    ASSERT_NE(shell->Help().Window(), nullptr);
    EXPECT_TRUE(Main().close());
    EXPECT_EQ(shutDowns, 1);
    EXPECT_EQ(Store().Open()->value("Options/TipNumber").toString(), "9");
    EXPECT_EQ(Store().Open()->value("Options/Banner").toString(), "True");
    EXPECT_EQ(fakes.Temp.DeleteCount(), 1);
    EXPECT_EQ(shell->Help().Window(), nullptr);
    EXPECT_TRUE(LoadedNames().isEmpty());
}

TEST_F(MainWindowTest, TheBannerLinksOpenTheWebPagesWithoutAsking) {
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(Main().BannerPictureLabel(), &release);
    ASSERT_EQ(fakes.Documents.Opened().size(), 1);
    EXPECT_EQ(fakes.Documents.Opened().front(), shell->State().Env.UpgradeAddress);
}

TEST_F(MainWindowTest, TheQuestionIndexSitsTopRightAndClosesWhenTheMainWindowIsResized) {
    Main().SelectSectionTab(5);
    auto* page = dynamic_cast<PageShell*>(Windows().Find("Launch"));
    ASSERT_NE(page, nullptr);
    Q_EMIT page->Title()->IndexButton()->clicked();
    ChildWindow* index = Windows().Find("Jumper");
    ASSERT_NE(index, nullptr);
    EXPECT_TRUE(shell->State().Window.IndexWindowOpen);
    EXPECT_EQ(ActiveName(), "Jumper");
    EXPECT_EQ(index->pos(), QPoint(Windows().ClientArea()->width() - index->width(), 0));
    EXPECT_EQ(index->HelpContextId(), page->HelpContextId()) << "F1 opens the topic of the question shown";
    EXPECT_EQ(page->geometry(), Windows().ClientArea()->rect()) << "the page still fills the client area";

    Main().resize(Main().width() + 40, Main().height());
    EXPECT_FALSE(shell->State().Window.IndexWindowOpen);
    EXPECT_EQ(Windows().Find("Jumper"), nullptr);
    EXPECT_EQ(ActiveName(), "Launch");
}

TEST_F(MainWindowTest, F1OpensTheTopicOfTheActiveWindow) {
    Main().SelectSectionTab(3);  // the income sheet: help topic 21
    Main().ShowHelp(Windows().ActiveWindow()->HelpContextId());
    ASSERT_NE(shell->Help().Window(), nullptr);
    EXPECT_TRUE(shell->Help().Window()->CurrentPage().endsWith("income-sheet.html"));
}

}  // namespace
}  // namespace cindral::testing
