#pragma once

#include <QString>

class QWidget;

namespace cindral {

class MainFrame;
enum class UnloadCause;

// What report and chart windows do to the main window, shared by all of them.

// On becoming the active child: the report and chart View menu is shown in place of the pages'
// and the plan editor's, the year toolbar is set visible, the section tab strip hidden, a year
// button pressed (EnsureViewButton), File > Print captioned for the window, and the report
// button row ("Year 1" ... "Close") shown.
void ShowReportFrame(MainFrame& main);

// On unloading: the report and chart View menu, the plan editor's View menu, the year toolbar
// and the report button row are hidden and the pages' View menu shown. When the program
// unloads the window to put another in its place (UnloadCause::Replaced) the tab strip stays
// hidden; when the window was closed, the tab strip is shown again.
void HideReportFrame(MainFrame& main, UnloadCause cause);

// The view suffix of a report or chart title: "(Year 1)", "(Year 2)", "(Year 3)" or
// "(Summary)" for a YearView of 4 or more.
QString YearViewSuffix(int yearView);

// A title panel caption shown for a view: the caption cut before its first "(" with the view's
// suffix appended ("      Cash Plan (Year 1)" becomes "      Cash Plan (Summary)").
QString CaptionForYearView(const QString& caption, int yearView);

// The caption of a report or chart window's title panel as stored ("&&" for "&"): its
// Caption() (ReportFrameWindow), else the text of its child widget named "SSPanel1" (a label, or
// any widget with a "text" property); empty when it has neither.
QString TitlePanelCaption(QWidget* window);

// The heading the print options dialog shows for a title panel caption: trimmed, its first "&"
// removed, cut before "(Year" and then before "(Summary" (case-sensitive), trimmed again.
QString PrintHeading(const QString& titleCaption);

}  // namespace cindral
