#include "shell/FileCommands.h"

#include "model/Error.h"
#include "model/FileNames.h"
#include "model/PlanDefaults.h"
#include "model/PlanFile.h"
#include "model/PlanModified.h"
#include "platform/forms/AppState.h"
#include "platform/forms/BusyPointer.h"
#include "platform/forms/WindowRegistry.h"
#include "platform/help/HelpIds.h"
#include "shell/Country.h"
#include "shell/MainWindow.h"
#include "shell/RecentFiles.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QToolBar>

#include <filesystem>

namespace cindral {

namespace fs = std::filesystem;

namespace {

const QString kPlanExtension = QString::fromLatin1(PlanFileExtension.data(), PlanFileExtension.size());  // ".bp1"

QString FromPath(const std::string& path) {
    return QString::fromStdString(path);
}

}  // namespace

QString PlanDisplayName(const QString& path) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) return path.left(std::max<qsizetype>(0, path.size() - 4));
    // The name as the folder lists it.
    QString name = info.fileName();
    const QStringList listed = info.dir().entryList(QDir::Files | QDir::Hidden | QDir::System);
    if (!listed.contains(name)) {
        for (const QString& entry : listed) {
            if (entry.compare(name, Qt::CaseInsensitive) == 0) {
                name = entry;
                break;
            }
        }
    }
    return name.size() > 4 ? name.left(name.size() - 4) : name;
}

FileCommands::FileCommands(AppState& state, Services services, PlanFiles& files, MainWindow& main,
                           const SettingsStore& settings)
    : state_(state),
      svc_(services),
      files_(files),
      main_(main),
      settings_(settings),
      accountsBaseline_(std::make_unique<AccountRowTable>(state.Plan().Accounts)) {}

FileCommands::~FileCommands() = default;

QString FileCommands::ProductName() const {
    return state_.Env.ProductName;
}

FileDialogResult FileCommands::AskForFile(const FileDialogRequest& request) {
    FileDialogResult chosen = svc_.FileDialogs.Run(request);
    if (main_.isVisible() && QApplication::activeModalWidget() == nullptr && QApplication::activeWindow() != &main_) {
        main_.activateWindow();
    }
    return chosen;
}

void FileCommands::Warn(const QString& text, const QString& title) {
    MessageRequest request;
    request.Title = title;
    request.Text = text;
    request.Icon = MessageIcon::Warning;
    request.Beep = true;
    svc_.Messages.Ask(request);
}

void FileCommands::Prologue() {
    FocusNextButton(main_.Windows().ActiveWindow());
    QCoreApplication::processEvents();
}

void FileCommands::SyncAccountRows() {
    *accountsBaseline_ = state_.Plan().Accounts;
}

void FileCommands::NoteAccountRowEdits() {
    PlanState& plan = state_.Plan();
    if (!(plan.Accounts == *accountsBaseline_)) plan.PlanChanged = true;
}

void FileCommands::UpdateMainCaption() {
    const QString name = PlanDisplayName(FromPath(state_.Plan().CurrentPlanFile));
    main_.setWindowTitle(name.isEmpty() ? ProductName() : name + QStringLiteral(" - ") + ProductName());
}

void FileCommands::AddRecentFile(const QString& path) {
    cindral::AddRecentFile(settings_, main_.Menus(), state_.Env.PlanFolder, path);
}

void FileCommands::BuildRecentFilesMenu() {
    cindral::BuildRecentFilesMenu(settings_, main_.Menus(), state_.Env.PlanFolder);
}

void FileCommands::RefreshSaveItem() {
    FileMenuDropDown();
}

bool FileCommands::ConfirmSaveChanges() {
    PlanState& plan = state_.Plan();
    // The answer on screen and edits of the account rows are part of what is compared.
    CommitPendingEdits(main_.Windows());
    NoteAccountRowEdits();
    if (!IsPlanModified(plan)) return true;
    for (;;) {
        MessageRequest ask;
        ask.Title = ProductName();
        ask.Icon = MessageIcon::Question;
        ask.Buttons = MessageButtons::YesNoCancel;
        ask.DefaultButton = MessageAnswer::Yes;
        if (!plan.CurrentPlanFile.empty()) {
            QString shown = plan.PlanIsSample ? samplePlanName_ : FromPath(plan.CurrentPlanFile);
            if (shown.isEmpty())
                shown = QString::fromLatin1(UnnamedPlanName.data(), UnnamedPlanName.size()) + kPlanExtension;
            ask.Text = QStringLiteral("Save changes to ") + PlanDisplayName(shown) + QStringLiteral("?");
        } else {
            ask.Text = QStringLiteral("Would you like to save the changes made to this plan?");
        }
        const MessageAnswer answer = svc_.Messages.Ask(ask);
        if (answer == MessageAnswer::Cancel) return false;
        if (answer == MessageAnswer::No) {
            plan.PlanChanged = false;
            return true;
        }
        // A sample is saved as a copy of the user's own, under a name the user chooses (the
        // sample's name in the documents folder is offered); cancelling Save As cancels the
        // command: the user has just answered.
        if (plan.PlanIsSample || plan.CurrentPlanFile.empty()) return SavePlanAs();
        const FileResult saved = files_.SavePlanFile();
        if (!saved) {
            // Nothing is thrown away when the plan could not be saved.
            Warn(QStringLiteral("Error attempting to save plan file.\n\n") + FromPath(saved.Message), ProductName());
            return false;
        }
        SyncAccountRows();
        AddRecentFile(FromPath(plan.CurrentPlanFile));
        BuildRecentFilesMenu();
        return true;
    }
}

void FileCommands::ForgetSample() {
    state_.Plan().PlanIsSample = false;
    samplePlanName_.clear();
    RefreshSaveItem();
}

bool FileCommands::EnsureOwnPlanFile() {
    PlanState& plan = state_.Plan();
    if (plan.PlanIsSample || plan.CurrentPlanFile.empty()) return SavePlanAs();
    return true;
}

FileResult FileCommands::SaveUnderName(const QString& target) {
    PlanState& plan = state_.Plan();
    const std::string previous = plan.CurrentPlanFile;
    const fs::path targetPath = target.toStdString();
    const PlanFileHandle& open = files_.OpenFile();
    bool madeCopy = false;
    std::error_code ec;
    if (files_.Work().LoadedPlanEditor() == nullptr && open.IsOpen() && !fs::equivalent(open.Path(), targetPath, ec)) {
        // The plan save writes the plan document only from the plan editor; without it the new
        // file keeps the document of the file the plan came from. A copy that fails would lose
        // that document: Save As stops with the reason, and the open plan stays the old one.
        const bool existed = fs::exists(targetPath, ec);
        try {
            CheckNotLockedByOthers(targetPath, open);
            (void)ReplaceFile(targetPath, open.ReadAll());
            madeCopy = !existed;
        } catch (const Error& error) {
            return FileResult::Failure(error.what());
        }
    }
    plan.CurrentPlanFile = targetPath.string();
    FileResult saved = files_.SavePlanFile();
    if (!saved) {
        plan.CurrentPlanFile = previous;
        if (madeCopy) fs::remove(targetPath, ec);
        return saved;
    }
    SyncAccountRows();
    return saved;
}

bool FileCommands::SavePlanAs() {
    PlanState& plan = state_.Plan();
    QString proposed = FromPath(plan.CurrentPlanFile);
    for (;;) {
        FileDialogRequest request;
        request.Mode = FileDialogMode::Save;
        request.Title = QStringLiteral("Save As...");
        request.InitialFolder = state_.Env.CurrentFolder;
        request.DefaultExtension = kPlanExtension.mid(1);
        request.FileName = proposed;
        request.FilterIndex = 1;
        request.Filters = FileFilter::ParseList(ProductName() + QStringLiteral("|*") + kPlanExtension);
        request.OverwritePrompt = true;
        request.PathMustExist = true;
        const FileDialogResult chosen = AskForFile(request);
        if (!chosen.Accepted) return false;
        if (chosen.ExtensionDiffers) {
            Warn(QStringLiteral("The file selected is not a valid plan file.  Extension must be ") + kPlanExtension,
                 QStringLiteral("Save As"));
            continue;
        }
        proposed = chosen.Path;
        const FileResult saved = SaveUnderName(chosen.Path);
        if (!saved) {
            Warn(QStringLiteral("Error attempting to save plan file.\n\n") + FromPath(saved.Message),
                 QStringLiteral("Save As"));
            continue;
        }
        AddRecentFile(FromPath(plan.CurrentPlanFile));
        BuildRecentFilesMenu();
        // The plan now has a file of the user's own, also when it came from the samples.
        ForgetSample();
        return true;
    }
}

void FileCommands::ResetToNewPlan() {
    Workspace& work = files_.Work();
    main_.CloseWorkSpace();
    files_.ClosePlanFile();
    work.DeleteTempFiles();
    ResetPlanToDefaults(state_.Plan(), state_.Engine.CountryCode(), svc_.Today);
    work.ClearComputedResults();
}

bool FileCommands::NewPlan() {
    if (!ConfirmSaveChanges()) return false;
    {
        BusyPointer busy;
        // A new plan follows the run's country, whatever the plan open before recorded; the
        // pages store their answers into the old plan under its own country first.
        main_.CloseWorkSpace();
        UseCountry(state_, RunCountry(settings_, state_));
        main_.UpdateTabImageSet();
        ResetToNewPlan();
        state_.Plan().CurrentPlanFile.clear();
        UpdateMainCaption();
        main_.BringItAllBack();
    }
    main_.SetWorksheetToolbarVisible(false);
    main_.SetYearToolbarVisible(false);
    SyncAccountRows();
    return true;
}

bool FileCommands::OpenPlanFile(const QString& path) {
    PlanState& plan = state_.Plan();
    const bool sample = IsSamplePlan(path);
    // A run nobody sees (the publish tool) only reads the plan: it shares the file, as a sample
    // is shared, with other such runs and with a run that has it open as a sample.
    const bool onlyRead = sample || main_.Unseen();
    std::string previous = std::exchange(plan.CurrentPlanFile, path.toStdString());
    const FileResult read = files_.ReadPlanFile(RunCountry(settings_, state_).toStdString(),
                                                onlyRead ? PlanFileLock::Shared : PlanFileLock::Exclusive);
    if (!read) {
        plan.CurrentPlanFile = std::move(previous);
        Warn(QStringLiteral("Cannot open the plan file.\n\n") + FromPath(read.Message), QStringLiteral("Open"));
        return false;
    }
    state_.Env.CurrentFolder = FromPath(files_.CurrentFolder().string());
    SyncAccountRows();
    if (sample) {
        TakeAsSample();
    } else if (!main_.Unseen()) {
        AddRecentFile(FromPath(plan.CurrentPlanFile));
        BuildRecentFilesMenu();
    }
    RefreshSaveItem();
    return true;
}

bool FileCommands::ClosePlan() {
    if (!ConfirmSaveChanges()) return false;
    main_.CloseWorkSpace();
    main_.WorksheetToolbar()->setEnabled(false);
    main_.YearToolbar()->setEnabled(false);
    main_.SetWorksheetToolbarVisible(false);
    main_.SetYearToolbarVisible(false);
    main_.TopPanel()->setVisible(false);
    main_.SetHelpContextId(help::kWelcome);
    // The plan stays in memory, but no plan is open: the title names none.
    main_.setWindowTitle(ProductName());
    files_.ClosePlanFile();
    PlanState& plan = state_.Plan();
    plan.Snapshot = plan.Plan;
    plan.PlanChanged = false;
    SyncAccountRows();
    return true;
}

}  // namespace cindral
