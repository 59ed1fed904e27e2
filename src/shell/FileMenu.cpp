// The File menu's commands over the plan-file procedures, and File > Clear.
#include "model/Error.h"
#include "model/PlanDefaults.h"
#include "model/PlanDocumentOptions.h"
#include "model/PlanFile.h"
#include "model/PlanFileFormat.h"
#include "platform/forms/AppState.h"
#include "platform/forms/BusyPointer.h"
#include "platform/forms/ScopeGuard.h"
#include "platform/forms/WindowNames.h"
#include "platform/forms/WindowRegistry.h"
#include "shell/FileCommands.h"
#include "shell/MainWindow.h"
#include "shell/RecentFiles.h"
#include "shell/ShellDialogs.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QPointer>

#include <QToolBar>
#include <functional>

namespace cindral {

namespace {

// The control the user was typing in gets the focus back once a save is done: the save moves
// it to the window's Next button and disables the workspace meanwhile.
ScopeGuard<std::function<void()>> KeepFocus() {
    return ScopeGuard<std::function<void()>>([control = QPointer<QWidget>(QApplication::focusWidget())] {
        QWidget* widget = control.data();
        if (widget == nullptr) return;
        if (widget->isVisible() && widget->isEnabled()) widget->setFocus(Qt::OtherFocusReason);
    });
}

}  // namespace

void FileCommands::FileNew() {
    Prologue();
    if (!NewPlan()) return;
    sampleMode_ = false;
    ForgetSample();
    state_.Env.CurrentFolder = state_.Env.DocumentsFolder;
}

void FileCommands::FileOpen() {
    Prologue();
    OpenPlanDialog();
}

void FileCommands::FileSample() {
    Prologue();
    sampleMode_ = true;
    OpenPlanDialog();
}

void FileCommands::FileClose() {
    ClosePlan();
}

void FileCommands::FileSave() {
    const auto focus = KeepFocus();
    Prologue();
    PlanState& plan = state_.Plan();
    main_.DisableWorkSpace();
    if (plan.PlanIsSample || plan.CurrentPlanFile.empty()) {
        EnsureOwnPlanFile();
    } else if (const FileResult saved = files_.SavePlanFile(); !saved) {
        Warn(QStringLiteral("Error attempting to save plan file.\n\n") + QString::fromStdString(saved.Message),
             QStringLiteral("Save As"));
    } else {
        SyncAccountRows();
    }
    main_.EnableWorkSpace();
}

void FileCommands::FileSaveAs() {
    const auto focus = KeepFocus();
    Prologue();
    main_.DisableWorkSpace();
    SavePlanAs();
    main_.EnableWorkSpace();
}

void FileCommands::FileRecent(int item) {
    const QAction* action = main_.Menus().Item(QStringLiteral("File_Recent%1").arg(item));
    if (action == nullptr) return;
    const QString path = RecentItemPath(*action, state_.Env.PlanFolder);
    // Like every other command that replaces the plan, this one asks to save it first.
    Prologue();
    if (!ConfirmSaveChanges()) return;
    OpenPlanFile(ResolvePlanPath(path));
}

void FileCommands::FileMenuDropDown() {
    // Save stays enabled for a sample too: like Ctrl+S, it asks for a name of the user's own.
    QAction* save = main_.Menus().Item(QStringLiteral("File_Save"));
    if (main_.Menus().Item(QStringLiteral("File_Close"))->isEnabled()) save->setEnabled(true);
}

void FileCommands::FileClear() {
    AppState& s = state_;
    bool keepText = true;
    {
        ClearDataDialog dialog(&main_);
        main_.RunDialog(dialog);
        if (!dialog.Confirmed()) return;
        keepText = dialog.KeepPlanText();
    }
    // A plan without a file of its own is cleared in memory: nothing is written for it.
    if (s.Plan().CurrentPlanFile.empty() || s.Plan().PlanIsSample) {
        ClearUnsavedPlan(keepText);
    } else {
        ClearSavedPlan(keepText);
    }
}

void FileCommands::ClearUnsavedPlan(bool keepText) {
    BusyPointer busy;
    PlanState& plan = state_.Plan();
    Workspace& work = files_.Work();
    const auto company = plan.Plan.LinkedCompanyFile;
    const bool planIntroduction = PlanIntroductionShown(plan.Plan);
    const std::string titlePage = plan.TitlePageInfo;
    const std::string appendix = plan.AppendixText;
    const bool documentChanged = plan.PlanChanged;
    WindowRegistry& windows = main_.Windows();
    if (keepText) {
        // The plan editor keeps its outline and texts; every other window goes.
        for (ChildWindow* window : windows.LoadedWindows()) {
            if (window->Name() == WindowNames::PlanEditor) continue;
            windows.Unload(window);
            QCoreApplication::processEvents();
        }
        ResetPlanToDefaults(plan, state_.Engine.CountryCode(), svc_.Today);
        work.ClearComputedResults();
    } else {
        ResetToNewPlan();
    }
    plan.Plan.LinkedCompanyFile = company;
    if (keepText) {
        SetPlanIntroductionShown(plan.Plan, planIntroduction);
        plan.TitlePageInfo = titlePage;
        plan.AppendixText = appendix;
        plan.PlanChanged = documentChanged;
    }
    main_.BringItAllBack();
    main_.SetWorksheetToolbarVisible(false);
    main_.SetYearToolbarVisible(false);
    SyncAccountRows();
}

bool FileCommands::ClearSavedPlan(bool keepText) {
    BusyPointer busy;
    PlanState& plan = state_.Plan();
    if (const FileResult saved = files_.SavePlanFile(); !saved) {
        Warn(QStringLiteral("Error attempting to save plan file.\n\n") + QString::fromStdString(saved.Message),
             ProductName());
        return false;
    }
    SyncAccountRows();
    const std::string path = plan.CurrentPlanFile;
    const auto company = plan.Plan.LinkedCompanyFile;
    if (!ClosePlan()) return false;
    const bool planIntroduction = PlanIntroductionShown(plan.Plan);
    ResetToNewPlan();
    plan.Plan.LinkedCompanyFile = company;
    if (keepText) SetPlanIntroductionShown(plan.Plan, planIntroduction);
    // The cleared answers replace the two blocks at the head of the file; with the text kept the
    // plan document after them stays, else the file ends after them. Written beside the file
    // and renamed over it, so the file is never left half-written.
    try {
        std::string image = EncodePlanBlocks(plan.Accounts, plan.Plan);
        if (keepText) {
            const std::string old = ReadWholeFile(path);
            if (old.size() > image.size()) image.append(old, image.size());
        }
        (void)ReplaceFile(path, image);
    } catch (const Error& e) {
        Warn(QStringLiteral("Error attempting to save plan file.\n\n") + QString::fromUtf8(e.what()), ProductName());
    }
    ReopenReplacedPlan(QString::fromStdString(path));
    state_.Window.StartPlanFile.clear();
    QCoreApplication::processEvents();
    return true;
}

void FileCommands::ReopenReplacedPlan(const QString& path) {
    if (OpenPlanFile(path)) return;
    // The program goes on with a new plan rather than one that names a file it was not read
    // from, so that a later save cannot overwrite that file with the defaults.
    PlanState& plan = state_.Plan();
    plan.CurrentPlanFile.clear();
    plan.PlanIsSample = false;
    UpdateMainCaption();
    main_.BringItAllBack();
    SyncAccountRows();
    RefreshSaveItem();
}

}  // namespace cindral
