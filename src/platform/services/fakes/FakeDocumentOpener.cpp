/*
 * Answers each open at once from a queue of scripted answers, recording every path or address
 * whether or not a callback is given. An empty queue means success.
 */
#include "platform/services/fakes/FakeDocumentOpener.h"

namespace cindral {

void FakeDocumentOpener::Open(const QString& pathOrAddress, Done done) {
    opened_.append(pathOrAddress);
    OpenAnswer answer = OpenAnswer::Opened;
    if (!script_.empty()) {
        answer = script_.front();
        script_.pop_front();
    }
    // The answer is still taken from the script without a callback, so the script stays in step
    // with the calls.
    if (!done) return;
    // EndedWithError reports an open that first succeeded: the callback hears Opened, then
    // EndedWithError, two calls for one open.
    if (answer == OpenAnswer::EndedWithError) done(OpenAnswer::Opened);
    done(answer);
}

void FakeDocumentOpener::Script(std::initializer_list<bool> results) {
    for (const bool opened : results) script_.push_back(opened ? OpenAnswer::Opened : OpenAnswer::NotOpened);
}

void FakeDocumentOpener::Script(std::initializer_list<OpenAnswer> answers) {
    script_.insert(script_.end(), answers.begin(), answers.end());
}

}  // namespace cindral
