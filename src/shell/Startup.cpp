#include "shell/Startup.h"

#include "binder/BinderSession.h"
#include "charts/ChartDrawing.h"
#include "import/LedgrinSession.h"
#include "interview/company/CountryAnswers.h"
#include "model/PlanDefaults.h"
#include "model/PlanFile.h"
#include "model/PrivateFolders.h"
#include "platform/forms/WindowContext.h"
#include "platform/forms/WindowNames.h"
#include "platform/forms/WindowUtilities.h"
#include "platform/help/HelpWindow.h"
#include "platform/services/TempFolderService.h"
#include "shell/Country.h"
#include "shell/FileCommands.h"
#include "shell/Folders.h"
#include "shell/FontConfiguration.h"
#include "shell/LedgrinLinks.h"
#include "shell/MainWindow.h"
#include "shell/MenuCommands.h"
#include "shell/Options.h"
#include "shell/Pictures.h"
#include "shell/PrintCommands.h"
#include "shell/RecentFiles.h"
#include "shell/ReportCommands.h"
#include "shell/ResourcesWindow.h"
#include "shell/SettingsStore.h"
#include "shell/ShellDialogs.h"
#include "shell/ShellWorkspace.h"
#include "shell/SingleInstance.h"
#include "shell/StartThreads.h"
#include "shell/StoredPlanOutline.h"
#include "shell/SubsystemWindows.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QImageReader>

#include <future>
#include <memory>
#include <thread>
#include <vector>

namespace cindral {

struct Shell::OwnedServices {
    QtMessageService Messages;
    QtFileDialogService FileDialogs;
    QtDocumentOpener Documents;
    QtPrintService Printing;
    PrivateTempFolder Temp;
    SystemClock Today;
};

struct Shell::Context {
    ShellContext Value;
};

// Work done on threads of their own while the main thread starts the program. The main window
// is shown without waiting for them; they are joined when the program ends.
struct Shell::Preloading {
    std::vector<std::thread> Threads;
    ~Preloading() {
        for (std::thread& thread : Threads) thread.join();
    }
};

Shell::Shell(const StartupOptions& options) : settings_(std::make_unique<SettingsStore>(options.SettingsFolder)) {
    if (options.InjectedServices) {
        services_.emplace(*options.InjectedServices);
        // The plan files keep their temporary files inside the given temporary folder.
        injectedTemp_ = std::make_unique<TempFolder>(services_->Temp.Folder().toStdString());
        planTemp_ = injectedTemp_.get();
    } else {
        // A run ended by a signal removes its private folder; the next start removes those of
        // runs that crashed.
        EndOnTerminationSignals();
        owned_ = std::make_unique<OwnedServices>();
        services_.emplace(Services{owned_->Messages, owned_->FileDialogs, owned_->Documents, owned_->Printing,
                                   owned_->Temp, owned_->Today});
        planTemp_ = &owned_->Temp.Model();
    }
}

Shell::~Shell() {
    preloading_.reset();
    fileCommands_.reset();
    planFiles_.reset();
    workspace_.reset();
    mainWindow_.reset();
    help_.reset();
}

WindowRegistry& Shell::Windows() {
    return mainWindow_->Windows();
}

namespace {

// The rich-text pane is our own component: there is no component to register at start-up and
// none to restore at exit, and no library named by a setting is ever loaded.
void ForceTextControl() {}

}  // namespace

std::unique_ptr<Shell> RunStartup(const StartupOptions& options) {
    std::unique_ptr<Shell> shell(new Shell(options));
    shell->preloading_ = std::make_unique<Shell::Preloading>();
    std::vector<std::thread>& preloading = shell->preloading_->Threads;
    // Work Qt does once per process and keeps for every thread: its image format plugins are
    // loaded (Qt asks every one of them when a picture file is read, as the menu bar's extension
    // button does soon after the start), and its font list is filled as soon as the font
    // configuration is read. Before the font list, that second thread finds the title panels'
    // face, which is asked of the font configuration, not of the font list, and which the main
    // window waits for. (Fonts themselves are not loaded ahead: Qt loads them one at a time for
    // all threads, and keeps each for its own thread.)
    std::promise<QString> captionFont;
    std::future<QString> captionFontName = captionFont.get_future();
    const int mainProcessor = CurrentProcessor();
    preloading.emplace_back([mainProcessor] {
        KeepOffProcessor(mainProcessor);
        (void)QImageReader::supportedImageFormats();
    });
    preloading.emplace_back([mainProcessor, found = std::move(captionFont)]() mutable {
        KeepOffProcessor(mainProcessor);
        AwaitFontConfiguration();
        found.set_value(GetCaptionFontName());
        (void)QFontDatabase::families();
    });
    AppState& s = shell->state_;
    Environment& env = s.Env;
    const Services& svc = *shell->services_;

    env.ThemeActive = true;
    env.ProductName = QStringLiteral("Cindral");

    shell->lock_ = std::make_unique<SingleInstanceLock>(options.RuntimeFolder);
    if (!shell->lock_->Acquired()) {
        MessageRequest request;
        request.Title = env.ProductName;
        request.Text = env.ProductName + QStringLiteral(" is already running.");
        request.Icon = MessageIcon::Warning;
        request.Beep = true;
        svc.Messages.Ask(request);
        return nullptr;
    }

    LoadOptions(*shell->settings_, s);
    // The country the options remember, else the desktop's; its currency sign and, below, its
    // spelling lexicons, depreciation classes and new-plan defaults.
    env.Locale = options.Locale;
    const QString country = RunCountry(*shell->settings_, s);
    s.Engine.SetCountryCode(country.toStdString());
    env.CurrencySign = CurrencySignFor(country);
    // The pictures the main window shows first are drawn meanwhile; the main window takes them as
    // it is made, or draws one itself that is not ready. The welcome page is on the first tab.
    preloading.emplace_back(
        [mainProcessor = CurrentProcessor(), tabImageSet = MainWindow::SectionTabImageSet(s), sign = env.CurrencySign] {
            KeepOffProcessor(mainProcessor);
            AwaitFontConfiguration();
            DrawStartPicturesAhead(tabImageSet, 1, sign);
        });
    SelectStoredPrinter(*shell->settings_, s, svc.Printing);
    env.ProgramFolder =
        options.ProgramFolder.isEmpty() ? QCoreApplication::applicationDirPath() : options.ProgramFolder;
    env.DocumentsFolder = FindPlanFolder(options.DocumentsFolder);
    env.PlanFolder = env.DocumentsFolder + u'/';
    env.CurrentFolder = env.DocumentsFolder;
    env.SampleFolder = options.SampleFolder.isEmpty() ? FindSampleFolder(env.ProgramFolder) : options.SampleFolder;
    ImportOtherEditionPlans(*shell->settings_, env.DocumentsFolder);

    // The splash window is a picture drawn while Cindral was built: it waits for no font.
    std::unique_ptr<SplashWindow> splash;
    if (options.ShowSplash) {
        splash = std::make_unique<SplashWindow>();
        splash->show();
        QCoreApplication::processEvents();
    }
    // From here on text is measured and drawn.
    AwaitFontConfiguration();

    // The chart probe: charts are drawn by the chart drawing module, opened when the first chart
    // is made; without it the Graphs menu stays disabled. The accounting package is answered by
    // our request processor, which is always there; the company file it reads is chosen by the
    // user at the first import.
    env.ChartsUnavailable = !ChartDrawingFound();
    env.LedgrinAvailable = true;
    env.UserDataFolder = FindUserDataFolder(options.UserDataFolder);
    const SpellingLexicons lexicons =
        ChooseSpellingLexicons(QString::fromStdString(s.Engine.CountryCode()), env.UserDataFolder);
    env.MainLexicon = lexicons.Main;
    env.UserLexicon = lexicons.User;
    env.CorrectionLexicon = lexicons.Corrections;
    env.HandCursor = Qt::PointingHandCursor;
    env.CaptionFontName = captionFontName.get();
    ForceTextControl();
    s.Window.FirstActivationPending = true;
    env.DisplayColors = CountDisplayColors();
    env.DataFolder = options.DataFolder.isEmpty() ? FindDataFolder(env.ProgramFolder) : options.DataFolder;
    if (!env.DataFolder.endsWith(u'/')) env.DataFolder += u'/';
    env.HelpFolder = env.DataFolder + QStringLiteral("help/");
    env.TempFolder = QString::fromStdString(shell->planTemp_->Path().string()) + u'/';
    env.WebSiteAddress = QStringLiteral("https://www.brevant.example/");
    env.UpgradeAddress = QStringLiteral("https://www.brevant.example/upgrade");
    s.Window.BannerTicks = 0;
    s.Session.FunctionChoice = 0;
    s.Session.FunctionPercent = 10;
    s.Plan().CurrentPlanFile.clear();

    ResetPlanToDefaults(s.Plan(), s.Engine.CountryCode(), svc.Today);
    QCoreApplication::processEvents();
    env.TextFolder = LocateTextFolder(env.ProgramFolder, env.DataFolder);

    shell->help_ = std::make_unique<HelpSession>(env.HelpFolder, env.ProductName);
    shell->context_ = std::make_unique<Shell::Context>(Shell::Context{{s, svc, *shell->settings_, *shell->help_}});
    shell->mainWindow_ = std::make_unique<MainWindow>(shell->context_->Value);
    MainWindow& main = *shell->mainWindow_;
    main.Windows().Register(ResourcesWindow::kWindowName,
                            [&s, &main, svc] { return std::make_unique<ResourcesWindow>(s, main, svc); });
    // The plan editor reads the outline block of the plan file open when it loads.
    Shell* owner = shell.get();
    PlanEditorSources planSources{[owner] { return owner->planFiles_->ReadOutlineBlock(); }, shell->planTemp_};
    // A session shows the way back to the package. An import that writes stores the company
    // file chosen for it and brings the company file's country: the plan's list answers are carried to that country's
    // lists (the user is told of any that need a new choice), the plan follows the country's currency sign, spelling
    // words and tab pictures and records it, and the country is remembered for the next start.
    const SettingsStore& settings = *shell->settings_;
    auto companyFile = std::make_shared<CompanyFileChoice>();
    auto imports = MakeImportLinks(
        WindowContext{s, main, svc}, CompanyFileProcessors(settings, svc.FileDialogs, env.DocumentsFolder, companyFile),
        [&main] { main.SetLedgrinReturnVisible(true); },
        [&s, &main, &settings, svc, companyFile](const std::string& found) {
            StoreCompanyFileChoice(settings, *companyFile);
            const CarriedAnswers carried = CarryAnswersToCountry(s.Plan().Plan, s.Engine.CountryCode(), found);
            const std::string told = CarriedAnswersMessage(carried, found);
            if (!told.empty()) svc.Messages.Show(QString::fromStdString(told), MessageIcon::Information);
            RememberCountry(settings, QString::fromStdString(found));
            UseCountry(s, QString::fromStdString(found));
            s.Plan().Plan.RecordedCountry = CountryRecordByte(found);
            main.UpdateTabImageSet();
        });
    RegisterSubsystemWindows(main.Windows(), WindowContext{s, main, svc}, planSources, imports);
    ConnectImportLinks(main.Windows(), imports);
    ConnectReportCommands(main, WindowContext{s, main, svc});
    ConnectPrintCommands(main, WindowContext{s, main, svc});
    shell->workspace_ = std::make_unique<ShellWorkspace>(main, svc.Temp);
    shell->planFiles_ = std::make_unique<PlanFiles>(s.Plan(), *shell->workspace_, *shell->planTemp_);
    shell->fileCommands_ = std::make_unique<FileCommands>(s, svc, *shell->planFiles_, main, *shell->settings_);
    FileCommands& files = *shell->fileCommands_;
    shell->menuCommands_ = new MenuCommands(s, svc, main, files);
    main.BuildRecentFilesMenu = [&files] { files.BuildRecentFilesMenu(); };
    main.AddRecentFile = [&files](const QString& path) { files.AddRecentFile(path); };
    main.OpenPlanFile = [&files](const QString& path) { return files.OpenPlanFile(path); };
    main.ConfirmSaveChanges = [&files] { return files.ConfirmSaveChanges(); };
    shell->workspace_->OnUpdateMainCaption = [&files] { files.UpdateMainCaption(); };
    shell->workspace_->OnUsePlanCountry = [&s, &main](const std::string& planCountry) {
        UseCountry(s, QString::fromStdString(planCountry));
        main.UpdateTabImageSet();
    };
    // The plan file is closed (and its lock released) when the main window unloads.
    QObject::connect(&main, &MainWindow::ShutDown, &main,
                     [files = shell->planFiles_.get()] { files->ClosePlanFile(); });
    main.Load();
    // The plan print loop's windows; the PDF output is made ready once the main window is loaded.
    // A run nobody sees makes no plan editor: its binding reads the outline from the plan file.
    std::shared_ptr<StoredPlanOutline> storedOutline;
    if (options.Unseen) {
        main.MakeUnseen();
        storedOutline =
            std::make_shared<StoredPlanOutline>(*shell->planFiles_, *shell->planTemp_, s.Plan(), svc.Messages);
    }
    auto* binder = new BinderSession(
        WindowContext{s, main, svc},
        [owner, storedOutline]() -> PlanEditorLink* {
            if (PlanEditorLink* editor = owner->workspace_->LoadedPlanEditor()) return editor;
            return storedOutline.get();
        },
        &main);
    main.ShowPrintPlan = [binder] { return binder->ShowPrintPlan(); };
    main.ShowBinder = [binder](bool publish) { binder->ShowBinder(publish); };
    // "Review Plan..." of the print selection shows the plan review.
    binder->ShowReview = [&main] {
        if (main.ShowPlanReview) main.ShowPlanReview();
    };
    main.EndPdfDriver = [binder] { binder->Pdf().EndPdfDriver(); };
    binder->Pdf().InitPdfDriver(svc.Temp.Folder());
    s.Window.StartPlanFile =
        options.StartPlanFile.isEmpty() ? ChooseStartPlan(main.Menus(), env.PlanFolder) : options.StartPlanFile;

    WindowRegistry& windows = main.Windows();
    const bool startPlan = !s.Window.StartPlanFile.isEmpty();
    if (startPlan) windows.SetAutoShowChildren(false);
    // The start on a plan loads the welcome page and unloads it unseen; a run that shows
    // nothing does neither.
    const bool welcomeUnseen = startPlan && options.Unseen;
    if (!welcomeUnseen) windows.Load(WindowNames::Welcome);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    main.show();
    if (!startPlan) {
        s.Window.CurrentSectionForm = WindowNames::Welcome;
        windows.Show(WindowNames::Welcome);
    } else {
        if (!welcomeUnseen) windows.Unload(WindowNames::Welcome);
        windows.SetAutoShowChildren(true);
    }
    splash.reset();
    return shell;
}

}  // namespace cindral
