#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace cindral {

// Opens a document with the program the desktop associates with it, or a web address in
// the user's browser.
class DocumentOpener {
public:
    virtual ~DocumentOpener() = default;
    // False when nothing could open it (or it is not something this program opens).
    virtual bool Open(const QString& pathOrAddress) = 0;
};

// What Open hands to the desktop: web (http, https) and mail addresses as they are, and
// local files by absolute path. Anything else (other schemes, empty text) is refused, so a
// document link can never make the desktop run a command.
std::optional<QUrl> DocumentUrl(const QString& pathOrAddress);

// QDesktopServices.
class QtDocumentOpener final : public DocumentOpener {
public:
    bool Open(const QString& pathOrAddress) override;
};

}  // namespace cindral
