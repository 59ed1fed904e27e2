#pragma once

#include "platform/services/Services.h"

#include <QObject>
#include <QString>

class QWidget;

namespace cindral {

struct AppState;
class ChildWindow;
class FileCommands;
class MainWindow;
class PlanEditing;
enum class OutlineCommand;

// The commands of the main window's menus, report buttons and toolbars, connected to them
// when it is made. Each acts on the child window active at the moment: on its tag, its name,
// or the tag and kind of its focused control, calling the operations the window offers
// (platform/forms/WindowOperations.h). Reports and charts are opened through the main window's
// ShowReportWindow, by the window's name.
class MenuCommands : public QObject {
    Q_OBJECT

public:
    MenuCommands(AppState& state, Services services, MainWindow& main, FileCommands& files);

    // Edit menu.
    void EditMenuDropDown();
    void EditCut();
    void EditCopy();
    void EditPaste();
    void EditDelete();
    void EditUndo();
    void EditRowProperties();
    void EditFunctions();
    // Insert > Summary Report ... , Find, Spell Check: the plan editor's operation, when the
    // plan editor is the active window.
    void EditorOperation(void (PlanEditing::*operation)());
    // The outline's Edit menu.
    void Edit2DropDown();
    void Edit2Command(OutlineCommand command);

    // View menus.
    void ViewMenuDropDown();
    void ViewYear(int item);
    void View2DropDown();
    void View2Choose(bool textOnly);
    void OutlineExpand(bool expand);

    // Reports and Graphs, by the menu item's name ("Report_Cash", "Chart_FinPos" ...).
    void RunReport(const QString& item);
    void RunChart(const QString& item);
    // Reports > Business Plan: the plan print loop.
    void BusinessPlan();
    // File > Print on whatever the active window shows.
    void FilePrint();

    // The report button row, and the three toolbars by button key.
    void ReportButtonClicked(int index);
    void YearToolbarClicked(const QString& key);
    void WorksheetToolbarClicked(const QString& key);
    void BrowserToolbarClicked(const QString& key);

    // Resources menu item 0, 1, 2 or 4.
    void ResourcesItem(int item);

private:
    void Connect();
    void Prologue();
    ChildWindow* Active() const;
    // Shows the engine's loan warning when a loan of the plan is invalid; the command goes on.
    void ValidateLoans();
    // Year buttons: the view chosen is applied to the active report or chart window.
    void ApplyYearView();
    void PrintActive();
    void PrintBrowserPage();
    // Sheet grids take the command by EditFunctions, anything else the keystroke.
    void SheetCommandOrKeys(int sheetCommand, int key);
    void PlanPrintLoop(bool showEditorViewMenu);
    QWidget* EditorText() const;
    // The plan editor when it is loaded.
    PlanEditing* PlanEditor() const;
    // Sends a keystroke to the control as the keyboard would, past the menus' own shortcuts
    // (Ctrl+R, Ctrl+F ... on the Edit menu), which would otherwise take it back.
    void SendKeys(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    AppState& state_;
    Services svc_;
    MainWindow& main_;
    FileCommands& files_;
    bool editStatePending_ = false;
};

// Sends a keystroke (key press and release) to a widget, as the keyboard would.
void SendKeystroke(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

}  // namespace cindral
