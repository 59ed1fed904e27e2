/*
 * Registers one builder for each statement window's name in the main window's ReportBuilders map,
 * replacing any earlier entry. Each builder copies the context and calls ShowStatement. Any
 * std::exception becomes a critical message titled with the product name, so it does not escape
 * the menu command.
 */
#include "shell/ReportCommands.h"

#include "platform/forms/AppState.h"
#include "platform/forms/WindowContext.h"
#include "platform/services/MessageService.h"
#include "shell/MainWindow.h"
#include "statements/ReportBuilders.h"
#include "statements/ReportWindow.h"

#include <exception>

namespace cindral {

namespace {

// Builds a statement; a plan whose figures the forecast cannot hold gets a message instead.
void BuildStatement(ReportWindowId window, const WindowContext& context) {
    try {
        ShowStatement(window, context);
    } catch (const std::exception& error) {
        context.Svc.Messages.Show(QString::fromStdString(error.what()), MessageIcon::Critical,
                                  context.State.Env.ProductName);
    }
}

}  // namespace

void ConnectReportCommands(MainWindow& main, const WindowContext& context) {
    for (const ReportWindowId id :
         {ReportWindowId::BegBal, ReportWindowId::RSales, ReportWindowId::RIncome, ReportWindowId::RCash,
          ReportWindowId::RBal, ReportWindowId::RRatio, ReportWindowId::RData}) {
        main.ReportBuilders[ReportWindowName(id)] = [context, id] { BuildStatement(id, context); };
    }
}

}  // namespace cindral
