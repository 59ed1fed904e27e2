#pragma once

#include "engine/EngineContext.h"
#include "model/FileNames.h"
#include "model/PlanState.h"
#include "platform/forms/TextPaneScroll.h"

#include <QtCore/qnamespace.h>
#include <QLocale>
#include <QString>

#include <array>
#include <memory>

namespace cindral {

// The values fixed once by the start-up and read everywhere. After RunStartup returns they
// never change (TempFolder, TextFolder, HelpFolder, ProductName, EditionCode, ThemeActive,
// DisplayColors, CaptionFontName, Locale and ChartsUnavailable); the folders the user works in
// (DocumentsFolder, PlanFolder, CurrentFolder) may be changed by the file commands, and the
// CurrencySign and the lexicons follow the country of the open plan (the one it records, a new
// plan's, an import's).
// Every folder is held with a trailing "/" except DocumentsFolder.
struct Environment {
    QString EditionCode =
        QString::fromLatin1(cindral::EditionCode.data(), cindral::EditionCode.size());  // prefix of temporary files
    QString ProductName = QStringLiteral("Cindral");
    QString CurrencySign = QStringLiteral("$");           // one character; replaces "$" in texts and masks
    QLocale Locale;                                       // the desktop's regional settings the run began with
    bool ThemeActive = true;                              // the application is drawn with a style
    long DisplayColors = 16700000;                        // 256 or fewer selects fixed dark title colours
    QString CaptionFontName;                              // face of the title panels
    Qt::CursorShape HandCursor = Qt::PointingHandCursor;  // over links in guidance panes and the editor
    QString ProgramFolder;                                // folder of the program file
    QString DataFolder;                                   // shipped data: help/, resource pages, templates
    QString HelpFolder;                                   // the help pages (DataFolder + "help/")
    QString TempFolder;                                   // private per-run folder of temporary files
    QString TextFolder;                                   // shipped guidance texts (.WTF/.UKF)
    QString UserDataFolder;                               // user word lists and other per-user files
    QString DocumentsFolder;                              // the user's plan folder, no trailing "/"
    QString PlanFolder;                                   // DocumentsFolder + "/"
    QString CurrentFolder;                                // initial folder of the Open dialog
    QString SampleFolder;                                 // the shipped sample plans (File > Sample Plans)
    bool ChartsUnavailable = false;                       // the Graphs menu stays disabled
    bool LedgrinAvailable = false;                        // the accounting package answered
    QString CompanyFileName;                              // the accounting package's company file, once connected
    QString LedgrinProductName;                           // the accounting package's name, once connected
    QString MainLexicon;                                  // spelling: dictionary base path (no .dic/.aff)
    QString UserLexicon;                                  // spelling: the user's word list
    QString CorrectionLexicon;                            // spelling: the user's auto-corrections
    QString WebSiteAddress;                               // the maker's web site (logo, Resources item 4)
    QString UpgradeAddress;                               // the maker's upgrade page (banner, Learn About Upgrade)
};

// The per-user options kept in the settings store (section "Options"), loaded at start-up; the
// windows that use them read and change them here, and store them when the user has chosen
// (MainFrame::StoreOptions). They are stored at exit too.
struct Options {
    bool PrintColor = false;
    int PrintOrientation = 0;  // 0 best fit, 1 printer default, 2 portrait, 3 landscape
    bool ShowBanner = true;
    bool TipsAtStartup = false;
    int TipNumber = 1;
    QString PrinterName;  // the program's current printer ("" for the system default)
    QString PrinterPort;
    QString PlanFontName = QStringLiteral("Times New Roman");
    bool PlanChartsInColor = false;
    bool DoubleSpace = false;
    int FontSizing = 0;  // -4, -2, 0, 2 or 4
    QString BackupPath;
    bool NoWebWarning = false;
};

// What the main window shows. Section and report windows are named by their window names
// ("Intro", "General", "Sales", "Expense", "Launch", "BPIntro", "BPLAN"; "RCash", "ChtPL" ...).
// The pressed year button is the main window's own (MainFrame::YearView).
struct WindowState {
    // The section window shown last. Written at start-up ("Intro") and by the section switch;
    // read by the section switch (which windows to close), the question index (the page it
    // serves) and the workspace (saved with the plan as SavedSectionForm, disabled and enabled
    // around a dialog).
    QString CurrentSectionForm;
    // The report or chart window shown last. Written by the report and chart builders on screen
    // and the main window's report commands; read by those commands (which window to unload)
    // and the workspace (saved with the plan as SavedReportForm, closed with the plan).
    QString CurrentReportForm;
    // The projection's side (0 income, 1 expense) and the charts' side (0 income or sales, 1
    // expense or cash). Written by the Reports and Charts menus, the toolbar and the sheets'
    // View buttons, and from the plan when it opens; read by the on-screen projection and chart
    // builders and saved with the plan (SavedReportVariant, SavedChartVariant).
    int ReportVariant = 0;
    int ChartVariant = 0;
    // The pages show their guidance text only. Written by the page host when a page toggles
    // it; read by the View menu (its checks, and whether a choice toggles the page).
    bool TextOnlyMode = false;
    // The question index is open. Written by the index window (its construction and unload);
    // read by the page host for the pages and by the main window, which closes it.
    bool IndexWindowOpen = false;
    // The first activation of the main window is still to come, and the window has been
    // activated once. Written at start-up and by that activation (MainWindow::Activate); read
    // by the activation (the start-up tips, the new plan) and the main window's show event
    // (which activates it where the platform does not).
    bool FirstActivationPending = true;
    bool MainWindowActivated = false;
    // The plan to open at the main window's first activation. Written at start-up; read (and
    // cleared) by that activation; cleared by File > Clear on a saved plan.
    QString StartPlanFile;
    // The page the resources window shows, and its title. Written by the Resources menu; read
    // by the resources window (what to show, and whether Close only hides the samples index).
    QString ResourcePageUrl;
    QString ResourcePageTitle;
    // The banner's picture and the timer ticks it has been shown. Written by the banner timer
    // (and the ticks reset at start-up); read by the timer and when the main window is shown.
    int BannerPicture = 0;
    int BannerTicks = 0;
    // The plan editor's Undo cannot take back the last change (an object was inserted or
    // changed). Written by the editor; read by the Edit menu's enabling.
    bool EditorUndoBlocked = false;
    // The editor's next focus loss keeps its format buttons. Set by the editor and the main
    // window's title panel before they move the focus; read (and cleared) by the editor.
    bool SkipEditorLostFocus = false;
};

// What one window leaves for a later one in the same run: each value outlives the window that
// wrote it.
struct SessionValues {
    // The plan editor's guide pane opens on its guide tab. Written by the editor when the user
    // changes tab, set true at start-up (LoadOptions) and for a new plan (BringItAllBack); read
    // by the editor when it opens and loads a topic.
    bool GuideTabSelected = true;
    // The last operation and percentage of the sheets' Functions dialog. Written by the sheets
    // when the dialog is confirmed (the percentage also by the projection wizard's Finish);
    // read by the next Functions dialog and the wizard's growth step.
    int FunctionChoice = 0;
    int FunctionPercent = 10;
    // The guidance panes' scroll services: which window holds each text pane slot. Hooked and
    // unhooked by the pages and the binder that host a pane; read by the panes' scrolling.
    TextPaneScrollState TextPanes;
    // Page numbering carried from one report or chart printout to the next. Written by the
    // print options dialog on "Print" and by the printouts (StartPage moves on past their last
    // page), reset for a new plan (BringItAllBack); read by the print options dialog.
    bool NumberPages = false;
    int StartPage = 1;
};

// The one application state. The shell owns the only instance and hands references to every
// window and subsystem; nothing of it is global.
struct AppState {
    std::unique_ptr<PlanState> PlanHolder = MakePlanState();
    PlanState& Plan() { return *PlanHolder; }
    const PlanState& Plan() const { return *PlanHolder; }

    Environment Env;
    // The country of the open plan ("UK", "CA" or empty) and the depreciation-class table that
    // follows it: the remembered or the desktop's country at start and for a new plan, the one
    // a plan records when it is opened, an import's.
    EngineEnvironment Engine;
    Options Opts;
    WindowState Window;
    SessionValues Session;
};

}  // namespace cindral
