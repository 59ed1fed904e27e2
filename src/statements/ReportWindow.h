#pragma once

#include "platform/forms/ReportFrameWindow.h"
#include "statements/logic/Report.h"

class QLabel;

namespace cindral {

struct WindowContext;
class SpreadsheetGrid;

// The window's name ("RCash"), as the main window knows it.
QString ReportWindowName(ReportWindowId id);

// The window of one statement over the main window's client area: the title panel
// "SSPanel1" (the title with its view suffix, the period it covers) over the grid "RPT" that
// shows the report. Tagged "REPORT"; a right click on the grid pops up the main window's View
// menu. The title panel, Esc and the main window's report frame are the ReportFrameWindow's;
// the beginning balance sheet and the input summary have no year views, and the input summary
// shows no report button row.
class ReportWindow : public ReportFrameWindow {
    Q_OBJECT

public:
    // A window in its design state (MakeReportDesign), for the main window's registry or, for
    // the plan document, on its own and never shown.
    ReportWindow(ReportWindowId id, const WindowContext& context, QWidget* parent = nullptr);
    // A window showing a report built afresh, as ShowReport leaves it, its grid filled once.
    ReportWindow(ReportWindowId id, const WindowContext& context, Report report, QWidget* parent = nullptr);
    ~ReportWindow() override;

    ReportWindowId Id() const { return id_; }
    SpreadsheetGrid* Grid() const { return grid_; }
    // The title panel's caption as stored ("&&" for "&").
    QString Caption() const override;
    // The period the view covers ("For year ending October 2027"), as printing heads a page.
    QString Subtitle() const;
    // The report the window shows.
    const Report& Shown() const { return report_; }
    // The "Best fit" printer orientation of the view shown, as printing asks for it: 1 portrait,
    // 2 landscape (a year of a monthly statement landscape, its Summary portrait).
    int BestFitOrientation() const;

    // Shows a report built afresh: every cell, rule, hidden row and column of the window comes
    // from it, nothing from an earlier one. The help topic follows the report.
    void ShowReport(Report report);
    // Applies a year view (1 to 3, 4 Summary) to the report and the grid; with redraw the grid
    // is not painted until it is done. The grid then gets the focus when it is visible.
    void ApplyYearView(int yearView, bool redraw);
    // The pressed year button's view, the grid held back from painting meanwhile.
    void ShowPressedYearView() override;

    void Activated() override;

protected:
    bool HasYearViews() const override { return report_.HasYearViews; }
    bool ShowsButtonRow() const override { return id_ != ReportWindowId::RData; }
    void showEvent(QShowEvent* event) override;

private:
    void UpdateTitle();

    ReportWindowId id_;
    Report report_;
    QLabel* period_ = nullptr;
    SpreadsheetGrid* grid_ = nullptr;
};

}  // namespace cindral
