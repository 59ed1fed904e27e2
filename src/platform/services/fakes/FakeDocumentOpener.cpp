#include "platform/services/fakes/FakeDocumentOpener.h"

namespace cindral {

bool FakeDocumentOpener::Open(const QString& pathOrAddress) {
    opened_.append(pathOrAddress);
    if (script_.empty()) return true;
    const bool result = script_.front();
    script_.pop_front();
    return result;
}

void FakeDocumentOpener::Script(std::initializer_list<bool> results) {
    script_.insert(script_.end(), results.begin(), results.end());
}

}  // namespace cindral
