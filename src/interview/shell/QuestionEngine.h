#pragma once

namespace cindral {

// What a question asks for; it sets the height of the answer pane.
enum AnswerKindCode : int {
    SingleAnswer = 0,  // one value
    TallAnswer = 1,    // the company contact text; an interview grid or list
    NoAnswer = 2,      // a text page
};

// The progress shown while question n of count is on show: 100 on the last question, else the
// whole part of (n - 1) / count x 100.
int QuestionProgress(int questionNumber, int questionCount);

// The number boxes of the section pages' questions: amounts in whole units up to the billions,
// and percentages.
inline constexpr const char* kAmountMask = "#,###,###,##0";
inline constexpr int kPercentBoxLength = 7;

// The navigation state of one question page.
struct QuestionState {
    int QuestionNumber = 1;
    int QuestionCount = 1;
    int TravelDirection = 1;  // +1 or -1: a question that does not apply is passed over this way
    bool NavigationBusy = false;
};

// What the engine asks of the page it drives. A section page (company, interview) implements
// it over its widgets and its section's rules.
class QuestionPageOps {
public:
    virtual ~QuestionPageOps() = default;
    // Hides every answer control and empties them.
    virtual void ResetAnswerControls() = 0;
    virtual void SetProgress(int percent) = 0;
    // Sets up question n (help id, prompt, answer control and value, answer kind); false when
    // the question does not apply, in which case nothing of it is shown.
    virtual bool ShowQuestionContent(int questionNumber) = 0;
    // Loads the question's guidance text into the explanation pane.
    virtual void LoadQuestionGuidance(int questionNumber) = 0;
    // Lays the answer pane out, places the prompt and focuses the answer control.
    virtual void ArrangeAnswerArea() = 0;
    // Stores the answer shown for question n into the plan, the resume point first.
    virtual void SaveAnswer(int questionNumber) = 0;
    // False when the answer shown cannot be read at all (a percent box holding no number); with
    // tell, the page says why and puts the focus on it. Such an answer is not stored, and Next,
    // Previous and jumps keep the user on the question.
    virtual bool ShownAnswerReadable(bool /*tell*/) { return true; }
    // True when the answer just stored must keep the user on the question (the page has told
    // the user why). Asked on Next and Previous after the answer is stored.
    virtual bool HoldsOnQuestion() { return false; }
    // Next on the last question and Previous on the first: the page hands over to the
    // neighbouring section.
    virtual void LeaveForward() = 0;
    virtual void LeaveBackward() = 0;
};

// Next, Previous, jumps and storing the shown answer for one question page. Every move first
// stores the answer shown (a move is refused while it cannot be read), so that a keyboard Next, Enter or a jump never
// loses it; stores that arrive while a question is being shown are ignored, so that a question half set up is never
// stored. Moves that arrive while one is running are ignored.
class QuestionEngine {
public:
    QuestionEngine(QuestionPageOps& page, int questionCount);

    // Shows the resume point (question 1 when it lies outside the section), travelling forward.
    void Start(int resumePoint);
    void Next();
    void Previous();
    // Moves to a question chosen in the question index; a question that does not apply shows
    // the next one that does. Ignored for the question shown.
    void Jump(int newQuery);
    // Stores the answer shown (the Next button got the focus, the page lost it, the index is
    // being opened). Ignored before Start and while a question is being shown.
    void StoreShownAnswer();
    // The page is closing: stores the answer shown unless it is being shown right now.
    void StoreOnClose() { StoreShownAnswer(); }

    const QuestionState& State() const { return state_; }
    int QuestionNumber() const { return state_.QuestionNumber; }
    int QuestionCount() const { return state_.QuestionCount; }
    int TravelDirection() const { return state_.TravelDirection; }
    bool NavigationBusy() const { return state_.NavigationBusy; }
    bool Started() const { return started_; }

private:
    void ShowQuestion();

    QuestionPageOps& page_;
    QuestionState state_;
    bool started_ = false;
};

}  // namespace cindral
