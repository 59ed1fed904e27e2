#pragma once

#include "plan/tools/DocumentTargets.h"
#include "plan/tools/WaitForTopic.h"

#include "platform/forms/DialogRunner.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;

namespace cindral {

class MessageService;

// What the Find dialog keeps for the rest of the program run (never saved): the two texts,
// the three options and the tab last used (0 until the dialog has been used).
struct FindMemory {
    QString FindText;
    QString ReplaceText;
    bool MatchCase = false;
    bool WholeWords = false;
    bool CurrentTopicOnly = true;
    int Tab = 0;
};

// "Find": finds and replaces text in the topic shown in the plan editor and, unless "Search
// current topic only" is checked, walks on through the plan's topics until it is back at the
// topic it started from. Every opening searches from the beginning of the topic shown.
class FindDialog final : public QDialog {
    Q_OBJECT

public:
    // help: opens a help topic (F1 opens the plan editor's).
    FindDialog(TopicWalkHost& editor, FindMemory& memory, MessageService& messages, QString productName,
               QWidget* mainWindow, HelpOpener help = {});
    ~FindDialog() override;

    void UpdateFindButtons();
    void FindNextClicked();
    void ReplaceClicked();
    void ReplaceAllClicked();
    bool SearchStopped() const { return session_->SearchStopped(); }
    QString WalkStartKey() const { return startKey_; }

    QTabBar* Tabs() const { return tabs_; }
    QLineEdit* FindBox() const { return text1_; }
    QLineEdit* ReplaceBox() const { return text2_; }
    QCheckBox* MatchCaseCheck() const { return check1_; }
    QCheckBox* WholeWordsCheck() const { return check2_; }
    QCheckBox* CurrentTopicCheck() const { return check3_; }
    QPushButton* FindNextButton() const { return command2_; }
    QPushButton* ReplaceButton() const { return command4_; }
    QPushButton* ReplaceAllButton() const { return command3_; }

    void done(int result) override;

private:
    plan::FindRequest Request() const;
    void FinishedMessage(const QString& text);

    TopicWalkHost& editor_;
    FindMemory& memory_;
    MessageService& messages_;
    QString productName_;
    QString startKey_;
    DocumentFindTarget target_;
    std::unique_ptr<EditorTopicWalk> walk_;
    std::unique_ptr<plan::FindSession> session_;
    bool closed_ = false;

    QTabBar* tabs_;
    QLabel* label2_;
    QLineEdit* text1_;
    QLineEdit* text2_;
    QCheckBox* check1_;
    QCheckBox* check2_;
    QCheckBox* check3_;
    QPushButton* command4_;
    QPushButton* command3_;
    QPushButton* command2_;
    QPushButton* command1_;
};

}  // namespace cindral
