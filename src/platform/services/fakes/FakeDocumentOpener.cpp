#include "platform/services/fakes/FakeDocumentOpener.h"

namespace cindral {

void FakeDocumentOpener::Open(const QString& pathOrAddress, Done done) {
    opened_.append(pathOrAddress);
    bool result = true;
    if (!script_.empty()) {
        result = script_.front();
        script_.pop_front();
    }
    if (done) done(result);
}

void FakeDocumentOpener::Script(std::initializer_list<bool> results) {
    script_.insert(script_.end(), results.begin(), results.end());
}

}  // namespace cindral
