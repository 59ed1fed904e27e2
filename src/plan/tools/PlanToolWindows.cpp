/*
 * Holds the plan editor's tools for the whole run: the Find memory and the spelling service live
 * in PlanTools, so they outlast each dialog. Each tool builds its dialog on the stack, connects F1
 * or a help key to the main frame's help, and runs it through RunDialog, which tests can replace.
 * The review reads the plan editor through lambdas that look the editor window up each time they
 * are called. RegisterPlanToolWindows adds a factory for the introduction page to the window
 * registry.
 */
#include "plan/tools/PlanToolWindows.h"

#include "model/Workspace.h"
#include "pages/ShellPageHost.h"
#include "plan/tools/PlanIntroPage.h"
#include "plan/tools/PlanTips.h"
#include "plan/tools/SpellingDialog.h"
#include "platform/forms/AppState.h"
#include "platform/forms/MainFrame.h"
#include "platform/forms/WindowNames.h"
#include "platform/forms/WindowRegistry.h"
#include "platform/help/HelpIds.h"

namespace cindral {

// context_ is a copy of the context. The spelling service is given the run's AppState, from which
// it reads the lexicon paths.
PlanTools::PlanTools(const WindowContext& context) : context_(context), spelling_(context.State) {}

void PlanTools::FindText(TopicWalkHost& editor, QWidget* mainWindow) {
    MainFrame& main = context_.Main;
    FindDialog dialog(editor, findMemory_, context_.Svc.Messages, context_.State.Env.ProductName, mainWindow,
                      [&main](int id) { main.ShowHelp(id); });
    RunDialog(dialog);
}

void PlanTools::SpellCheck(TopicWalkHost& editor, QWidget* mainWindow) {
    plan::SpellEngine* engine = spelling_.Engine(context_.Svc.Messages);
    // A null engine means spelling is off; the service has already shown its single message.
    if (engine == nullptr) return;
    MainFrame& main = context_.Main;
    SpellingDialog dialog(editor, *engine, context_.Svc.Messages, mainWindow, [&main](int id) { main.ShowHelp(id); });
    RunDialog(dialog);
}

void PlanTools::ShowReview(ReviewSources sources, QWidget* mainWindow) {
    PlanReviewDialog review(context_.State, std::move(sources), context_.Svc.Printing, context_.Svc.Messages,
                            context_.Svc.FileDialogs, mainWindow);
    MainFrame& main = context_.Main;
    InstallHelpKey(review, [&main] { main.ShowHelp(help::kPlanBinder); });
    RunDialog(review);
}

ReviewSources PlanTools::EditorReviewSources() const {
    ReviewSources sources;
    MainFrame& main = context_.Main;
    // Each call looks the plan editor up again in the window registry. When the editor is not
    // open, or is not a PlanEditorLink, the outline is empty. The lambdas hold a reference to the
    // MainFrame, so the sources must not outlive it.
    sources.Outline = [&main]() -> std::vector<OutlineSection> {
        const auto* editor = dynamic_cast<const PlanEditorLink*>(main.Windows().Find(WindowNames::PlanEditor));
        return editor != nullptr ? editor->Outline() : std::vector<OutlineSection>();
    };
    sources.MainCaption = [&main] { return main.Widget() != nullptr ? main.Widget()->windowTitle() : QString(); };
    return sources;
}

void PlanTools::ShowReview(QWidget* mainWindow) {
    ShowReview(EditorReviewSources(), mainWindow);
}

void PlanTools::ShowTips(QWidget* mainWindow) {
    PlanTips tips(context_.State, mainWindow);
    // The tips are on writing the plan: the plan editor's topic.
    MainFrame& main = context_.Main;
    InstallHelpKey(tips, [&main] { main.ShowHelp(help::kPlanEditor); });
    RunDialog(tips);
    // Closing the tips moved the tip on and took the start-up choice.
    main.StoreOptions();
}

void RegisterPlanToolWindows(WindowRegistry& registry, const WindowContext& context) {
    // The context is captured by value because the factory may run long after registration. The
    // host is made a child of the page, so destroying the page also destroys the host it was built
    // on.
    registry.Register(PlanIntroPage::kWindowName, [context]() -> std::unique_ptr<ChildWindow> {
        auto* host = new ShellPageHost(context);
        auto page = std::make_unique<PlanIntroPage>(*host);
        host->setParent(page.get());
        return page;
    });
}

}  // namespace cindral
