#include "interview/shell/QuestionEngine.h"

#include "platform/forms/ScopeGuard.h"

#include <stdexcept>

namespace cindral {

int QuestionProgress(int questionNumber, int questionCount) {
    if (questionCount <= 0 || questionNumber >= questionCount) return 100;
    if (questionNumber <= 1) return 0;
    // Whole part of (n - 1) / count x 100, in whole numbers: the same as the floating-point
    // form for every n and count the pages use, without its rounding doubts.
    return (questionNumber - 1) * 100 / questionCount;
}

QuestionEngine::QuestionEngine(QuestionPageOps& page, int questionCount) : page_(page) {
    if (questionCount < 1) throw std::invalid_argument("a question page needs at least one question");
    state_.QuestionCount = questionCount;
}

void QuestionEngine::Start(int resumePoint) {
    state_.QuestionNumber = resumePoint >= 1 && resumePoint <= state_.QuestionCount ? resumePoint : 1;
    state_.TravelDirection = 1;
    started_ = true;
    FlagScope busy(state_.NavigationBusy, true);
    ShowQuestion();
}

void QuestionEngine::Next() {
    if (!started_ || state_.NavigationBusy) return;
    if (!page_.ShownAnswerReadable(true)) return;
    page_.SaveAnswer(state_.QuestionNumber);
    if (state_.QuestionNumber >= state_.QuestionCount) {
        page_.LeaveForward();
        return;
    }
    if (page_.HoldsOnQuestion()) return;
    FlagScope busy(state_.NavigationBusy, true);
    ++state_.QuestionNumber;
    state_.TravelDirection = 1;
    ShowQuestion();
}

void QuestionEngine::Previous() {
    if (!started_ || state_.NavigationBusy) return;
    if (!page_.ShownAnswerReadable(true)) return;
    page_.SaveAnswer(state_.QuestionNumber);
    if (state_.QuestionNumber <= 1) {
        page_.LeaveBackward();
        return;
    }
    FlagScope busy(state_.NavigationBusy, true);
    if (page_.HoldsOnQuestion()) return;
    --state_.QuestionNumber;
    state_.TravelDirection = -1;
    ShowQuestion();
}

void QuestionEngine::Jump(int newQuery) {
    if (!started_ || state_.NavigationBusy || newQuery == state_.QuestionNumber) return;
    if (newQuery < 1 || newQuery > state_.QuestionCount) return;
    if (!page_.ShownAnswerReadable(true)) return;
    page_.SaveAnswer(state_.QuestionNumber);
    FlagScope busy(state_.NavigationBusy, true);
    state_.QuestionNumber = newQuery;
    state_.TravelDirection = 1;
    ShowQuestion();
}

void QuestionEngine::StoreShownAnswer() {
    // An answer that cannot be read leaves the stored one as it was.
    if (!started_ || state_.NavigationBusy || !page_.ShownAnswerReadable(false)) return;
    page_.SaveAnswer(state_.QuestionNumber);
}

void QuestionEngine::ShowQuestion() {
    // The first and the last question of a section always apply, so the walk stays inside the
    // section; the bound only turns a section without any applicable question into an error.
    for (int tries = 0;; ++tries) {
        if (tries > state_.QuestionCount || state_.QuestionNumber < 1 || state_.QuestionNumber > state_.QuestionCount) {
            throw std::logic_error("no question of the section applies");
        }
        page_.ResetAnswerControls();
        page_.SetProgress(QuestionProgress(state_.QuestionNumber, state_.QuestionCount));
        if (page_.ShowQuestionContent(state_.QuestionNumber)) break;
        state_.QuestionNumber += state_.TravelDirection;
    }
    page_.LoadQuestionGuidance(state_.QuestionNumber);
    page_.ArrangeAnswerArea();
}

}  // namespace cindral
