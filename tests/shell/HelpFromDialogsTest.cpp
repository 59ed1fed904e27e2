// Help from the dialogs: F1 in every dialog that has a help topic opens it, and the help
// window opened while a modal dialog is open can be used at once and closed with Esc.
#include "shell/ShellFixture.h"

#include "binder/BinderSession.h"
#include "binder/PrintPlanDialog.h"
#include "import/HistoryAssembly.h"
#include "import/ProjectionWizardDialog.h"
#include "model/PlanState.h"
#include "plan/ObjectDialog.h"
#include "plan/tools/FindDialog.h"
#include "plan/tools/SpellingDialog.h"
#include "plan/tools/gui/FakeEditor.h"
#include "platform/forms/AppState.h"
#include "platform/help/HelpIds.h"
#include "platform/help/HelpWindow.h"
#include "platform/richtext/RichTextDocument.h"
#include "sheets/FunctionsDialog.h"
#include "sheets/RowPropertiesDialogs.h"
#include "statements/PrintOptionsDialog.h"
#include "support/WindowTesting.h"

#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include <functional>
#include <memory>

namespace cindral::testing {
namespace {

// Help() is null until help has been opened, and again after the window is gone. Opener sends
// topic ids to the main window's ShowHelp, so the dialogs reach the same help window the
// application uses.
class HelpFromDialogs : public ShellFixture {
protected:
    void SetUp() override { Start(); }
    HelpWindow* Help() const { return shell->Help().Window(); }
    HelpOpener Opener() {
        return [this](int id) { Main().ShowHelp(id); };
    }
    WindowContext Context() { return WindowContext{shell->State(), Main(), shell->Svc()}; }
    QString PageOf(int id) const {
        // A separate probe window over the same help folder gives the page expected for an id,
        // without touching the shell's help window.
        HelpWindow probe(shell->State().Env.HelpFolder, QStringLiteral("probe"));
        return probe.PageForContext(id);
    }
};

TEST_F(HelpFromDialogs, F1InEveryDialogWithAHelpTopicOpensIt) {
    // The lambdas below capture these locals by reference, so the locals must outlive every dialog
    // the loop makes.
    PlanState& plan = shell->State().Plan();
    // The misspelled words give the spelling dialog something to check, so it stays open long
    // enough to take F1.
    FakeEditor editor({QStringLiteral("Sme txet to chek")});
    plan::SpellEngine engine;
    RichTextDocument text;
    ObjectDescriptor current;
    plan::ObjectNumbering numbering;
    bool lock = false;
    SalesCategory row;
    int method = 0;
    FindMemory findMemory;
    struct Case {
        const char* Name;
        std::function<std::unique_ptr<QDialog>()> Make;
        int Id;
    };
    const Case cases[] = {
        {"print options", [&] { return std::make_unique<PrintOptionsDialog>(Context()); }, help::kPrintOptions},
        {"print business plan",
         [&] {
             // The binder session is looked up among the main window's children and dereferenced
             // without a check.
             return std::make_unique<PrintPlanDialog>(Context(), nullptr, *Main().findChild<BinderSession*>(), nullptr);
         },
         help::kPlanBinder},
        {"find",
         [&] {
             return std::make_unique<FindDialog>(editor, findMemory, fakes.Messages, QStringLiteral("Cindral"), nullptr,
                                                 Opener());
         },
         help::kPlanEditor},
        {"spelling",
         [&] { return std::make_unique<SpellingDialog>(editor, engine, fakes.Messages, nullptr, Opener()); },
         help::kSpelling},
        {"object",
         [&] {
             auto dialog = std::make_unique<ObjectDialog>(ObjectDialogLinks{
                 text, current, numbering, 0, lock, QString(), fakes.FileDialogs, fakes.Messages, Opener(), QString()});
             // The dialog is loaded before it is returned, so it shows a filled-in form when F1
             // arrives.
             dialog->Load();
             return dialog;
         },
         help::kInsertReport},
        {"functions",
         [&] {
             // This dialog is given its topic id directly, not through the help id the shell knows
             // it by.
             return std::make_unique<FunctionsDialog>(0, 0, false, fakes.Messages, Opener(), help::kFunctionsDialog);
         },
         help::kFunctionsDialog},
        {"income row",
         [&] {
             return std::make_unique<IncomeRowDialog>(row, 1, QStringLiteral("Sales"), QString(), fakes.Messages,
                                                      Opener());
         },
         help::kIncomeRowProperties},
        {"expense row", [&] { return std::make_unique<ExpenseRowDialog>(1, QStringLiteral("Rent"), Opener()); },
         help::kExpenseRowProperties},
        {"import wizard",
         [&] {
             return std::make_unique<ProjectionWizardDialog>(WizardSetup{HistorySide::Income,
                                                                         false,
                                                                         plan.Plan,
                                                                         plan.Accounts,
                                                                         shell->State().Session.FunctionPercent,
                                                                         method,
                                                                         fakes.Messages,
                                                                         fakes.Today,
                                                                         Opener(),
                                                                         {}});
         },
         help::kImportWizard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Clearing the page means the current case cannot pass on a page left from the case before
        // it.
        if (Help() != nullptr) Help()->Browser()->setSource(QUrl());
        const std::unique_ptr<QDialog> dialog = c.Make();
        // The spelling dialog closes itself at once when the topic has nothing to check: it is
        // waited for until it is active or gone.
        dialog->show();
        dialog->activateWindow();
        // Activation is requested twice, in both ways, before waiting, so that F1 goes to this
        // dialog and not to the main window.
        QApplication::setActiveWindow(dialog.get());
        ASSERT_TRUE(WaitUntil([&] { return dialog->isActiveWindow() || !dialog->isVisible(); }));
        // The key goes to the focused child when there is one, so it passes through the widget's
        // own key handling like a real press.
        QWidget* target = dialog->focusWidget() != nullptr ? dialog->focusWidget() : dialog.get();
        QTest::keyClick(target, Qt::Key_F1);
        RunPendingEvents();
        // With no help window, the empty string never equals a topic page, so the case fails.
        EXPECT_EQ(Help() != nullptr ? Help()->CurrentPage() : QString(), PageOf(c.Id));
        // The dialog is hidden before the unique_ptr destroys it at the end of the iteration.
        dialog->hide();
    }
}

TEST_F(HelpFromDialogs, HelpOpenedFromAModalDialogIsUsableAndEscClosesIt) {
    QDialog dialog(&Main());
    // The dialog is application-modal with a fixed size and place, so the centering check below
    // has a known dialog centre.
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setGeometry(300, 200, 240, 160);
    ASSERT_TRUE(ActivateWindow(dialog));
    Main().ShowHelp(help::kCashPlan);
    RunPendingEvents();
    HelpWindow* help = Help();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(ActivateWindow(*help));
    // Placed on the screen, title bar included, centred on the dialog as far as the screen lets.
    const QRect area = dialog.screen()->availableGeometry();
    // The whole frame, title bar included, must lie inside the available area, and must not simply
    // be pushed to the corner.
    EXPECT_TRUE(area.contains(help->frameGeometry()));
    EXPECT_NE(help->frameGeometry().topLeft(), area.topLeft());
    if (help->frameGeometry().width() < area.width()) {
        // The centring is checked only when the help frame is narrower than the area, with up to 8
        // pixels of slack.
        EXPECT_NEAR(help->frameGeometry().center().x(), dialog.frameGeometry().center().x(), 8);
    }
    EXPECT_EQ(help->CurrentPage(), PageOf(help::kCashPlan));
    // The dialog's modality leaves out the windows that belong to the dialog.
    ASSERT_NE(help->windowHandle(), nullptr);
    // The help's native window must be a transient descendant of the dialog's, or the dialog's
    // modality would block input to it.
    EXPECT_TRUE(dialog.windowHandle()->isAncestorOf(help->windowHandle(), QWindow::IncludeTransients));

    // A click on the tool bar's Contents reaches the help window while the dialog is open.
    QToolButton* contents = nullptr;
    // The Contents button is found by its text, and if several match, the last one is kept.
    for (QToolButton* button : help->findChildren<QToolButton*>()) {
        if (button->text() == QStringLiteral("Contents")) contents = button;
    }
    ASSERT_NE(contents, nullptr);
    QTest::mouseClick(contents, Qt::LeftButton);
    RunPendingEvents();
    // The actual page is added to the failure message, so a wrong page can be seen.
    EXPECT_TRUE(help->CurrentPage().endsWith(QStringLiteral("contents.html"))) << help->CurrentPage().toStdString();

    // The dialog closes: the help stays, a window of its own.
    dialog.hide();
    RunPendingEvents();
    HelpWindow* const own = Help();
    ASSERT_NE(own, nullptr);
    // With the dialog gone, the help window has no parent widget and is still shown.
    EXPECT_EQ(own->parentWidget(), nullptr);
    EXPECT_TRUE(own->isVisible());

    // Esc closes it.
    ASSERT_TRUE(ActivateWindow(*own));
    // After Esc the help window may be destroyed or only hidden, so the check below accepts either
    // outcome.
    QTest::keyClick(own->Browser(), Qt::Key_Escape);
    RunPendingEvents();
    HelpWindow* const closed = Help();
    EXPECT_TRUE(closed == nullptr || !closed->isVisible());
}

}  // namespace
}  // namespace cindral::testing
