#pragma once

#include <QString>

namespace cindral {

// The names of the main window's child windows (the registry's keys, WindowRegistry.h), by which
// the main window's commands ask for them. Each subsystem registers its windows under these
// names; the report and chart windows' names come from their tables (ReportWindowInfo, the
// charts' window list), and a shell test fails when a table names a window otherwise.
namespace WindowNames {
// The section windows, in the order of the section tabs; the sixth tab shows the plan's
// introduction until it was seen, then the plan editor.
inline const QString Welcome = QStringLiteral("Intro");
inline const QString Company = QStringLiteral("General");
inline const QString IncomeSheet = QStringLiteral("Sales");
inline const QString ExpenseSheet = QStringLiteral("Expense");
inline const QString Interview = QStringLiteral("Launch");
inline const QString PlanIntroduction = QStringLiteral("BPIntro");
inline const QString PlanEditor = QStringLiteral("BPLAN");
// The question index and the resources window.
inline const QString QuestionIndex = QStringLiteral("Jumper");
inline const QString Resources = QStringLiteral("ResDoc");
// The report windows.
inline const QString BeginningBalance = QStringLiteral("BegBal");
inline const QString ProfitLoss = QStringLiteral("RIncome");
inline const QString Projection = QStringLiteral("RSales");
inline const QString CashPlan = QStringLiteral("RCash");
inline const QString BalanceSheet = QStringLiteral("RBal");
inline const QString Ratios = QStringLiteral("RRatio");
inline const QString InputSummary = QStringLiteral("RData");
// The chart windows.
inline const QString LineChart = QStringLiteral("ChtLine1");
inline const QString BreakEvenChart = QStringLiteral("ChtBrk1");
inline const QString ProfitLossChart = QStringLiteral("ChtPL");
inline const QString BarChart = QStringLiteral("ChtBar1");
inline const QString PieChart = QStringLiteral("ChtPie1");
}  // namespace WindowNames

}  // namespace cindral
