#pragma once

#include "platform/services/DocumentOpener.h"

#include <QStringList>

#include <deque>

namespace cindral {

// Records every document or address opened; answers at once, success unless told otherwise.
class FakeDocumentOpener final : public DocumentOpener {
public:
    void Open(const QString& pathOrAddress, Done done) override;

    // The next opens succeed or fail in this order; afterwards they succeed.
    void Script(std::initializer_list<bool> results);
    // The same with the answers given: EndedWithError answers Opened and then EndedWithError.
    void Script(std::initializer_list<OpenAnswer> answers);

    const QStringList& Opened() const { return opened_; }

private:
    QStringList opened_;
    std::deque<OpenAnswer> script_;
};

}  // namespace cindral
