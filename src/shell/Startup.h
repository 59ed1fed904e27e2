#pragma once

#include "platform/forms/AppState.h"
#include "platform/services/Services.h"

#include <QLocale>
#include <QString>

#include <memory>
#include <optional>

namespace cindral {

class FileCommands;
class HelpSession;
class MenuCommands;
class MainWindow;
class PlanFiles;
class ShellWorkspace;
class TempFolder;
class SettingsStore;
class SingleInstanceLock;
class WindowRegistry;

// Where the program keeps and finds things. Every empty folder means the user's own (settings
// in the configuration folder, the lock in the runtime folder, plans in the documents folder,
// word lists in the data folder) and the shipped data beside the program. Tests give their
// own temporary folders so that nothing of the user's is touched.
struct StartupOptions {
    QString SettingsFolder;
    QString RuntimeFolder;
    QString DocumentsFolder;
    QString UserDataFolder;
    QString DataFolder;
    QString ProgramFolder;  // empty: the folder of the program file
    QString SampleFolder;   // empty: the shipped sample plans
    QLocale Locale = QLocale::system();
    bool ShowSplash = true;
    // The plan to start on; empty: the most recent plan, when it is still there.
    QString StartPlanFile;
    // The run shows no window to anyone (the publish tool): the welcome page, the section,
    // report and chart windows kept in the plan and the hidden plan editor are not made, the
    // plan is not added to the recent files, and it is only read: its file is opened under a
    // shared lock, so that other such runs, and a run that has it open as a sample, read it too.
    bool Unseen = false;
    // The services to use; empty: the Qt implementations, owned by the shell.
    std::optional<Services> InjectedServices;
};

// The running program: the one application state, the settings store, the services, the help
// session and the main window. Destroying it ends the run (the lock is released).
class Shell {
public:
    ~Shell();
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    AppState& State() { return state_; }
    MainWindow& Main() { return *mainWindow_; }
    WindowRegistry& Windows();
    const SettingsStore& Settings() const { return *settings_; }
    HelpSession& Help() { return *help_; }
    const Services& Svc() const { return *services_; }
    // The open plan's file, and the workspace the plan files work with.
    PlanFiles& Files() { return *planFiles_; }
    ShellWorkspace& Work() { return *workspace_; }
    // The file commands and the commands of the other menus, toolbars and report buttons.
    FileCommands& File() { return *fileCommands_; }
    MenuCommands& Commands() { return *menuCommands_; }
    const TempFolder& Temp() const { return *planTemp_; }

private:
    friend std::unique_ptr<Shell> RunStartup(const StartupOptions& options);
    explicit Shell(const StartupOptions& options);

    struct OwnedServices;
    AppState state_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<SingleInstanceLock> lock_;
    std::unique_ptr<OwnedServices> owned_;
    std::optional<Services> services_;
    std::unique_ptr<TempFolder> injectedTemp_;
    const TempFolder* planTemp_ = nullptr;
    std::unique_ptr<HelpSession> help_;
    struct Context;
    std::unique_ptr<Context> context_;
    struct Preloading;
    std::unique_ptr<Preloading> preloading_;
    std::unique_ptr<MainWindow> mainWindow_;
    std::unique_ptr<ShellWorkspace> workspace_;
    std::unique_ptr<PlanFiles> planFiles_;
    std::unique_ptr<FileCommands> fileCommands_;
    MenuCommands* menuCommands_ = nullptr;  // owned by the main window
};

// Starts the program: fixes the environment values, refuses a second instance, loads the
// options, finds the folders, shows the splash, prepares the new plan, chooses the start plan,
// and shows the main window with the welcome page (or leaves the start plan to the main
// window's first activation). Returns nullptr when another instance runs (after telling the
// user "Cindral is already running."); the caller then ends the program.
std::unique_ptr<Shell> RunStartup(const StartupOptions& options = {});

}  // namespace cindral
