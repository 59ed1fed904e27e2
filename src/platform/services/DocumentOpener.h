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

// The desktop's opener, xdg-open: it is run and its exit status read, so that a document no
// program takes (no PDF viewer installed) counts as not opened. An opener still running after
// the time limit waits on the program it started (as it does without a desktop environment):
// the document is open, and the opener is left to end with that program. An existing local
// folder opens too (in the file manager). Where xdg-open is not on the PATH, QDesktopServices
// is asked, which may reach the desktop another way.
class QtDocumentOpener final : public DocumentOpener {
public:
    explicit QtDocumentOpener(int timeLimitMilliseconds = 5000) : timeLimit_(timeLimitMilliseconds) {}
    bool Open(const QString& pathOrAddress) override;

private:
    int timeLimit_;
};

}  // namespace cindral
