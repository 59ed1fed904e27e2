#pragma once

#include <QString>

namespace cindral {

struct PlanState;
struct Services;
struct TextPaneScrollState;

// The sections of the main window's tab strip, numbered as its tabs.
enum class SectionTab : int { Welcome = 1, General = 2, Sales = 3, Expenses = 4, Launch = 5, Plan = 6 };

// The main window's menus as a page sets them when it loads or becomes active.
enum class PageMenus {
    Welcome,   // the Edit menu and the question pages' View menu disabled
    Question,  // the Edit menu enabled without its insert and spelling items; the View menu disabled
};

// Values the pages read from the environment the program runs in; live values, read whenever
// a page needs them (the country can change while a page is open).
struct PageEnvironment {
    QString CurrencySign = QStringLiteral("$");
    QString CountryCode;      // "UK", "CA" or empty
    QString TextFolder;       // the folder of the guidance texts
    QString CaptionFontName;  // empty: the application's font
    bool LedgrinAvailable = false;
    bool ThemeActive = true;
    int DisplayColors = 16'777'216;
};

// What the section pages need of the main window that holds them: ShellPageHost over the
// shell's application state and main window, or a recording fake in tests. F1 is the main
// window's: it opens the help topic of the active page's HelpContextId.
class PageHost {
public:
    virtual ~PageHost() = default;

    virtual PlanState& Plan() = 0;
    virtual const PageEnvironment& Environment() const = 0;
    virtual Services PageServices() = 0;
    // The scroll services' state of the guidance panes (which text hosts are hooked).
    virtual TextPaneScrollState& TextPanes() = 0;

    // Shows another section, as a click on its tab does; the page showing now is closed.
    virtual void SelectSection(SectionTab tab) = 0;
    virtual void SetPageMenus(PageMenus menus) = 0;
    // Refreshes File > Print for the active window.
    virtual void UpdateMenuPrint() = 0;
    // Opens the web page that the links of the guidance texts lead to.
    virtual void OpenGuidanceLink() = 0;
    virtual bool MainWindowMinimized() const = 0;
    // The page shows its explanation only (true) or with its answer area (false).
    virtual void TextOnlyModeChanged(bool textOnly) = 0;

    // The question index of the section page showing.
    virtual bool IndexWindowOpen() const = 0;
    virtual void OpenQuestionIndex() = 0;
    virtual void CloseQuestionIndex() = 0;
};

}  // namespace cindral
