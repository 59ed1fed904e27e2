/*
 * Answers each message box from three sources in order: the scripted queue until it is empty, then
 * the responder when one is set, then the request's default answer. Every request is recorded
 * first, whatever answers it.
 */
#include "platform/services/fakes/FakeMessageService.h"

#include <stdexcept>

namespace cindral {

MessageAnswer FakeMessageService::Ask(const MessageRequest& request) {
    calls_.push_back(request);
    if (!script_.empty()) {
        const MessageAnswer answer = script_.front();
        script_.pop_front();
        return answer;
    }
    // The responder sees only the boxes that come after the scripted answers run out.
    if (responder_) return responder_(request);
    return DefaultAnswerOf(request);
}

void FakeMessageService::Script(std::initializer_list<MessageAnswer> answers) {
    script_.insert(script_.end(), answers.begin(), answers.end());
}

void FakeMessageService::SetResponder(std::function<MessageAnswer(const MessageRequest&)> responder) {
    responder_ = std::move(responder);
}

const MessageRequest& FakeMessageService::Last() const {
    if (calls_.empty()) throw std::logic_error("no message box was shown");
    return calls_.back();
}

// The responder is kept; only the recorded boxes and the unused scripted answers go.
void FakeMessageService::Clear() {
    calls_.clear();
    script_.clear();
}

}  // namespace cindral
