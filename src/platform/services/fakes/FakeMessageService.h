#pragma once

#include "platform/services/MessageService.h"

#include <deque>
#include <functional>
#include <initializer_list>
#include <vector>

namespace cindral {

// Records every message box and answers from a script: the next scripted answer, else the
// responder when one is set, else the box's default button.
class FakeMessageService final : public MessageService {
public:
    MessageAnswer Ask(const MessageRequest& request) override;

    void Script(std::initializer_list<MessageAnswer> answers);
    void SetResponder(std::function<MessageAnswer(const MessageRequest&)> responder);

    const std::vector<MessageRequest>& Calls() const { return calls_; }
    int Count() const { return static_cast<int>(calls_.size()); }
    // The last box shown; throws when none was.
    const MessageRequest& Last() const;
    // Scripted answers not used yet.
    int Pending() const { return static_cast<int>(script_.size()); }
    void Clear();

private:
    std::vector<MessageRequest> calls_;
    std::deque<MessageAnswer> script_;
    std::function<MessageAnswer(const MessageRequest&)> responder_;
};

}  // namespace cindral
