#pragma once

#include "platform/forms/ChildWindow.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace cindral {

// The program's list of loaded child windows, and how each is made.
//
// Every child window has a name. A subsystem makes its windows known by registering a factory
// under the window's name (RegisterSubsystemWindows in the shell calls each subsystem's
// registration):
//
//     registry.Register(CompanyPage::kWindowName, PageFactory<CompanyPage>(context));
//
// Load(name) makes the window when it is not loaded (it then fills the main window's client
// area); while AutoShowChildren is on, loading also shows it and makes it the active child.
// Show(name) loads, shows and activates. Unload asks the window (QueryUnload), tells it
// (Unloading, with the cause) and removes it; loops over the loaded windows work on a snapshot and pass over a
// window that refuses. The active child is the visible window shown last.
//
// Window names used by the program: sections "Intro", "General", "Sales", "Expense",
// "Launch", "BPIntro", "BPLAN"; reports "BegBal", "RIncome", "RSales", "RCash", "RBal",
// "RRatio", "RData"; charts "ChtLine1", "ChtBrk1", "ChtPL", "ChtBar1", "ChtPie1"; the resources
// window "ResDoc"; the question index "Jumper"; the binder "BPBind".
class WindowRegistry : public QObject {
    Q_OBJECT

public:
    using Factory = std::function<std::unique_ptr<ChildWindow>()>;

    // Windows are made as children of clientArea and kept filling it (but those that place
    // themselves, FillsClientArea).
    explicit WindowRegistry(QWidget* clientArea);
    ~WindowRegistry() override;

    // Registers how the window of this name is made, replacing an earlier registration. A
    // loaded instance stays as it is; the next load uses the new factory.
    void Register(const QString& name, Factory factory);
    bool IsRegistered(const QString& name) const;

    // The loaded window of this name, or nullptr.
    ChildWindow* Find(const QString& name) const;
    bool IsLoaded(const QString& name) const { return Find(name) != nullptr; }
    // The loaded windows in the order they were loaded (a snapshot: safe to unload while
    // walking it).
    std::vector<ChildWindow*> LoadedWindows() const;

    // Loads the window when it is not loaded; returns it (nullptr when no factory is
    // registered under the name). While AutoShowChildren is on a newly loaded window is shown
    // and activated; otherwise it stays hidden until shown.
    ChildWindow* Load(const QString& name);
    // Loads the window when needed, shows it on top of the others and activates it.
    ChildWindow* Show(const QString& name);
    void Show(ChildWindow* window);
    // Hides a loaded window; it stays loaded. The visible window shown last becomes active.
    void Hide(ChildWindow* window);
    // Unloads a window, telling it the cause: false when it refused (QueryUnload) and stays
    // loaded.
    bool Unload(ChildWindow* window, UnloadCause cause = UnloadCause::Closed);
    bool Unload(const QString& name);
    // Unloads every loaded window; those that refuse stay. Returns how many stayed.
    int UnloadAll();

    // The active child window: the visible window shown last, or nullptr.
    ChildWindow* ActiveWindow() const;
    // Makes a loaded, visible window the active child (bringing it to the top).
    void Activate(ChildWindow* window);

    bool AutoShowChildren() const { return autoShowChildren_; }
    void SetAutoShowChildren(bool on) { autoShowChildren_ = on; }

    QWidget* ClientArea() const { return clientArea_; }

Q_SIGNALS:
    void ActiveWindowChanged(cindral::ChildWindow* window);
    void WindowLoaded(cindral::ChildWindow* window);
    void WindowUnloaded(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Prune();
    void FitToClientArea(ChildWindow* window) const;
    void UpdateActive();

    QWidget* clientArea_;
    std::map<QString, Factory> factories_;
    std::vector<QPointer<ChildWindow>> loaded_;  // load order
    std::vector<QPointer<ChildWindow>> zOrder_;  // last shown at the back
    QPointer<ChildWindow> active_;
    bool autoShowChildren_ = true;
};

// Makes the window on screen store what the user typed, before anything reads the plan: the
// focus moves to the active child's NextButton, pending events run, and the active child's
// CommitEdits stores its shown answer (a sheet stores its grid) directly.
void CommitPendingEdits(WindowRegistry& registry);

}  // namespace cindral
