// File > Back Up and File > Restore: the dialogs and questions over the plan backup's file work.
#include "model/PlanBackup.h"
#include "platform/forms/AppState.h"
#include "platform/forms/BusyPointer.h"
#include "shell/FileCommands.h"
#include "shell/MainWindow.h"

#include <QDir>
#include <QFileInfo>

namespace cindral {

namespace {

const QString kBackupTitle = QStringLiteral("Backup");
const QString kRestoreTitle = QStringLiteral("Restore");
// Shared by the dialog's own extension check and the manual ".BPB" test in RestorePlan.
const QString kWrongExtension =
    QStringLiteral("The file selected is not a valid plan backup file.  Extension must be .bpb");

// The folder of a chosen file, without a trailing separator.
QString FolderOf(const QString& file) {
    // cleanPath drops any trailing separator and resolves "." and "..", so
    // "/home/u/books/shop.qbw" gives "/home/u/books".
    return QDir::cleanPath(QFileInfo(file).absolutePath());
}

}  // namespace

// Tries the stored BackupPath first, then the accounting company's folder, then the plan's folder,
// then the documents folder. Only the company folder is written into the options, so it persists
// once StoreOptions runs.
QString FileCommands::BackupFolder() {
    Options& options = state_.Opts;
    if (options.BackupPath.isEmpty() && !state_.Env.CompanyFileName.isEmpty()) {
        options.BackupPath = FolderOf(state_.Env.CompanyFileName);
    }
    if (!options.BackupPath.isEmpty()) return options.BackupPath;
    // Without an accounting-package company the plan's own folder is proposed.
    const QString plan = QString::fromStdString(state_.Plan().CurrentPlanFile);
    return plan.isEmpty() ? state_.Env.DocumentsFolder : FolderOf(plan);
}

QString FileCommands::ProposedBackupName() const {
    const QString company = state_.Env.CompanyFileName;
    if (!company.isEmpty()) {
        const QString name = QFileInfo(company).fileName();
        // Cuts three characters and keeps the dot, so "shop.qbw" becomes "shop.bpb"; std::max
        // keeps the cut from going below zero on short names.
        return name.left(std::max<qsizetype>(0, name.size() - 3)) + QStringLiteral("bpb");
    }
    const QString plan = QFileInfo(QString::fromStdString(state_.Plan().CurrentPlanFile)).fileName();
    // Here four characters are cut, so "Budget.bp1" becomes "Budget.bpb"; with neither a company
    // nor a plan file the name is empty.
    return plan.isEmpty() ? QString() : plan.left(std::max<qsizetype>(0, plan.size() - 4)) + QStringLiteral(".bpb");
}

namespace {

FileDialogRequest BackupDialog(const QString& productName, FileDialogMode mode, const QString& title,
                               const QString& folder, const QString& fileName) {
    FileDialogRequest request;
    request.Mode = mode;
    request.Title = title;
    request.InitialFolder = folder;
    request.DefaultExtension = QStringLiteral("bpb");
    request.FileName = fileName;
    // The filter list holds a single "description|pattern" entry, and index 1 selects it.
    request.FilterIndex = 1;
    request.Filters = FileFilter::ParseList(productName + QStringLiteral(" backup files (*.bpb)|*.bpb"));
    return request;
}

}  // namespace

void FileCommands::BackupPlan() {
    // A plan is backed up from its own file: an unnamed plan is given one first.
    if (!EnsureOwnPlanFile()) return;
    // The dialog is shown again after a wrong extension or a failed backup; only cancelling or
    // succeeding ends the loop.
    for (;;) {
        FileDialogRequest request = BackupDialog(ProductName(), FileDialogMode::Save, QStringLiteral("Back Up..."),
                                                 BackupFolder(), ProposedBackupName());
        request.OverwritePrompt = true;
        request.PathMustExist = true;
        const FileDialogResult chosen = AskForFile(request);
        if (!chosen.Accepted) return;
        if (chosen.ExtensionDiffers) {
            Warn(kWrongExtension, kBackupTitle);
            continue;
        }
        // done starts as a failure so it can outlive the inner block. The block ends the
        // BusyPointer before any warning appears.
        FileResult done = FileResult::Failure({});
        {
            BusyPointer busy;
            done = BackupPlanFile(files_, chosen.Path.toStdString());
        }
        if (done) {
            // Only a successful backup syncs the account rows and remembers the chosen folder in
            // the stored options.
            SyncAccountRows();
            state_.Opts.BackupPath = FolderOf(chosen.Path);
            main_.StoreOptions();
            return;
        }
        Warn(QString::fromStdString(done.Message), kBackupTitle);
    }
}

// Returns true once a restore has been tried, even if it warned of failure. It returns false on
// cancel or when the current plan cannot be saved or closed, and the caller then reloads nothing.
bool FileCommands::RestorePlan() {
    AppState& s = state_;
    // The plan that a backup replaces must have a file of its own.
    if (!EnsureOwnPlanFile()) return false;
    for (;;) {
        FileDialogRequest request =
            BackupDialog(ProductName(), FileDialogMode::Open, kRestoreTitle, BackupFolder(), ProposedBackupName());
        request.PathMustExist = true;
        request.FileMustExist = true;
        request.NoReadOnlyReturn = true;
        const FileDialogResult chosen = AskForFile(request);
        if (!chosen.Accepted) return false;
        if (chosen.ExtensionDiffers) {
            Warn(kWrongExtension, kBackupTitle);
            continue;
        }
        const QString name = chosen.Path.trimmed();
        if (name.isEmpty()) continue;
        // This test applies only to names longer than four characters; it compares the last four,
        // upper-cased, with ".BPB".
        if (name.size() > 4 && name.right(4).toUpper() != QLatin1String(".BPB")) {
            Warn(kWrongExtension, QStringLiteral("Open File"));
            continue;
        }
        // The backup is checked (whole, readable, of the same company) before the user is asked.
        if (const FileResult checked = CheckBackupFile(name.toStdString(), s.Plan().Plan); !checked) {
            Warn(QString::fromStdString(checked.Message), kRestoreTitle);
            continue;
        }
        MessageRequest ask;
        ask.Title = kRestoreTitle;
        ask.Text = ProductName() + QStringLiteral(" is about to restore information from the file ") +
                   QFileInfo(name).fileName() +
                   QStringLiteral(
                       ". This operation will overwrite the information in your current business plan. "
                       "Do you wish to continue?");
        ask.Icon = MessageIcon::Warning;
        ask.Buttons = MessageButtons::YesNoCancel;
        // No is the default, and it shows the file dialog again, while Cancel leaves the restore
        // entirely.
        ask.DefaultButton = MessageAnswer::No;
        ask.Beep = true;
        const MessageAnswer answer = svc_.Messages.Ask(ask);
        if (answer == MessageAnswer::Cancel) return false;
        if (answer == MessageAnswer::No) continue;

        // The plan is saved first; when it cannot be, it stays open as it is.
        if (const FileResult saved = files_.SavePlanFile(); !saved) {
            Warn(QStringLiteral("Error attempting to save plan file.\n\n") + QString::fromStdString(saved.Message),
                 kRestoreTitle);
            return false;
        }
        // Order matters: the current plan is saved, its rows synced and the plan closed, and its
        // file is closed, all before the backup is written over it.
        SyncAccountRows();
        if (!ClosePlan()) return false;
        files_.ClosePlanFile();
        if (const FileResult restored = RestoreBackupFile(files_, name.toStdString()); !restored) {
            // The plan file still holds the plan just saved; the reload reads it.
            Warn(QString::fromStdString(restored.Message), kRestoreTitle);
        }
        // The folder is remembered even when the restore itself reported an error.
        s.Opts.BackupPath = FolderOf(name);
        main_.StoreOptions();
        return true;
    }
}

void FileCommands::FileBackup() {
    BackupPlan();
}

void FileCommands::FileRestore() {
    // Reloading happens only after RestorePlan returned true, and under a busy pointer.
    if (!RestorePlan()) return;
    BusyPointer busy;
    ResetToNewPlan();
    ReopenReplacedPlan(QString::fromStdString(state_.Plan().CurrentPlanFile));
}

}  // namespace cindral
