#pragma once

#include <QString>

#include <functional>

class QPixmap;
class QWidget;

namespace cindral {

class MainMenus;
class WindowRegistry;

// What a child window may ask of the main window. Every window gets a reference to it; the
// main window of the shell implements it (tests use a small fake).
class MainFrame {
public:
    virtual ~MainFrame() = default;

    virtual QWidget* Widget() = 0;
    virtual MainMenus& Menus() = 0;
    virtual WindowRegistry& Windows() = 0;

    // The section tab strip; selecting a tab switches the section ("Welcome", "General",
    // "Sales", "Expenses", "Launch", "BPLAN" are tabs 1 to 6), also when it is selected already.
    virtual void SelectSectionTab(int tab) = 0;
    virtual void SetTabStripVisible(bool visible) = 0;

    // The report button row ("Year 1", "Year 2", "Year 3", "Summary", "Print...", "Close";
    // buttons 0 to 5) shown while a report or chart window is active.
    virtual void SetReportButtonsVisible(bool visible) = 0;
    virtual void SetReportButtonEnabled(int button, bool enabled) = 0;

    // The year buttons that hold the YearView (1 to 4); they are never seen but may be
    // disabled (windows without year views). EnsureViewButton presses Year 1 when none is.
    virtual void SetYearButtonsEnabled(bool enabled) = 0;
    virtual bool YearButtonsEnabled() const = 0;
    virtual void PressYearButton(int yearView) = 0;
    virtual int YearView() const = 0;
    virtual void EnsureViewButton() = 0;
    // The year toolbar's visible flag: report and chart windows set it while they are active
    // (the toolbar itself stays out of sight); the View menu enables its year items only then.
    void SetYearToolbarVisible(bool visible) { yearToolbarVisible_ = visible; }
    bool YearToolbarVisible() const { return yearToolbarVisible_; }

    // The worksheet toolbar of the sheets and its buttons 1 to 10 (but the separators 5 and 8).
    virtual void SetWorksheetToolbarVisible(bool visible) = 0;
    virtual void SetWorksheetButtonsEnabled(bool enabled) = 0;

    // Builds and shows a report or chart window by its name ("RSales", "ChtLine1" ...), in the
    // current ReportVariant or ChartVariant, without closing the window shown before (the
    // sheets' toolbar buttons "View report" and "View graph").
    virtual void ShowReportWindow(const QString& name) { (void)name; }

    // File > Print: prints what the active window shows (the plan editor's print button calls it
    // too). Set by the main window's commands; empty in windows' tests.
    std::function<void()> FilePrint;

    // Writes the options (AppState::Opts) to the settings file now. A window calls it once the
    // user has chosen an option (a dialog's OK or Close), so that a crash loses no choice and the
    // publish tool binds as Publish does from then on. Does nothing in windows' tests.
    virtual void StoreOptions() {}

    // Sets File > Print's caption for the active window's tag.
    virtual void UpdateMenuPrint() = 0;
    // Opens the help topic of a context id.
    virtual void ShowHelp(int contextId) = 0;
    // The texture the question pages tile as their background (TileBitmap, steps of 200).
    virtual const QPixmap& TexMap() const = 0;

private:
    bool yearToolbarVisible_ = false;
};

}  // namespace cindral
