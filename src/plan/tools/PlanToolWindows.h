#pragma once

#include "plan/tools/FindDialog.h"
#include "plan/tools/PlanReviewDialog.h"
#include "plan/tools/SpellingService.h"
#include "platform/forms/DialogRunner.h"
#include "platform/forms/WindowContext.h"

#include <memory>

namespace cindral {

class TopicWalkHost;
class WindowRegistry;

// The plan editor's tools for the program run: the Find dialog's remembered text and options,
// the spelling engine, and the dialogs they open over the editor.
class PlanTools {
public:
    explicit PlanTools(const WindowContext& context);

    // Edit > Find... and the editor's FIND button.
    void FindText(TopicWalkHost& editor, QWidget* mainWindow);
    // Edit > Spell Check... and the editor's SPELL button; nothing happens (after one message)
    // when no dictionary can be opened.
    void SpellCheck(TopicWalkHost& editor, QWidget* mainWindow);
    // The print selection's "Review Plan...": the outline of the plan editor (none while the
    // editor is not loaded) and the main window's caption.
    void ShowReview(QWidget* mainWindow);
    void ShowReview(ReviewSources sources, QWidget* mainWindow);
    ReviewSources EditorReviewSources() const;
    // Help > Business Plan Tips... and the first activation of the main window.
    void ShowTips(QWidget* mainWindow);

    FindMemory& Find() { return findMemory_; }
    SpellingService& Spelling() { return spelling_; }
    // How the tools' dialogs are shown (tests answer them).
    DialogRunner RunDialog = ExecDialog();

private:
    WindowContext context_;
    FindMemory findMemory_;
    SpellingService spelling_;
};

// Registers the plan introduction page "BPIntro".
void RegisterPlanToolWindows(WindowRegistry& registry, const WindowContext& context);

}  // namespace cindral
