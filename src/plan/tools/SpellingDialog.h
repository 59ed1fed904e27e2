#pragma once

#include "plan/tools/DocumentTargets.h"
#include "plan/tools/WaitForTopic.h"
#include "plan/tools/logic/SpellSession.h"
#include "platform/forms/DialogRunner.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;

namespace cindral {

class MessageService;

// "Spelling": checks the topic shown in the plan editor from its first character, shows each
// problem word in its context with the kind of problem and suggestions, and writes Ignore,
// Ignore All, Change and Change All straight into the editor's text. At the end of a topic it
// marks the topic spell-checked and, once the user agrees, walks on through the plan topic by
// topic until it is back at the topic it started from.
class SpellingDialog final : public QDialog {
    Q_OBJECT

public:
    SpellingDialog(TopicWalkHost& editor, plan::SpellEngine& engine, MessageService& messages, QWidget* mainWindow,
                   HelpOpener help = {});

    // What showing the dialog does: the check of the topic shown, from its first character.
    void StartSpellCheck();
    // Runs the check until a problem is shown, or the check ends.
    void CheckSpelling();
    void ShowSuggestions();

    void IgnoreClicked();
    void IgnoreAllClicked();
    void ChangeClicked();
    void ChangeAllClicked();

    bool SpellStopped() const { return stopped_; }
    bool WalkWholePlan() const { return walkWholePlan_; }
    bool WalkBackAtStart() const { return walkBackAtStart_; }
    const plan::SpellSession& Session() const { return session_; }

    QLabel* ProblemLabel() const { return problemLbl_; }
    QTextEdit* ContextPane() const { return text2_; }
    QLineEdit* ChangeToText() const { return changeToText_; }
    QListWidget* Suggestions() const { return suggestionsList_; }
    QPushButton* IgnoreButton() const { return ignoreBtn_; }
    QPushButton* IgnoreAllButton() const { return ignoreAllBtn_; }
    QPushButton* ChangeButton() const { return changeBtn_; }
    QPushButton* ChangeAllButton() const { return changeAllBtn_; }
    QPushButton* CloseButton() const { return cancelBtn_; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetProblemButtonsEnabled(bool enabled);
    void Present(const plan::SpellProblem& problem);
    void ShowContext(long start, long length);
    // The end of the topic's text: true when the check goes on in the next topic.
    bool EndOfTopic();
    void Close();

    TopicWalkHost& editor_;
    plan::SpellEngine& engine_;
    MessageService& messages_;
    HelpOpener help_;
    DocumentSpellTarget target_;
    plan::SpellSession session_;
    QString startKey_;
    bool stopped_ = false;
    bool started_ = false;
    bool walkWholePlan_ = false;
    bool walkBackAtStart_ = false;
    QString problemText_;

    QLabel* problemLbl_;
    QTextEdit* text2_;
    QLineEdit* changeToText_;
    QListWidget* suggestionsList_;
    QPushButton* ignoreBtn_;
    QPushButton* ignoreAllBtn_;
    QPushButton* changeBtn_;
    QPushButton* changeAllBtn_;
    QPushButton* cancelBtn_;
};

}  // namespace cindral
