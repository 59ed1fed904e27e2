#pragma once

#include "interview/shell/QuestionEngine.h"
#include "pages/PageShell.h"
#include "platform/forms/WindowOperations.h"

#include <QList>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace cindral {

// A section page that asks its questions one at a time: the page shell with the answer pane's
// prompt and answer controls, driven by a QuestionEngine. A section (company, interview)
// derives from it, shows each question's content and stores its answer (QuestionPageOps), and
// adds its own controls through the hooks below.
//
// The shown answer is stored when "&Next >" gets the focus, at the start of every move, when
// the index is opened, when the focus leaves the page and when the page closes.
class QuestionPage : public PageShell, public TextOnlyView, protected QuestionPageOps {
    Q_OBJECT

public:
    // Distances of the answer controls above the Next button's top, in pixels.
    static constexpr int kYesNoGap = 11;
    static constexpr int kNumberGap = 17;
    static constexpr int kTextGap = 25;
    static constexpr int kListGap = 39;
    // Heights of the answer pane by answer kind (the tall one is the section's).
    static constexpr int kSingleAnswerHeight = 109;
    static constexpr int kNoAnswerHeight = 40;
    static constexpr int kLabelGap = 4;

    QuestionPage(PageHost& host, PageShellOptions options, int questionCount, QWidget* parent = nullptr);
    ~QuestionPage() override;

    const QuestionEngine& Engine() const { return engine_; }
    int QuestionNumber() const { return engine_.QuestionNumber(); }
    int AnswerKind() const { return answerKind_; }

    QLabel* QText() const { return qText_; }
    QLineEdit* Text1() const { return text1_; }
    // The number box: its mask is its control tag (empty for a percent box).
    QLineEdit* Num1() const { return num1_; }
    QComboBox* Combo1() const { return combo1_; }
    QWidget* Frame1() const { return frame1_; }
    QRadioButton* Option1(int index) const { return index == 0 ? yes_ : no_; }
    // The Yes/No option that is set (Yes when neither is): the answer's focus on a Yes/No page.
    QRadioButton* ChosenOption() const;
    QPushButton* IndexButton() const { return indexButton_; }
    QLabel* LedgrinImport() const { return ledgrinImport_; }

    // View > "Text only": what the title bar's text-only toggle does.
    void ToggleTextOnly() override { ClickQMAXButton(); }

    // Moves to a question chosen in the question index.
    void JumpTo(int newQuery);
    // Stores the shown answer (what "&Next >" getting the focus does); nothing once closed.
    void StoreShownAnswer();
    // The main window's commands store the shown answer before they read the plan.
    void CommitEdits() override { StoreShownAnswer(); }
    // With the question index open, coming back to the page closes the index; otherwise the
    // answer control gets the focus and the menus are set.
    void Activated() override;
    // Closing the page: stores the shown answer and the resume point. Runs once; the page's
    // unloading and its destruction both call it, and nothing is stored after it.
    void Unload() override;

protected:
    // Shows the resume point; a section page calls it at the end of its construction.
    void StartQuestions(int resumePoint);
    void SetAnswerKind(int kind) { answerKind_ = kind; }
    void SetPrompt(const QString& prompt) { prompt_ = prompt; }
    // Selects another section's tab once the current event is handled, so that the page is
    // never closed from inside its own button's click.
    void SelectSectionLater(SectionTab tab);
    // Widens the list (never narrows it) so that its longest entry shows whole.
    void FitListToItems();

    // What a section page adds.
    virtual int TallAnswerHeight() const = 0;
    // Whether Enter on question n moves on (a multi-line answer takes Enter itself).
    virtual bool EnterMovesOn(int) const { return true; }
    // The answer controls of the section, placed vertically against the Next button's top and
    // right-aligned on the answer pane's right edge.
    virtual void PlaceExtraControls(int /*nextTop*/, int /*rightEdge*/) {}
    // The prompt placed against the section's own controls (after the shared ones).
    virtual void PlaceLabelBesideExtras(QLabel*) {}
    // With both the list and the number box shown the prompt stands level with the list's top;
    // the interview centres it on the list instead.
    virtual bool CentreLabelOnListAndNumber() const { return false; }
    // The controls that receive the focus in turn, so that the last visible one keeps it.
    virtual QList<QWidget*> FocusOrder() const;
    // The page's closing work (stores the answer; a section may keep it when the index is open).
    virtual void UnloadPage();
    virtual void ImportLinkClicked() {}

    // QuestionPageOps: the shared parts.
    void ResetAnswerControls() override;
    void SetProgress(int percent) override { PageShell::SetProgress(percent); }
    void ArrangeAnswerArea() override;
    // A percent box (the number box without a mask) must hold a number, or be empty.
    bool ShownAnswerReadable(bool tell) override;

    void LayoutAnswerArea();
    void PlaceQuestionLabel();
    void FocusAnswerField();
    // Tab goes through the page as it is laid out: set each time a question is shown.
    void ApplyTabOrder();
    // The answer controls' common placement: against `control`, the prompt's left and top.
    void PlaceLabelBeside(QLabel* label, const QWidget* control, int top) const;
    int CentredOn(const QLabel* label, const QWidget* control) const;

    void LayoutHost() override;
    bool PreviewKey(QKeyEvent* event) override;
    void IndexButtonClicked() override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QuestionEngine engine_;
    int answerKind_ = 0;
    QString prompt_;
    bool unloaded_ = false;
    QMetaObject::Connection focusWatch_;

    QLabel* qText_;
    QLineEdit* text1_;
    QLineEdit* num1_;
    QComboBox* combo1_;
    QWidget* frame1_;
    QRadioButton* yes_;
    QRadioButton* no_;
    QPushButton* indexButton_;
    QLabel* ledgrinImport_;
};

}  // namespace cindral
