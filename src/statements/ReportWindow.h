#pragma once

#include "platform/forms/ChildWindow.h"
#include "statements/logic/Report.h"

class QLabel;
class QToolButton;

namespace cindral {

struct AppState;
struct WindowContext;
class MainFrame;
class SpreadsheetGrid;

// The window's name ("RCash"), as the main window knows it.
QString ReportWindowName(ReportWindowId id);

// The window of one statement over the main window's client area: the title panel
// "SSPanel1" (the title with its view suffix, the period it covers, a hidden close button
// "Command1") over the grid "RPT" that shows the report. Tagged "REPORT"; Esc closes it; a
// right click on the grid pops up the main window's View menu.
//
// While it is the active child the main window shows the report View menu, the year buttons
// and the report button row and hides the section tabs; when it unloads they go back (the tabs
// stay hidden when the program closes it to show another report in its place, which it marks
// with ReportUnloadedByProgram).
class ReportWindow : public ChildWindow {
    Q_OBJECT

public:
    // A window in its design state (MakeReportDesign), for the main window's registry or, for
    // the plan document, on its own and never shown.
    ReportWindow(ReportWindowId id, const WindowContext& context, QWidget* parent = nullptr);
    ~ReportWindow() override;

    ReportWindowId Id() const { return id_; }
    SpreadsheetGrid* Grid() const { return grid_; }
    QWidget* TitlePanel() const;
    // The title panel's caption as stored ("&&" for "&") and as shown.
    QString Caption() const;
    QString ShownTitle() const;
    // The period the view covers ("For year ending October, 2027"), as printing heads a page.
    QString Subtitle() const;
    // The report the window shows.
    const Report& Shown() const { return report_; }

    // Shows a report built afresh: every cell, rule, hidden row and column of the window comes
    // from it, nothing from an earlier one. The help topic follows the report.
    void ShowReport(Report report);
    // Applies a year view (1 to 3, 4 Summary) to the report and the grid; with redraw the grid
    // is not painted until it is done. The grid then gets the focus when it is visible.
    void ApplyYearView(int yearView, bool redraw);

    void Activated() override;
    void Unload() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void UpdateTitle();
    void Close();

    ReportWindowId id_;
    AppState& state_;
    MainFrame& main_;
    Report report_;
    QWidget* titlePanel_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* period_ = nullptr;
    QToolButton* close_ = nullptr;
    SpreadsheetGrid* grid_ = nullptr;
};

}  // namespace cindral
