/*
 * Connects the main window's menu items, drop-down menus, report buttons and toolbar buttons to
 * handlers, and carries out the report, chart, print, edit and view commands. The constructor does
 * all the wiring at once, and each handler acts on the active child window from the window
 * registry. A report or chart command is looked up in a table by its item name. It may check the
 * loans first, sets the variant in the window state and asks the main window to show the builder's
 * window. Printing is chosen by the active window's form tag: standard report or chart printing,
 * the browser page, or the plan print loop that alternates between the print selection dialog and
 * the binder.
 */
#include "shell/MenuCommands.h"

#include "engine/LoanValidation.h"
#include "platform/forms/AppState.h"
#include "platform/forms/BusyPointer.h"
#include "platform/forms/EngineWarning.h"
#include "platform/forms/MainMenus.h"
#include "platform/forms/ScopeGuard.h"
#include "platform/forms/UpdateLock.h"
#include "platform/forms/WindowNames.h"
#include "platform/forms/WindowOperations.h"
#include "platform/forms/WindowRegistry.h"
#include "platform/forms/WindowUtilities.h"
#include "shell/EditMenu.h"
#include "shell/FileCommands.h"
#include "shell/MainWindow.h"
#include "shell/ResourcesWindow.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>

#include <utility>

namespace cindral {

namespace {

// A report or chart command: its menu item, whether it checks the loans first, the variant it
// sets (-1: leaves it) and the window its builder shows.
struct ReportCommand {
    // Matched against the triggering item's name by FindCommand.
    const char* item;
    bool validatesLoans;
    // 0 or 1 picks between two views of one window; -1 leaves the current variant as it is.
    int variant;
    // Points at one of the WindowNames strings, so the table holds no copies of the names.
    const QString* window;
};

// Report_Sales and Report_Expenses open the same projection window and differ only in variant 0 or
// 1; only these two skip the loan check.
const ReportCommand kReportCommands[] = {
    {"Report_Sales", false, 0, &WindowNames::Projection},       {"Report_Expenses", false, 1, &WindowNames::Projection},
    {"Report_Begin", true, -1, &WindowNames::BeginningBalance}, {"Report_Income", true, -1, &WindowNames::ProfitLoss},
    {"Report_Balance", true, -1, &WindowNames::BalanceSheet},   {"Report_Cash", true, -1, &WindowNames::CashPlan},
    {"Report_Ratios", true, -1, &WindowNames::Ratios},          {"Report_Inputs", true, -1, &WindowNames::InputSummary},
};

// Several charts share one window and are told apart only by the chart variant, for example
// Chart_FinPos (0) and Chart_CashSum (1) both show the bar chart.
const ReportCommand kChartCommands[] = {
    {"Chart_MSales", false, 0, &WindowNames::LineChart},
    {"Chart_OpExpense", false, 1, &WindowNames::LineChart},
    {"Chart_ProfitLoss", true, -1, &WindowNames::ProfitLossChart},
    {"Chart_FinPos", true, 0, &WindowNames::BarChart},
    {"Chart_CashSum", true, 1, &WindowNames::BarChart},
    {"Chart_BreakSales", true, 0, &WindowNames::BreakEvenChart},
    {"Chart_BreakCash", true, 1, &WindowNames::BreakEvenChart},
    {"Chart_Sales", false, 0, &WindowNames::PieChart},
    {"Chart_Expenses", true, 1, &WindowNames::PieChart},
};

// A linear search by item name; returns nullptr for an unknown item, which the callers treat as
// doing nothing.
template <std::size_t N>
const ReportCommand* FindCommand(const ReportCommand (&commands)[N], const QString& item) {
    for (const ReportCommand& command : commands) {
        if (item == QLatin1String(command.item)) return &command;
    }
    return nullptr;
}

}  // namespace

// Delivers a press and then a release straight to the target with sendEvent, synchronously; a null
// target is ignored.
void SendKeystroke(QWidget* target, int key, Qt::KeyboardModifiers modifiers) {
    if (target == nullptr) return;
    // A control key carries its control character as text (Ctrl+C is 3), as the keyboard gives it.
    QString text;
    // Only an exact Ctrl modifier with a letter gets text; Ctrl+V gives 22 (V is 21 letters after
    // A, plus 1), while Ctrl+Shift+V gets empty text.
    if (modifiers == Qt::ControlModifier && key >= Qt::Key_A && key <= Qt::Key_Z) {
        text = QChar(static_cast<char16_t>(key - Qt::Key_A + 1));
    }
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

// A menu item with the same shortcut would catch the keystroke before the target saw it, so every
// enabled item bound to that sequence is disabled for the send. Only those items are enabled again
// afterwards; items that were already disabled stay disabled.
void MenuCommands::SendKeys(QWidget* target, int key, Qt::KeyboardModifiers modifiers) {
    if (target == nullptr) return;
    const QKeySequence sequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key)));
    std::vector<QAction*> held;
    for (QAction* action : main_.menuBar()->findChildren<QAction*>()) {
        if (action->isEnabled() && action->shortcuts().contains(sequence)) {
            action->setEnabled(false);
            held.push_back(action);
        }
    }
    SendKeystroke(target, key, modifiers);
    for (QAction* action : held) action->setEnabled(true);
}

// Parented to the main window, so these commands are deleted with it.
MenuCommands::MenuCommands(AppState& state, Services services, MainWindow& main, FileCommands& files)
    : QObject(&main), state_(state), svc_(services), main_(main), files_(files) {
    Connect();
}

void MenuCommands::Connect() {
    MainMenus& m = main_.Menus();
    // An item name that the menus do not know is skipped without a connection or an error.
    const auto on = [this, &m](const char* item, auto command) {
        if (QAction* action = m.Item(QLatin1String(item))) connect(action, &QAction::triggered, this, command);
    };
    const auto onDropDown = [this, &m](const char* menu, auto handler) {
        if (QMenu* dropDown = m.Menu(QLatin1String(menu))) connect(dropDown, &QMenu::aboutToShow, this, handler);
    };

    // File.
    on("File_New", [this] { files_.FileNew(); });
    on("File_Open", [this] { files_.FileOpen(); });
    on("File_Sample", [this] { files_.FileSample(); });
    on("File_Close", [this] { files_.FileClose(); });
    on("File_Save", [this] { files_.FileSave(); });
    on("File_SaveAs", [this] { files_.FileSaveAs(); });
    on("File_Print", [this] { FilePrint(); });
    on("File_Backup", [this] { files_.FileBackup(); });
    on("File_Restore", [this] { files_.FileRestore(); });
    on("File_Clear", [this] { files_.FileClear(); });
    // The recent-file items are numbered 1 to 5, and FileRecent receives that same number.
    for (int i = 1; i <= 5; ++i) {
        if (QAction* recent = m.Item(QStringLiteral("File_Recent%1").arg(i))) {
            connect(recent, &QAction::triggered, this, [this, i] { files_.FileRecent(i); });
        }
    }
    onDropDown("Menu_File", [this] { files_.FileMenuDropDown(); });
    // Lets the main window run the same print command as the menu item.
    main_.FilePrint = [this] { FilePrint(); };

    // Edit.
    onDropDown("Menu_Edit", [this] { EditMenuDropDown(); });
    // The items' states follow the focus, so that a shortcut works where its item is enabled
    // and two items that share a key are never enabled together.
    // Worked out once the focus has settled, and no more once the main window shuts down.
    const QMetaObject::Connection followFocus = connect(qApp, &QApplication::focusChanged, this, [this] {
        // Focus changes often come in bursts; the flag collapses them into one EditMenuDropDown,
        // run from the event loop once the focus has settled.
        if (editStatePending_) return;
        editStatePending_ = true;
        QTimer::singleShot(0, this, [this] {
            editStatePending_ = false;
            EditMenuDropDown();
        });
    });
    // qApp outlives the main window, so the focus connection is dropped explicitly at ShutDown;
    // otherwise it would keep updating menus that are being torn down.
    connect(&main_, &MainWindow::ShutDown, this, [followFocus] { QObject::disconnect(followFocus); });
    on("Edit_Cut", [this] { EditCut(); });
    on("Edit_Copy", [this] { EditCopy(); });
    on("Edit_Paste", [this] { EditPaste(); });
    on("Edit_Delete", [this] { EditDelete(); });
    on("Edit_Undo", [this] { EditUndo(); });
    on("Edit_RowProperties", [this] { EditRowProperties(); });
    on("Edit_Functions", [this] { EditFunctions(); });
    on("Edit_Insert_Report", [this] { EditorOperation(&PlanEditing::InsertReport); });
    on("Edit_Insert_Chart", [this] { EditorOperation(&PlanEditing::InsertChart); });
    on("Edit_Insert_Picture", [this] { EditorOperation(&PlanEditing::InsertPic); });
    on("Edit_Insert_ExampleText", [this] { EditorOperation(&PlanEditing::InsertExample); });
    on("Edit_Find", [this] { EditorOperation(&PlanEditing::FindText); });
    on("Edit_SpellCheck", [this] { EditorOperation(&PlanEditing::SpellCheck); });
    onDropDown("Menu_Edit2", [this] { Edit2DropDown(); });
    on("Edit2_Add", [this] { Edit2Command(OutlineCommand::Add); });
    on("Edit2_Delete", [this] { Edit2Command(OutlineCommand::Remove); });
    on("Edit2_Rename", [this] { Edit2Command(OutlineCommand::Rename); });

    // View.
    onDropDown("Menu_View", [this] { ViewMenuDropDown(); });
    // The year items are View_Year0 to View_Year3, and each passes its index to ViewYear.
    for (int i = 0; i < 4; ++i) {
        if (QAction* year = m.Item(QStringLiteral("View_Year%1").arg(i))) {
            connect(year, &QAction::triggered, this, [this, i] { ViewYear(i); });
        }
    }
    onDropDown("Menu_View2", [this] { View2DropDown(); });
    on("View2_QA", [this] { View2Choose(false); });
    on("View2_QOnly", [this] { View2Choose(true); });
    const std::pair<const char*, EditorView> editorViews[] = {{"View3_Split", EditorView::Split},
                                                              {"View3_Guide", EditorView::GuideOnly},
                                                              {"View3_Editor", EditorView::EditorOnly}};
    // The editor view items act only when the active child is a PlanEditing window; otherwise they
    // do nothing.
    for (const auto& [item, view] : editorViews) {
        on(item, [this, view] {
            if (auto* editor = dynamic_cast<PlanEditing*>(Active())) editor->SetViewState(view);
        });
    }
    on("View3_Expand", [this] { OutlineExpand(true); });
    on("View3_Collapse", [this] { OutlineExpand(false); });

    // Reports and Graphs.
    for (const ReportCommand& command : kReportCommands) {
        const QString item = QLatin1String(command.item);
        on(command.item, [this, item] { RunReport(item); });
    }
    // Report_Inputs is shown only while a builder for the input summary is registered; this code
    // expects the item to exist.
    onDropDown("Menu_Reports", [this, &m] {
        // The input summary is offered once its report exists.
        m.Item(QStringLiteral("Report_Inputs"))->setVisible(main_.ReportBuilders.count(WindowNames::InputSummary) != 0);
    });
    on("Report_BP", [this] { BusinessPlan(); });
    for (const ReportCommand& command : kChartCommands) {
        const QString item = QLatin1String(command.item);
        on(command.item, [this, item] { RunChart(item); });
    }

    // Resources.
    for (int i : {0, 1, 2, 4}) {
        if (QAction* page = m.Item(QStringLiteral("Help_Res%1").arg(i))) {
            connect(page, &QAction::triggered, this, [this, i] { ResourcesItem(i); });
        }
    }

    // The report button row and the toolbars.
    for (int i = 0; i < 6; ++i) {
        if (QPushButton* button = main_.ReportButton(i)) {
            connect(button, &QPushButton::clicked, this, [this, i] { ReportButtonClicked(i); });
        }
    }
    // Each toolbar action's objectName is its key for the handler; separators are skipped because
    // they trigger nothing.
    const auto connectToolbar = [this](QToolBar* toolbar, void (MenuCommands::*handler)(const QString&)) {
        for (QAction* action : toolbar->actions()) {
            if (action->isSeparator()) continue;
            const QString key = action->objectName();
            connect(action, &QAction::triggered, this, [this, handler, key] { (this->*handler)(key); });
        }
    };
    connectToolbar(main_.YearToolbar(), &MenuCommands::YearToolbarClicked);
    connectToolbar(main_.WorksheetToolbar(), &MenuCommands::WorksheetToolbarClicked);
    connectToolbar(main_.BrowserToolbar(), &MenuCommands::BrowserToolbarClicked);
}

ChildWindow* MenuCommands::Active() const {
    return main_.Windows().ActiveWindow();
}

// Moves the focus on from the active window and then handles the events this produces, so the
// command runs after them.
void MenuCommands::Prologue() {
    FocusNextButton(Active());
    QCoreApplication::processEvents();
}

// Only warns: the report or chart that asked for the check is shown even when the loans are
// invalid.
void MenuCommands::ValidateLoans() {
    const std::optional<EngineMessage> invalid =
        cindral::ValidateLoans(state_.Plan().Plan, LoanListCode::AllLists, state_.Env.CurrencySign.toStdString());
    if (invalid) ShowEngineWarning(svc_.Messages, *invalid);
}

// The old report is unloaded before the variant is set and the new window shown, all under one
// UpdateLock so the intermediate state is not painted.
void MenuCommands::RunReport(const QString& item) {
    const ReportCommand* command = FindCommand(kReportCommands, item);
    if (command == nullptr) return;
    Prologue();
    if (command->validatesLoans) ValidateLoans();
    UpdateLock lock(main_);
    main_.UnloadExistingReport();
    if (command->variant >= 0) state_.Window.ReportVariant = command->variant;
    main_.ShowReportWindow(*command->window);
}

// Unlike a report, the chart is shown first. UnloadExistingReport2 then removes the first report,
// chart or resources window that is not active, which keeps the new chart.
void MenuCommands::RunChart(const QString& item) {
    const ReportCommand* command = FindCommand(kChartCommands, item);
    if (command == nullptr) return;
    Prologue();
    if (command->validatesLoans) ValidateLoans();
    if (command->variant >= 0) state_.Window.ChartVariant = command->variant;
    main_.ShowReportWindow(*command->window);
    main_.UnloadExistingReport2();
}

// Returns the text widget of the plan editor's control tagged Editor, or nullptr when the editor
// is not loaded or has no such control.
QWidget* MenuCommands::EditorText() const {
    const ChildWindow* editor = main_.Windows().Find(WindowNames::PlanEditor);
    if (editor == nullptr) return nullptr;
    for (QWidget* control : editor->findChildren<QWidget*>()) {
        if (ControlTag(control) == ControlTags::Editor) return TextWidgetOf(nullptr, control);
    }
    return nullptr;
}

// The editor's selection is saved before the dialogs and restored after them. The loop ends when
// the dialog returns Closed, when there is no print dialog hook, or after a single round when
// there is no binder hook.
void MenuCommands::PlanPrintLoop(bool showEditorViewMenu) {
    auto* text = qobject_cast<QTextEdit*>(EditorText());
    int selectionStart = 0;
    int selectionEnd = 0;
    if (text != nullptr) {
        selectionStart = text->textCursor().anchor();
        selectionEnd = text->textCursor().position();
    }
    for (;;) {
        const PrintPlanChoice choice = main_.ShowPrintPlan ? main_.ShowPrintPlan() : PrintPlanChoice::Closed;
        if (choice == PrintPlanChoice::Closed || !main_.ShowBinder) break;
        main_.ShowBinder(choice == PrintPlanChoice::Publish);
    }
    if (showEditorViewMenu) {
        MainMenus& menus = main_.Menus();
        menus.SetMenuVisible(QStringLiteral("Menu_View"), false);
        menus.SetMenuVisible(QStringLiteral("Menu_View2"), false);
        menus.SetMenuVisible(QStringLiteral("Menu_View3"), true);
    }
    if (text != nullptr) {
        QTextCursor cursor = text->textCursor();
        // characterCount includes the closing paragraph separator, so end is the last valid cursor
        // position; with the text "abc" it is 4 - 1 = 3, and a saved position of 10 is clamped to
        // 3.
        const int end = static_cast<int>(text->document()->characterCount()) - 1;
        cursor.setPosition(std::clamp(selectionStart, 0, std::max(0, end)));
        cursor.setPosition(std::clamp(selectionEnd, 0, std::max(0, end)), QTextCursor::KeepAnchor);
        text->setTextCursor(cursor);
        if (text->isVisible()) text->setFocus(Qt::OtherFocusReason);
    }
}

// Runs under a busy pointer; the tab strip is shown and pending events are handled before the
// print loop starts, with the View menus left unchanged.
void MenuCommands::BusinessPlan() {
    BusyPointer busy;
    main_.UnloadExistingReport();
    main_.SetTabStripVisible(true);
    QCoreApplication::processEvents();
    PlanPrintLoop(false);
}

// The chosen printer is remembered even when the user cancels; the options are stored and the page
// printed only once a printer is chosen.
void MenuCommands::PrintBrowserPage() {
    const ChildWindow* active = Active();
    auto* browser = active != nullptr ? active->findChild<QTextBrowser*>(QStringLiteral("WebBrowser1")) : nullptr;
    if (browser == nullptr) return;
    const bool chosen = svc_.Printing.ChoosePrinter(&main_);
    // The printer chosen is the options' printer.
    RememberCurrentPrinter(state_, svc_.Printing);
    if (!chosen) return;
    main_.StoreOptions();
    browser->document()->print(&svc_.Printing.Printer());
}

// The prologue is skipped only for the plan editor. Active() is read again because the events the
// prologue handles can change the active child.
void MenuCommands::FilePrint() {
    const ChildWindow* active = Active();
    if (active == nullptr || active->FormTag() != FormTags::Plan) Prologue();
    active = Active();
    const QString tag = active != nullptr ? active->FormTag() : QString();
    if (tag == FormTags::Chart) {
        main_.PrintStandardChart();
    } else if (tag == FormTags::Report) {
        main_.PrintStandardReport();
    } else if (tag == FormTags::Browser) {
        PrintBrowserPage();
    } else if (main_.ShowPrintPlan) {
        // The plan is printed through the binder's print dialog; without it there is nothing
        // to print yet. Only the plan editor gets its View menu back afterwards: a page keeps
        // its own.
        PlanPrintLoop(tag == FormTags::Plan);
    }
}

// Acts only when the active child implements YearViews.
void MenuCommands::ApplyYearView() {
    if (auto* views = dynamic_cast<YearViews*>(Active())) views->ShowPressedYearView();
}

// Any active window that is not a chart, or no active window at all, is printed as a standard
// report.
void MenuCommands::PrintActive() {
    const ChildWindow* active = Active();
    if (active != nullptr && active->FormTag() == FormTags::Chart) {
        main_.PrintStandardChart();
    } else {
        main_.PrintStandardReport();
    }
}

}  // namespace cindral
