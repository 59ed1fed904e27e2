#pragma once

#include <QString>

#include <optional>

class QObject;

namespace cindral {

// The main window's commands call a window's public operations by name, as the window
// declares them (Q_INVOKABLE members or slots): a sheet's EditFunctions(int), a page's
// ClickQMAXButton(), the plan editor's InsertReport(), CanEdit() and so on. A window that has
// no such operation is passed over: the call answers false (nothing), and nothing is logged.
//
// Operations the main window calls this way:
//   sheets:            EditFunctions(int code)
//   pages and sheets:  ClickQMAXButton()
//   report windows:    ApplyReportYearView(bool redraw), QString Caption()
//   chart windows:     SelectChartView(), QString Caption()
//   plan editor:       InsertReport(), InsertChart(), InsertPic(), InsertExample(), FindText(),
//                      SpellCheck(), SyncToOutline(), OutlineEdit(int code), SetViewState(int),
//                      bool CanEdit()
bool CallByName(QObject* target, const char* operation);
bool CallByName(QObject* target, const char* operation, int argument);
bool CallByName(QObject* target, const char* operation, bool argument);
// An operation with a Boolean answer; nothing when the window has no such operation.
std::optional<bool> AskByName(QObject* target, const char* operation);
// An operation with a text answer; nothing when the window has no such operation.
std::optional<QString> AskTextByName(QObject* target, const char* operation);

}  // namespace cindral
