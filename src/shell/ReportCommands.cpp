#include "shell/ReportCommands.h"

#include "engine/LoanValidation.h"
#include "platform/forms/AppState.h"
#include "platform/forms/ScopeGuard.h"
#include "platform/forms/WindowContext.h"
#include "platform/forms/WindowRegistry.h"
#include "platform/services/MessageService.h"
#include "shell/MainWindow.h"
#include "statements/ReportBuilders.h"
#include "statements/ReportWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>

#include <exception>
#include <optional>

namespace cindral {

namespace {

// A Reports menu item and what its command does.
struct ReportCommand {
    const char* Item;
    ReportWindowId Window;
    bool ValidatesLoans;
    std::optional<int> Variant;
};
const ReportCommand kReportCommands[] = {
    {"Report_Sales", ReportWindowId::RSales, false, 0},
    {"Report_Expenses", ReportWindowId::RSales, false, 1},
    {"Report_Income", ReportWindowId::RIncome, true, std::nullopt},
    {"Report_Balance", ReportWindowId::RBal, true, std::nullopt},
    {"Report_Cash", ReportWindowId::RCash, true, std::nullopt},
};

void ShowLoanWarning(const WindowContext& context) {
    const std::optional<EngineMessage> warning = ValidateLoans(context.State.Plan().Plan, LoanListCode::AllLists);
    if (!warning) return;
    MessageRequest request;
    request.Title = QString::fromStdString(warning->Title);
    request.Text = QString::fromStdString(warning->Text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    request.Icon = MessageIcon::Warning;
    request.Beep = true;
    context.Svc.Messages.Ask(request);
}

void RunReportCommand(PGMStart& main, const WindowContext& context, const ReportCommand& command) {
    FocusNextButton(main.Windows().ActiveWindow());
    QCoreApplication::processEvents();
    // An invalid loan is reported and the statement is built all the same.
    if (command.ValidatesLoans) ShowLoanWarning(context);
    main.setUpdatesEnabled(false);
    const ScopeGuard unlock([&main] { main.setUpdatesEnabled(true); });
    UnloadExistingReport(main.Windows(), context.State);
    if (command.Variant) context.State.Window.ReportVariant = *command.Variant;
    BuildStatement(command.Window, context);
}

// A year view chosen on the View menu, the report button row or the year toolbar.
void ApplyChosenView(PGMStart& main, const WindowContext& context, int yearView) {
    main.PressYearButton(yearView);
    const ChildWindow* active = main.Windows().ActiveWindow();
    if (active == nullptr || active->FormTag() == FormTags::Chart) return;
    ApplyReportYearView(main, context.State, true);
}

void UpdateViewMenu(PGMStart& main) {
    const QList<QAction*> buttons = main.YearToolbar()->actions();
    for (int i = 0; i < 4; ++i) {
        QAction* item = main.Menus().Item(QStringLiteral("View_Year%1").arg(i));
        item->setEnabled(false);
        item->setChecked(main.YearView() == i + 1);
        if (main.YearToolbarVisible() && i < buttons.size()) item->setEnabled(buttons[i]->isEnabled());
    }
}

}  // namespace

void BuildStatement(ReportWindowId window, const WindowContext& context) {
    try {
        ShowStatement(window, context);
    } catch (const std::exception& error) {
        context.Svc.Messages.Show(QString::fromStdString(error.what()), MessageIcon::Critical, context.State.Env.ProductName);
    }
}

void UnloadExistingReport(WindowRegistry& windows, AppState& state) {
    for (ChildWindow* window : windows.LoadedWindows()) {
        if (window->Name() != QLatin1String("ResDoc") && window->Name() != state.Window.CurrentReportForm) continue;
        state.Window.ReportUnloadedByProgram = true;
        if (!windows.Unload(window)) state.Window.ReportUnloadedByProgram = false;
        QCoreApplication::processEvents();
        return;
    }
}

void ConnectReportCommands(PGMStart& main, const WindowContext& context) {
    MainMenus& menus = main.Menus();
    for (const ReportCommand& command : kReportCommands) {
        QObject::connect(menus.Item(QLatin1String(command.Item)), &QAction::triggered, &main,
                         [&main, context, command] { RunReportCommand(main, context, command); });
    }
    for (int i = 0; i < 4; ++i) {
        QObject::connect(menus.Item(QStringLiteral("View_Year%1").arg(i)), &QAction::triggered, &main,
                         [&main, context, i] { ApplyChosenView(main, context, i + 1); });
        QObject::connect(main.ReportButton(i), &QPushButton::clicked, &main,
                         [&main, context, i] { ApplyChosenView(main, context, i + 1); });
    }
    const QList<QAction*> yearButtons = main.YearToolbar()->actions();
    for (int i = 0; i < 4 && i < yearButtons.size(); ++i) {
        QObject::connect(yearButtons[i], &QAction::triggered, &main,
                         [&main, context, i] { ApplyChosenView(main, context, i + 1); });
    }
    QObject::connect(main.ReportButton(5), &QPushButton::clicked, &main,
                     [&main] { main.Windows().Unload(main.Windows().ActiveWindow()); });
    QObject::connect(menus.Menu(QStringLiteral("Menu_View")), &QMenu::aboutToShow, &main,
                     [&main] { UpdateViewMenu(main); });

    for (const ReportWindowId id :
         {ReportWindowId::RSales, ReportWindowId::RIncome, ReportWindowId::RCash, ReportWindowId::RBal}) {
        main.ReportBuilders[ReportWindowName(id)] = [context, id] { BuildStatement(id, context); };
    }
}

}  // namespace cindral
