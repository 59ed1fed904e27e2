#pragma once

#include "binder/PrintPlanChoice.h"
#include "platform/forms/DialogRunner.h"
#include "platform/forms/MainFrame.h"
#include "platform/forms/MainMenus.h"
#include "platform/forms/WindowRegistry.h"
#include "platform/services/Services.h"
#include "statements/logic/PrintValues.h"

#include <QIcon>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

class QAction;
class QActionGroup;
class QFrame;
class QLabel;
class QPushButton;
class QTabBar;
class QTimer;
class QToolBar;

namespace cindral {

struct AppState;
class HelpSession;
class SettingsStore;

// What the main window works with; owned by the shell.
struct ShellContext {
    AppState& State;
    Services Svc;
    const SettingsStore& Settings;
    HelpSession& Help;
};

// The program's main window: the menu bar, the top panel with the section tab strip, the
// report button row and the toolbars, the client area in which the child windows are shown
// one over the other, and the banner panel at the bottom.
//
// Later subsystems reach it through MainFrame (platform/forms/MainFrame.h); the shell and the
// file commands set the hooks below.
class MainWindow : public QMainWindow, public MainFrame {
    Q_OBJECT

public:
    explicit MainWindow(ShellContext& context);
    ~MainWindow() override;

    // MainFrame
    QWidget* Widget() override { return this; }
    MainMenus& Menus() override { return *menus_; }
    WindowRegistry& Windows() override { return *registry_; }
    void SelectSectionTab(int tab) override;
    void SetTabStripVisible(bool visible) override;
    void SetReportButtonsVisible(bool visible) override;
    void SetReportButtonEnabled(int button, bool enabled) override;
    void SetYearButtonsEnabled(bool enabled) override;
    bool YearButtonsEnabled() const override;
    void PressYearButton(int yearView) override;
    int YearView() const override;
    void EnsureViewButton() override;
    void SetWorksheetToolbarVisible(bool visible) override;
    void SetWorksheetButtonsEnabled(bool enabled) override;
    void UpdateMenuPrint() override;
    void StoreOptions() override;
    void ShowHelp(int contextId) override;
    const QPixmap& TexMap() const override;

    // The window's Load: sizes, captions, the banner, the banner timer. Run once by the start-up
    // before the window is shown.
    void Load();
    // The set of section tab images the window shows: 4 (the dollar sign on the money tabs) or 5
    // (a neutral coin, for another currency sign or the UK).
    static int SectionTabImageSet(const AppState& state);
    // Each activation: the first opens the start plan or restores the workspace.
    void Activate();
    // Makes the window ready for an open plan and restores the workspace kept in the plan.
    void BringItAllBack();
    // For a run that shows no window to anyone: a plan opened brings back none of the windows
    // kept in it, loads no plan editor (its binding reads the outline from the plan file) and
    // is not added to the recent files, which are there for the user's next start.
    void MakeUnseen() { unseen_ = true; }
    bool Unseen() const { return unseen_; }
    // Unloads every child window and disables the menus that need a plan.
    void CloseWorkSpace();
    // Records the shown section and report or chart window, the variants and the year view in
    // the plan.
    void UpdatePlanFormInfo();
    // Makes the open report window, the shown section window and the top panel unusable (around
    // a save), and usable again.
    void DisableWorkSpace();
    void EnableWorkSpace();

    // Report, chart and resources windows: one at a time over the section window.
    // Unloads the resources window or the report or chart window named CurrentReportForm,
    // whichever was loaded first (before a report or a resources page is shown).
    void UnloadExistingReport();
    // Unloads the first report, chart or resources window that is not the active child (after a
    // chart was shown).
    void UnloadExistingReport2();
    // Unloads the window named CurrentReportForm.
    void UnloadCurrentReportForm();
    // Builds and shows a report or chart window by its name ("RCash", "ChtPL" ...) through its
    // builder (ReportBuilders); until a builder is registered the window of that name is shown
    // as it is.
    void ShowReportWindow(const QString& name) override;
    // Prints the active report or chart window: the print options dialog captioned
    // "Print - " and the window's heading, then the printing dialog.
    void PrintStandardReport();
    void PrintStandardChart();

    // The section tab strip's Click: shows the selected tab's window and closes the others.
    void SwitchSection();
    // One tick of the banner timer (every 10 seconds): the picture changes every second tick.
    void BannerTick();
    // Puts the banner picture of the index up, unless it is up already.
    void ShowBannerPicture(int index);

    // The window named for a section tab (1 to 6) in the current plan.
    QString SectionWindowName(int tab) const;
    // The tab images in use: 4 (the dollar sign) or 5 (another currency sign, or the UK).
    int TabImageSet() const { return tabImageSet_; }
    // The currency sign the tab images of set 5 show.
    const QString& TabSign() const { return tabSign_; }
    // Redraws the section tabs' pictures for the country and currency sign now in force.
    void UpdateTabImageSet();
    int HelpContextId() const { return helpContextId_; }
    void SetHelpContextId(int id) { helpContextId_ = id; }
    // Opens a web address in the user's browser, asking first (unless the user said not to).
    void OpenWebAddress(const QString& address, bool warnFirst);
    void SetBrowserToolbarVisible(bool visible);
    QAction* BrowserButton(const QString& key) const;
    QAction* WorksheetButton(const QString& key) const;
    QAction* YearToolbarButton(const QString& key) const;

    QTabBar* TabStrip() const { return tabStrip_; }
    QFrame* TopPanel() const { return topPanel_; }
    QFrame* BannerPanel() const { return adPanel_; }
    QLabel* BannerPictureLabel() const { return adPic_; }
    QTimer* BannerTimer() const { return timer_; }
    // The "Return to Ledgrin" picture: shown once a session with the accounting package was
    // opened in this run. Our request processor has no window to bring to the front, so a
    // click on it does nothing.
    QLabel* LedgrinReturnPicture() const { return ledgrinReturn_; }
    void SetLedgrinReturnVisible(bool visible);
    QPushButton* ReportButton(int index) const;
    QToolBar* WorksheetToolbar() const { return toolbar2_; }
    QToolBar* YearToolbar() const { return toolbar3_; }
    QToolBar* BrowserToolbar() const { return tbToolBar_; }

    // Hooks for the file commands and the later subsystems.
    std::function<bool(const QString& path)> OpenPlanFile;  // reads a plan; false after its own message
    std::function<bool()> ConfirmSaveChanges;               // false: the user chose Cancel
    std::function<void(const QString& path)> AddRecentFile;
    std::function<void()> BuildRecentFilesMenu;
    std::function<void()> ShowPlanTips;
    // The print selection's "Review Plan...": the plan review over the editor's outline.
    std::function<void()> ShowPlanReview;
    std::function<void()> EndPdfDriver;
    // The print options dialog of reports and charts, shown with the caption given; the options
    // chosen, none when it was cancelled. Then the report's or the chart's printing with them.
    std::function<std::optional<PrintJobOptions>(const QString& caption)> RunPrintOptions;
    std::function<void(const PrintJobOptions&)> RunReportPrinting;
    std::function<void(const PrintJobOptions&)> RunChartPrinting;
    // The plan print loop's two windows: the print selection dialog (Closed when the user
    // closed it without asking for a preview or a publication) and the binder, told whether the
    // dialog asked it to publish.
    std::function<PrintPlanChoice()> ShowPrintPlan;
    std::function<void(bool publish)> ShowBinder;
    // How the main window's own modal dialogs are shown (tests answer them).
    DialogRunner RunDialog = ExecDialog();
    // Rebuilds a report or chart window kept in the plan, by the window's name ("RCash" ...).
    std::map<QString, std::function<void()>> ReportBuilders;

Q_SIGNALS:
    // The main window has unloaded: everything of the run is saved and cleaned up.
    void ShutDown();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildTopPanel();
    // The toolbars, report buttons and return link that may stand in the band above the tabs.
    QList<QWidget*> BandParts() const;
    // The top panel is as high as the tabs, and the band above them only while a part shows.
    void UpdateTopPanelHeight();
    void BuildBanner();
    void ConnectShellCommands();
    void UpdateTabImages();
    void CloseOtherSectionWindows();
    void Shutdown();
    void UnloadFirstReport(const std::function<bool(const ChildWindow&)>& qualifies);
    void PrintStandard(const std::function<void(const PrintJobOptions&)>& printing, bool chart);

    ShellContext& context_;
    AppState& state_;
    std::unique_ptr<MainMenus> menus_;
    QWidget* clientArea_ = nullptr;
    WindowRegistry* registry_ = nullptr;
    QFrame* topPanel_ = nullptr;
    QTabBar* tabStrip_ = nullptr;
    QPushButton* reportButtons_[6] = {};
    QToolBar* toolbar2_ = nullptr;
    QToolBar* toolbar3_ = nullptr;
    QActionGroup* yearGroup_ = nullptr;
    QToolBar* tbToolBar_ = nullptr;
    QLabel* ledgrinReturn_ = nullptr;
    QFrame* adPanel_ = nullptr;
    int bannerShown_ = 0;  // the banner picture up (BuildBanner puts up the first)
    QLabel* adPic_ = nullptr;
    QLabel* logo_ = nullptr;
    QTimer* timer_ = nullptr;
    mutable QPixmap texMap_;  // drawn when first asked for
    int tabImageSet_ = 4;
    // The section tabs' pictures by image set, tab and selection, each drawn once: a section
    // switch sets them all again.
    QString tabSign_;  // the currency sign image set 5 shows
    std::map<std::tuple<int, int, bool>, QIcon> tabIcons_;
    int helpContextId_ = 0;
    bool sectionSwitchInProgress_ = false;
    bool shutDown_ = false;
    bool unseen_ = false;
};

}  // namespace cindral
