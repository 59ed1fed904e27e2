/*
 * Builds and runs the program's main window. A top panel holds the six section tabs, the report
 * buttons, the worksheet and browser toolbars and the Ledgrin return picture. A client area below
 * it hosts the child windows through a WindowRegistry, and a bottom panel holds the logo and a
 * rotating banner picture. Selecting a tab goes through SwitchSection, which shows the section's
 * window and unloads or hides the others. Load must follow construction: it sets the tab icons,
 * the size, the banner and the timer. Hooks such as ConfirmSaveChanges or AddRecentFile are called
 * only when set, and closing runs through closeEvent and Shutdown.
 */
#include "shell/MainWindow.h"

#include "model/PlanDocumentOptions.h"
#include "platform/forms/AppState.h"
#include "platform/forms/ScopeGuard.h"
#include "platform/forms/ShellOpen.h"
#include "platform/forms/WindowNames.h"
#include "platform/forms/WindowUtilities.h"
#include "platform/help/HelpWindow.h"
#include "shell/Options.h"
#include "shell/Pictures.h"
#include "shell/ShellDialogs.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace cindral {

namespace {

// The main window's size before it is maximized.
constexpr int kFirstWidth = 1200;  // a Cash Plan year view shows whole
constexpr int kFirstHeight = 800;

// key goes into the tab data, caption is the tab text ("&&" shows a literal "&"), and window
// points at the child window name the tab opens.
struct SectionTabInfo {
    const char* key;
    const char* caption;
    const QString* window;
};
// Tabs 1 to 6.
const SectionTabInfo kSectionTabs[] = {
    {"Welcome", "Welcome", &WindowNames::Welcome},
    {"General", "Company", &WindowNames::Company},
    {"Sales", "Income", &WindowNames::IncomeSheet},
    {"Expenses", "Expenses", &WindowNames::ExpenseSheet},
    {"Launch", "Start-up && Operations", &WindowNames::Interview},
    {"BPLAN", "Business Plan", &WindowNames::PlanEditor},
};

// The label does not react to clicks by itself; eventFilter handles the logo's and the banner's
// releases.
QLabel* ClickablePicture(QWidget* parent, const QPixmap& pixmap, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(pixmap);
    label->setFixedSize(pixmap.size());
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

}  // namespace

// The order sets the layout from top to bottom: the top panel, the stretching client area, then
// the banner panel. The timer is made here but started only in Load.
MainWindow::MainWindow(ShellContext& context) : context_(context), state_(context.State) {
    setObjectName(QStringLiteral("PGMStart"));
    menus_ = std::make_unique<MainMenus>(menuBar());

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setCentralWidget(central);

    BuildTopPanel();
    layout->addWidget(topPanel_);

    clientArea_ = new QWidget(central);
    clientArea_->setObjectName(QStringLiteral("ClientArea"));
    clientArea_->setAutoFillBackground(true);
    QPalette workspace = clientArea_->palette();
    // The workspace takes the palette's Dark colour as its background.
    workspace.setColor(QPalette::Window, workspace.color(QPalette::Dark));
    clientArea_->setPalette(workspace);
    clientArea_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(clientArea_, 1);
    // Child windows are hosted in the client area.
    registry_ = new WindowRegistry(clientArea_);

    BuildBanner();
    layout->addWidget(adPanel_);

    timer_ = new QTimer(this);
    // Every second tick of this 10-second interval changes the banner picture, so a picture stays
    // for 20 seconds.
    timer_->setInterval(10000);
    connect(timer_, &QTimer::timeout, this, &MainWindow::BannerTick);
    ConnectShellCommands();
}

MainWindow::~MainWindow() = default;

// The texture is built on the first call and then kept for later calls.
const QPixmap& MainWindow::TexMap() const {
    if (texMap_.isNull()) texMap_ = TexturePicture();
    return texMap_;
}

void MainWindow::BuildTopPanel() {
    topPanel_ = new QFrame(this);
    topPanel_->setObjectName(QStringLiteral("SSPanel1"));
    topPanel_->setFrameShape(QFrame::StyledPanel);
    topPanel_->setFixedHeight(DesignPixels(900));
    topPanel_->installEventFilter(this);
    auto* row = new QHBoxLayout(topPanel_);
    row->setContentsMargins(0, DesignPixels(120), DesignPixels(120), 0);
    row->setSpacing(10);

    tabStrip_ = new QTabBar(topPanel_);
    tabStrip_->setObjectName(QStringLiteral("TabStrip1"));
    tabStrip_->setExpanding(false);
    tabStrip_->setDrawBase(false);
    tabStrip_->setIconSize(QSize(20, 20));
    for (const SectionTabInfo& tab : kSectionTabs) {
        const int i = tabStrip_->addTab(QString::fromLatin1(tab.caption));
        // Position i holds tab number i + 1; SectionWindowName and SelectSectionTab both count
        // from 1.
        tabStrip_->setTabData(i, QString::fromLatin1(tab.key));
    }
    tabStrip_->installEventFilter(this);
    // A click on any tab switches, also on the tab selected already.
    connect(tabStrip_, &QTabBar::currentChanged, this, [this] { SwitchSection(); });
    // currentChanged does not fire for a click on the tab already selected. This handler covers
    // only that case, so a click on another tab switches once.
    connect(tabStrip_, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index >= 0 && index == tabStrip_->currentIndex()) SwitchSection();
    });
    row->addWidget(tabStrip_, 0, Qt::AlignBottom);

    // The six buttons start hidden; SetReportButtonEnabled and ReportButton address them by index
    // 0 to 5.
    const char* captions[] = {"Year 1", "Year 2", "Year 3", "Summary", "Print...", "Close"};
    for (int i = 0; i < 6; ++i) {
        reportButtons_[i] = new QPushButton(QLatin1String(captions[i]), topPanel_);
        reportButtons_[i]->setObjectName(QStringLiteral("ReportButton%1").arg(i));
        reportButtons_[i]->setVisible(false);
        row->addWidget(reportButtons_[i], 0, Qt::AlignVCenter);
    }

    toolbar2_ = new QToolBar(topPanel_);
    toolbar2_->setObjectName(QStringLiteral("Toolbar2"));
    // A null pair becomes a separator. The object name is the key that WorksheetButton looks up.
    const char* sheetKeys[][2] = {{"CUT", "Cut"},
                                  {"COPY", "Copy"},
                                  {"PASTE", "Paste"},
                                  {"DELETE", "Delete"},
                                  {nullptr, nullptr},
                                  {"PROP", "Edit Row Properties"},
                                  {"FUNCTION", "Functions..."},
                                  {nullptr, nullptr},
                                  {"CHART", "View chart"},
                                  {"REPORT", "View report"}};
    for (const auto& key : sheetKeys) {
        if (key[0] == nullptr) {
            toolbar2_->addSeparator();
            continue;
        }
        QAction* action = toolbar2_->addAction(QLatin1String(key[1]));
        action->setObjectName(QLatin1String(key[0]));
        action->setToolTip(QLatin1String(key[1]));
    }
    toolbar2_->setVisible(false);
    row->addWidget(toolbar2_, 0, Qt::AlignVCenter);

    // The year buttons hold the program's YearView; the toolbar itself is never seen.
    toolbar3_ = new QToolBar(this);
    // Parented to the window but never added to a layout, so it never shows.
    toolbar3_->setObjectName(QStringLiteral("Toolbar3"));
    yearGroup_ = new QActionGroup(toolbar3_);
    // At most one year is checked, but none may be; EnsureViewButton and YearView handle that
    // case.
    yearGroup_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    const char* yearKeys[][2] = {{"YEAR1", "Year 1"}, {"YEAR2", "Year 2"}, {"YEAR3", "Year 3"}, {"YEARSUM", "Summary"}};
    for (const auto& key : yearKeys) {
        QAction* action = toolbar3_->addAction(QLatin1String(key[1]));
        action->setObjectName(QLatin1String(key[0]));
        action->setCheckable(true);
        yearGroup_->addAction(action);
    }
    toolbar3_->addSeparator();
    toolbar3_->addAction(QStringLiteral("Print..."))->setObjectName(QStringLiteral("PRINT"));
    yearGroup_->actions().front()->setChecked(true);
    toolbar3_->setVisible(false);

    tbToolBar_ = new QToolBar(topPanel_);
    tbToolBar_->setObjectName(QStringLiteral("tbToolBar"));
    // An empty key stands for a separator.
    for (const char* key : {"Back", "Forward", "Stop", "Refresh", "Home", "", "Print", "Close"}) {
        if (*key == '\0') {
            tbToolBar_->addSeparator();
            continue;
        }
        QAction* action = tbToolBar_->addAction(QLatin1String(key));
        action->setObjectName(QLatin1String(key));
        action->setToolTip(QLatin1String(key));
    }
    tbToolBar_->setVisible(false);
    row->addWidget(tbToolBar_, 0, Qt::AlignVCenter);
    row->addStretch(1);

    ledgrinReturn_ =
        ClickablePicture(topPanel_, LedgrinReturnPixmap(DesignPixels(780) - 8), QStringLiteral("LedgrinReturn"));
    ledgrinReturn_->setToolTip(QStringLiteral("Return to Ledgrin"));
    ledgrinReturn_->setVisible(false);
    row->addWidget(ledgrinReturn_, 0, Qt::AlignVCenter);
    // The band above the tabs is there only while something is shown in it.
    for (QWidget* part : BandParts()) part->installEventFilter(this);
    UpdateTopPanelHeight();
    topPanel_->setVisible(false);
}

// The tab strip is not included: only these parts decide whether the band above the tabs is
// needed.
QList<QWidget*> MainWindow::BandParts() const {
    QList<QWidget*> parts{toolbar2_, tbToolBar_, ledgrinReturn_};
    for (QPushButton* button : reportButtons_) parts << button;
    return parts;
}

void MainWindow::UpdateTopPanelHeight() {
    const QList<QWidget*> parts = BandParts();
    // isHidden rather than isVisible, so that the result still holds while the top panel itself is
    // hidden.
    const bool band = std::any_of(parts.begin(), parts.end(), [](const QWidget* part) { return !part->isHidden(); });
    const int tabsHeight = tabStrip_->sizeHint().height();
    topPanel_->layout()->setContentsMargins(0, band ? DesignPixels(120) : 0, DesignPixels(120), 0);
    // With the band, the panel is at least the design height; without it, the panel shrinks to the
    // tabs.
    topPanel_->setFixedHeight(band ? std::max(DesignPixels(900), tabsHeight) : tabsHeight);
}

void MainWindow::SetLedgrinReturnVisible(bool visible) {
    ledgrinReturn_->setVisible(visible);
}

void MainWindow::BuildBanner() {
    adPanel_ = new QFrame(this);
    adPanel_->setObjectName(QStringLiteral("AdPanel"));
    adPanel_->setFrameShape(QFrame::StyledPanel);
    adPanel_->setFixedHeight(DesignPixels(1095));
    auto* row = new QHBoxLayout(adPanel_);
    row->setContentsMargins(DesignPixels(120), 0, DesignPixels(120), 0);
    logo_ = ClickablePicture(adPanel_, LogoPicture(), QStringLiteral("SSPanel2"));
    logo_->setVisible(false);
    logo_->installEventFilter(this);
    row->addWidget(logo_, 0, Qt::AlignVCenter);
    row->addStretch(1);
    adPic_ = ClickablePicture(adPanel_, BannerPicture(0), QStringLiteral("AdPic"));
    adPic_->installEventFilter(this);
    row->addWidget(adPic_, 0, Qt::AlignVCenter);
}

void MainWindow::ConnectShellCommands() {
    // Exit goes through closeEvent, so it asks about saving like any other close.
    connect(menus_->Item(QStringLiteral("File_Exit")), &QAction::triggered, this, &QWidget::close);
    connect(menus_->Item(QStringLiteral("Help_About")), &QAction::triggered, this, [this] {
        AboutDialog about(state_, this);
        RunDialog(about);
    });
    connect(menus_->Item(QStringLiteral("Help_Topics")), &QAction::triggered, this,
            [this] { context_.Help.ShowContents(); });
    for (const char* name : {"File_Upgrade", "Help_Upgrade"}) {
        connect(menus_->Item(QLatin1String(name)), &QAction::triggered, this,
                [this] { OpenWebAddress(state_.Env.UpgradeAddress, true); });
    }
    connect(menus_->Item(QStringLiteral("Help_BPTips")), &QAction::triggered, this, [this] {
        if (ShowPlanTips) ShowPlanTips();
    });
    // The main window's own: a dialog's F1 opens the dialog's topic.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    f1->setContext(Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, this, [this] {
        const ChildWindow* active = registry_->ActiveWindow();
        // Falls back to the window's own topic when there is no active child or the child's topic
        // is 0.
        ShowHelp(active != nullptr && active->HelpContextId() != 0 ? active->HelpContextId() : helpContextId_);
    });
}

int MainWindow::SectionTabImageSet(const AppState& state) {
    // "$" outside the UK gives set 4; any other sign, or the UK, gives set 5.
    return (state.Env.CurrencySign != QLatin1String("$") || state.Engine.IsUk()) ? 5 : 4;
}

void MainWindow::UpdateTabImageSet() {
    const int set = SectionTabImageSet(state_);
    // Cached icons are keyed without the sign, so the cache is cleared only when the sign changes.
    if (set == tabImageSet_ && state_.Env.CurrencySign == tabSign_) return;
    tabImageSet_ = set;
    if (tabSign_ != state_.Env.CurrencySign) tabIcons_.clear();
    tabSign_ = state_.Env.CurrencySign;
    UpdateTabImages();
}

void MainWindow::Load() {
    tabImageSet_ = SectionTabImageSet(state_);
    tabSign_ = state_.Env.CurrencySign;
    UpdateTabImages();
    // Large enough for the section tabs and a page side by side; where the window manager
    // does not maximize it (or the user restores it) it stays usable.
    resize(kFirstWidth, kFirstHeight);
    setWindowTitle(state_.Env.ProductName);
    menus_->Item(QStringLiteral("Help_About"))
        ->setText(QStringLiteral("&About ") + state_.Env.ProductName + QStringLiteral("..."));
    if (!state_.Opts.ShowBanner) adPanel_->setVisible(false);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // The size is bounded to the available area and the window centred; this becomes the
        // restored size once maximized.
        resize(size().boundedTo(area.size()));
        move(area.center() - rect().center());
    }
    setWindowState(windowState() | Qt::WindowMaximized);
    ShowBannerPicture(state_.Window.BannerPicture);
    if (BuildRecentFilesMenu) BuildRecentFilesMenu();
    setWindowIcon(ProgramIcon());
    menus_->Item(QStringLiteral("Help_Res4"))->setText(state_.Env.ProductName + QStringLiteral(" &on-line..."));
    logo_->setVisible(true);
    timer_->start();
}

QString MainWindow::SectionWindowName(int tab) const {
    // Tab 6 opens the plan introduction while the plan shows it, else the plan editor; tabs 1 to 5
    // come from the table.
    if (tab < 1 || tab > 6) return {};
    if (tab == 6) {
        return PlanIntroductionShown(state_.Plan().Plan) ? WindowNames::PlanIntroduction : WindowNames::PlanEditor;
    }
    return *kSectionTabs[tab - 1].window;
}

void MainWindow::UpdateTabImages() {
    for (int i = 0; i < tabStrip_->count(); ++i) {
        // Each set, tab number and selected state is drawn once; switching tabs reuses the cached
        // icons.
        const auto key = std::make_tuple(tabImageSet_, i + 1, i == tabStrip_->currentIndex());
        auto icon = tabIcons_.find(key);
        if (icon == tabIcons_.end()) {
            icon = tabIcons_.emplace(key, SectionTabIcon(tabImageSet_, i + 1, i == tabStrip_->currentIndex(), tabSign_))
                       .first;
        }
        tabStrip_->setTabIcon(i, icon->second);
    }
    UpdateTopPanelHeight();  // the icons set the tabs' height
}

// setCurrentIndex on the current tab emits nothing, so the switch is called directly.
void MainWindow::SelectSectionTab(int tab) {
    if (tab < 1 || tab > tabStrip_->count()) return;
    if (tabStrip_->currentIndex() == tab - 1) {
        SwitchSection();
    } else {
        tabStrip_->setCurrentIndex(tab - 1);  // currentChanged switches
    }
}

void MainWindow::SwitchSection() {
    // A switch asked for during a switch only moves the focus to the active page's Next button.
    if (sectionSwitchInProgress_) {
        FocusNextButton(registry_->ActiveWindow());
        return;
    }
    FlagScope inProgress(sectionSwitchInProgress_, true);
    // Updates are frozen only while maximized. The guard restores them on every return.
    const bool lock = isMaximized();
    if (lock) setUpdatesEnabled(false);
    ScopeGuard unlock([this, lock] {
        if (lock) setUpdatesEnabled(true);
    });
    UpdateTabImages();
    const QString target = SectionWindowName(tabStrip_->currentIndex() + 1);
    const ChildWindow* active = registry_->ActiveWindow();
    // When the target is already active, the other windows are left as they are.
    if (target.isEmpty() || (active != nullptr && active->Name() == target)) return;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The scope ends before the others are unloaded, so the wait cursor is restored first even
        // if Show throws.
        ScopeGuard pointer([] { QApplication::restoreOverrideCursor(); });
        registry_->Show(target);
        // Recorded before CloseOtherSectionWindows, which passes over this name.
        state_.Window.CurrentSectionForm = target;
    }
    CloseOtherSectionWindows();
}

void MainWindow::CloseOtherSectionWindows() {
    // Unloading may load or close other windows: scan again after each, from a fresh list, and
    // pass over a window that refuses to close.
    std::vector<const ChildWindow*> refused;
    // Each round hides the plan editor, unloads a window or marks it as refused, so hidden and
    // refused windows are never picked again and the loop ends.
    for (;;) {
        ChildWindow* next = nullptr;
        for (ChildWindow* window : registry_->LoadedWindows()) {
            if (window->isHidden() || window->Name() == state_.Window.CurrentSectionForm) continue;
            if (std::find(refused.begin(), refused.end(), window) != refused.end()) continue;
            next = window;
            break;
        }
        if (next == nullptr) return;
        if (next->Name() == WindowNames::PlanEditor) {
            registry_->Hide(next);  // the plan editor stays loaded
        } else if (!registry_->Unload(next)) {
            refused.push_back(next);
        }
    }
}

void MainWindow::SetTabStripVisible(bool visible) {
    tabStrip_->setVisible(visible);
}

void MainWindow::SetReportButtonsVisible(bool visible) {
    for (QPushButton* button : reportButtons_) button->setVisible(visible);
}

void MainWindow::SetReportButtonEnabled(int button, bool enabled) {
    if (button >= 0 && button < 6) reportButtons_[button]->setEnabled(enabled);
}

QPushButton* MainWindow::ReportButton(int index) const {
    return index >= 0 && index < 6 ? reportButtons_[index] : nullptr;
}

void MainWindow::SetYearButtonsEnabled(bool enabled) {
    for (QAction* action : yearGroup_->actions()) action->setEnabled(enabled);
}

bool MainWindow::YearButtonsEnabled() const {
    // Reads the first action only; SetYearButtonsEnabled sets all of them alike.
    return yearGroup_->actions().front()->isEnabled();
}

void MainWindow::PressYearButton(int yearView) {
    const QList<QAction*> buttons = yearGroup_->actions();
    if (yearView < 1 || yearView > buttons.size()) return;
    // 1 to 3 are the years and 4 is the summary, in the order the actions were added.
    buttons[yearView - 1]->setChecked(true);
}

int MainWindow::YearView() const {
    const QList<QAction*> buttons = yearGroup_->actions();
    for (int i = 0; i < buttons.size(); ++i) {
        if (buttons[i]->isChecked()) return i + 1;
    }
    // When no year is checked, the first year is reported.
    return 1;
}

void MainWindow::EnsureViewButton() {
    if (yearGroup_->checkedAction() == nullptr) PressYearButton(1);
}

void MainWindow::SetWorksheetToolbarVisible(bool visible) {
    toolbar2_->setVisible(visible);
}

void MainWindow::SetBrowserToolbarVisible(bool visible) {
    tbToolBar_->setVisible(visible);
}

// Looked up by object name; an unknown key gives nullptr.
QAction* MainWindow::BrowserButton(const QString& key) const {
    return tbToolBar_->findChild<QAction*>(key);
}

QAction* MainWindow::WorksheetButton(const QString& key) const {
    return toolbar2_->findChild<QAction*>(key);
}

QAction* MainWindow::YearToolbarButton(const QString& key) const {
    return toolbar3_->findChild<QAction*>(key);
}

void MainWindow::SetWorksheetButtonsEnabled(bool enabled) {
    // Separators are skipped.
    for (QAction* action : toolbar2_->actions()) {
        if (!action->isSeparator()) action->setEnabled(enabled);
    }
}

void MainWindow::UpdateMenuPrint() {
    QAction* print = menus_->Item(QStringLiteral("File_Print"));
    // Print is enabled on every call. The text follows the active child's form tag, and no child
    // gives the business-plan text.
    print->setEnabled(true);
    const ChildWindow* active = registry_->ActiveWindow();
    const QString tag = active != nullptr ? active->FormTag() : QString();
    if (tag == FormTags::Chart) {
        print->setText(QStringLiteral("&Print Graph..."));
    } else if (tag == FormTags::Report) {
        print->setText(QStringLiteral("&Print Report..."));
    } else if (tag == FormTags::Browser) {
        print->setText(QStringLiteral("&Print Page..."));
    } else {
        print->setText(QStringLiteral("&Print Business Plan..."));
    }
}

void MainWindow::ShowHelp(int contextId) {
    context_.Help.ShowContext(contextId);
}

void MainWindow::BannerTick() {
    if (++state_.Window.BannerTicks < 2) return;
    // The picture advances on every second tick and cycles 0, 1, 2: after 2 comes 0.
    state_.Window.BannerPicture = (state_.Window.BannerPicture + 1) % 3;
    ShowBannerPicture(state_.Window.BannerPicture);
    state_.Window.BannerTicks = 0;
}

void MainWindow::ShowBannerPicture(int index) {
    // Setting the same picture again is skipped.
    if (index == bannerShown_) return;
    adPic_->setPixmap(BannerPicture(index));
    bannerShown_ = index;
}

void MainWindow::OpenWebAddress(const QString& address, bool warnFirst) {
    // The warning appears only when asked for and not turned off in the options. Declining opens
    // nothing; confirming stores the options first.
    if (warnFirst && !state_.Opts.NoWebWarning) {
        WebWarningDialog warn(state_, this);
        RunDialog(warn);
        if (!warn.Confirmed()) return;
        StoreOptions();
    }
    ShellOpenDocument(state_, context_.Svc.Documents, context_.Svc.Messages, address);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // A part's own setVisible sends these events to it, so the band follows each change.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
        const QList<QWidget*> parts = BandParts();
        if (parts.contains(qobject_cast<QWidget*>(watched))) UpdateTopPanelHeight();
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        // The banner and the logo open their addresses without the warning.
        if (watched == adPic_) OpenWebAddress(state_.Env.UpgradeAddress, false);
        if (watched == logo_) OpenWebAddress(state_.Env.WebSiteAddress, false);
        if (watched == topPanel_) {
            // The main window's help topic follows the active child.
            if (const ChildWindow* active = registry_->ActiveWindow()) helpContextId_ = active->HelpContextId();
        }
    } else if (event->type() == QEvent::MouseButtonPress && watched == topPanel_) {
        ChildWindow* active = registry_->ActiveWindow();
        if (active != nullptr && active->Name() == WindowNames::PlanEditor) {
            // The flag is set only while the editor takes the focus back.
            FlagScope skip(state_.Window.SkipEditorLostFocus, true);
            active->setFocus(Qt::MouseFocusReason);
        }
    } else if (event->type() == QEvent::FocusIn && watched == tabStrip_) {
        // The tab strip never keeps the focus: the page's "&Next >" takes it, so the page
        // stores its shown answer before the section changes.
        FocusNextButton(registry_->ActiveWindow());
    }
    // No event is consumed; each one goes on to the base class.
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    // The question index is closed on every resize of the main window.
    if (state_.Window.IndexWindowOpen) registry_->Unload(WindowNames::QuestionIndex);
    QMainWindow::resizeEvent(event);
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Activate();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Platforms without window activation (offscreen) still get the first activation.
    QTimer::singleShot(0, this, [this] {
        if (!state_.Window.MainWindowActivated) Activate();
    });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // After Shutdown, a later close is accepted without asking again.
    if (shutDown_) {
        event->accept();
        return;
    }
    // Without the hook, closing goes ahead.
    const bool go = !ConfirmSaveChanges || ConfirmSaveChanges();
    // The open plan heads the recent-files list, whatever the answer.
    if (!state_.Plan().PlanIsSample && AddRecentFile) {
        AddRecentFile(QString::fromStdString(state_.Plan().CurrentPlanFile));
        if (BuildRecentFilesMenu) BuildRecentFilesMenu();
    }
    // A positive count means some windows refused to unload: the close is cancelled and Shutdown
    // does not run.
    if (!go || registry_->UnloadAll() > 0) {
        event->ignore();
        return;
    }
    Shutdown();
    event->accept();
}

void MainWindow::StoreOptions() {
    SaveOptions(context_.Settings, state_);
}

void MainWindow::Shutdown() {
    // Set first, so that a close caused by the ShutDown signal is accepted at once.
    shutDown_ = true;
    timer_->stop();
    StoreOptions();
    if (state_.Window.IndexWindowOpen) registry_->Unload(WindowNames::QuestionIndex);
    context_.Svc.Temp.DeleteTempFiles();
    context_.Help.Quit();
    if (EndPdfDriver) EndPdfDriver();
    // There is no component registration to restore, and the program's folders were never
    // hidden: nothing else to undo.
    Q_EMIT ShutDown();
}

}  // namespace cindral
