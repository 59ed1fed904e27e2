#pragma once

#include "model/AccountRows.h"
#include "model/FileResult.h"
#include "platform/services/Services.h"

#include <QString>

#include <memory>

namespace cindral {

struct AppState;
class MainWindow;
class PlanFiles;
class SettingsStore;

// The display name of a plan path, as the caption and the save question show it: the file's
// name as the folder lists it (letter case aside) without its last four characters; for a file
// that does not exist, the whole path less its last four characters.
QString PlanDisplayName(const QString& path);

// The commands that replace, name, save, back up, restore and close the one open plan, the
// recent-files list and the main window's caption, and the File menu that runs them. Every
// question and message is modal, through the services given; a cancelled question or dialog
// leaves the plan as it was, and a save that fails is reported and stops the command that
// asked for it.
class FileCommands {
public:
    FileCommands(AppState& state, Services services, PlanFiles& files, MainWindow& main, const SettingsStore& settings);
    ~FileCommands();
    FileCommands(const FileCommands&) = delete;
    FileCommands& operator=(const FileCommands&) = delete;

    // Asks to save the plan's unsaved changes (Yes, No, Cancel) and saves on Yes. False when the
    // user chose Cancel or the save failed: the caller then stops.
    bool ConfirmSaveChanges();
    // Replaces the open plan by a new one (after the save question); false when cancelled.
    bool NewPlan();
    // File > Open, and File > Sample Plans while SampleMode is set.
    void OpenPlanDialog();
    // Asks for a name and saves the plan under it; true when it was saved. A name that was not
    // saved under leaves the plan's name as it was.
    bool SavePlanAs();
    // Reads the plan at the path (no save question); false after saying it cannot.
    bool OpenPlanFile(const QString& path);
    // Closes the plan's windows and file (after the save question); the plan stays in memory.
    // False when the user cancelled.
    bool ClosePlan();
    // "Budget - Cindral", or "Cindral" for a plan without a file.
    void UpdateMainCaption();

    void AddRecentFile(const QString& path);
    void BuildRecentFilesMenu();

    // Saves the plan and copies its file to a backup chosen by the user.
    void BackupPlan();
    // Copies a backup chosen by the user over the plan's file; true once the plan was closed
    // for it (the caller then opens the plan file again, restored or, after a message, not).
    bool RestorePlan();

    // The File menu's commands.
    void FileNew();
    void FileOpen();
    void FileSample();
    void FileClose();
    void FileSave();
    void FileSaveAs();
    void FileBackup();
    void FileRestore();
    void FileClear();
    // A recent-files item (1 to 5): asks to save unsaved changes, then opens its plan.
    void FileRecent(int item);
    // The File menu dropping down: Save is disabled while a sample plan is open.
    void FileMenuDropDown();

    bool SampleMode() const { return sampleMode_; }
    const QString& SamplePlanName() const { return samplePlanName_; }
    // Records edits of the account rows since the plan was last read, saved, created or closed
    // as a change of the plan (PlanChanged), so that the save question finds them.
    void NoteAccountRowEdits();

private:
    void Prologue();
    void Warn(const QString& text, const QString& title);
    // Runs a file dialog and gives the main window the activation back afterwards: a window
    // manager may leave no window active when the dialog closes, and the menu shortcuts
    // (Ctrl+S) only work while the main window is active.
    FileDialogResult AskForFile(const FileDialogRequest& request);
    QString ProductName() const;
    // Saves the plan under a new name: the plan editor writes the plan document while it is
    // loaded; otherwise the new file first takes a copy of the open file, whose plan document
    // then stays. On failure the plan keeps its old name and no copy is left behind.
    FileResult SaveUnderName(const QString& target);
    // The plan is the user's own from now on: File > Save works on it and it enters the
    // recent-files list.
    void ForgetSample();
    // A plan in the program's samples folder: only read, saved as a copy.
    bool IsSamplePlan(const QString& path) const;
    // The plan just read is a sample: it will be saved as a copy in the documents folder.
    void TakeAsSample();
    // A plan that has a file of the user's own: an unnamed plan is given one through Save As,
    // a sample is saved as the user's copy. False when the user cancelled or the save failed.
    bool EnsureOwnPlanFile();
    // The plan's windows and file closed, its temporary files deleted, the plan and the
    // engine's results back to a new plan's.
    void ResetToNewPlan();
    // After a successful read or save: the account rows as they are now count as unchanged.
    void SyncAccountRows();
    // Reads the plan file again after Restore or Clear replaced it; when it cannot be read the
    // program goes on with a new plan, so that the file is never overwritten by mistake.
    void ReopenReplacedPlan(const QString& path);
    // Clear on a plan that has no file of its own: the answers go back to the defaults in
    // memory; the plan text stays when keepText is set.
    void ClearUnsavedPlan(bool keepText);
    bool ClearSavedPlan(bool keepText);
    QString BackupFolder();
    QString ProposedBackupName() const;
    void RefreshSaveItem();

    AppState& state_;
    Services svc_;
    PlanFiles& files_;
    MainWindow& main_;
    const SettingsStore& settings_;
    bool sampleMode_ = false;
    QString samplePlanName_;
    std::unique_ptr<AccountRowTable> accountsBaseline_;
};

}  // namespace cindral
