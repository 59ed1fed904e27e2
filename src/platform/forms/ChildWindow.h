#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QAbstractButton;

namespace cindral {

class WindowRegistry;

// The kinds of child window the main window's commands tell apart by the window's tag.
namespace FormTags {
inline const QString Report = QStringLiteral("REPORT");    // the seven report windows
inline const QString Chart = QStringLiteral("CHART");      // the five chart windows
inline const QString Browser = QStringLiteral("BROWSER");  // the resources window
inline const QString Plan = QStringLiteral("BPLAN");       // the plan editor
inline const QString Sheet = QStringLiteral("POPME");      // the income and expense sheets
}  // namespace FormTags

// Why a window is unloaded: closed (by the user, or by a command that closes it), or replaced
// (the program unloads a report, chart or resources window to put another in its place; the
// section tabs then stay hidden).
enum class UnloadCause { Closed, Replaced };

// A child window of the main window: a section page, a sheet, a report or chart window, the
// resources window, the plan editor. It fills the main window's client area; the
// registry (WindowRegistry.h) loads it on first use, shows it and unloads it.
//
// A subsystem's window derives from ChildWindow and gives:
//   - Name(): the window's name, by which the main window finds it ("General", "RCash" ...);
//   - FormTag(): "REPORT", "CHART", "BROWSER", "BPLAN", "POPME" or empty (FormTags above);
//   - NextButton(): the page's "&Next >" button, or nullptr (report, chart, browser windows).
//     The main window's commands move the focus to it before they read the plan;
//   - CommitEdits(): store what the window shows into the plan (a page its shown answer, a
//     sheet its grid). Called directly by CommitPendingEdits before anything reads the plan;
//   - QueryUnload()/Unload(): asked before, and told at, unloading; a page stores its answers
//     in Unload(). A window that answers false to QueryUnload stays loaded. A window that
//     acts on why it is unloaded overrides Unloading(cause) instead, which calls Unload();
//   - Activated()/Deactivated(): it became (or stopped being) the active child; a window sets
//     the main window's menus here (through the MainWindowMenus it was given);
//   - FillsClientArea(): false for a small window that places itself (the question index).
// A window must not delete itself: it asks the registry (Unload) instead.
class ChildWindow : public QWidget {
    Q_OBJECT

public:
    ChildWindow(QString name, QString formTag, QWidget* parent = nullptr);
    ~ChildWindow() override;

    const QString& Name() const { return name_; }
    const QString& FormTag() const { return formTag_; }

    // The help topic F1 opens while this window is active (0: the help index).
    int HelpContextId() const { return helpContextId_; }
    void SetHelpContextId(int id) { helpContextId_ = id; }

    virtual QAbstractButton* NextButton() { return nullptr; }
    virtual void CommitEdits() {}
    virtual bool QueryUnload() { return true; }
    virtual void Unload() {}
    virtual void Unloading(UnloadCause /*cause*/) { Unload(); }
    virtual void Activated() {}
    virtual void Deactivated() {}
    virtual bool FillsClientArea() const { return true; }

protected:
    // For windows whose base class names them without a tag (the sheets are pages tagged "POPME").
    void SetFormTag(const QString& tag) { formTag_ = tag; }

private:
    QString name_;
    QString formTag_;
    int helpContextId_ = 0;
};

// Gives the focus to the window's NextButton when it has one (a page then stores its shown
// answer); nothing happens for a null window or one without the button.
void FocusNextButton(ChildWindow* window);

// The tag of a control ("WORKSHEET" on the sheets' grids, "EDITOR" on the plan editor's
// text, "REPORT" on the beginning balance sheet's grid; the number format on a number box).
void SetControlTag(QWidget* control, const QString& tag);
QString ControlTag(const QWidget* control);

}  // namespace cindral
