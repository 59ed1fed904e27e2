#pragma once

#include <QString>
#include <QUrl>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

class QObject;

namespace cindral {

// Opens a document with the program the desktop associates with it, or a web address in
// the user's browser.
class DocumentOpener {
public:
    // Told whether the document opened: false when nothing could open it (or it is not
    // something this program opens).
    using Done = std::function<void(bool opened)>;

    virtual ~DocumentOpener() = default;
    // Asks for the document to be opened and returns at once. `done` is called once with the
    // answer, from the event loop when the answer takes time (before Open returns when it is
    // known at once), and never after the opener is gone. A document taken as opened while its
    // opener still runs (see QtDocumentOpener) is told false once more should the opener fail
    // later; false is never told twice.
    virtual void Open(const QString& pathOrAddress, Done done) = 0;
};

// What Open hands to the desktop: web (http, https) and mail addresses as they are, and
// local files by absolute path. Anything else (other schemes, empty text) is refused, so a
// document link can never make the desktop run a command.
std::optional<QUrl> DocumentUrl(const QString& pathOrAddress);

// The desktop's opener, xdg-open: it is run and its exit status read, so that a document no
// program takes (no PDF viewer installed) counts as not opened. An opener still running after
// the time limit most likely waits on the program it started (as it does without a desktop
// environment): the document is taken as open, and the opener is left to end with that
// program; should it end in failure after all (a slow desktop that finds no program), `done`
// is told so then. An existing local
// folder opens too (in the file manager). Where xdg-open is not on the PATH, QDesktopServices
// is asked, which may reach the desktop another way.
// The openers it started belong to it until they end. When it goes first (the program ends),
// those still running are left to run: each is started by a small shell that waits on it, and
// only that shell is ended, so that the program the document opened in stays open.
class QtDocumentOpener final : public DocumentOpener {
public:
    explicit QtDocumentOpener(int timeLimitMilliseconds = 5000);
    ~QtDocumentOpener() override;
    QtDocumentOpener(const QtDocumentOpener&) = delete;
    QtDocumentOpener& operator=(const QtDocumentOpener&) = delete;

    void Open(const QString& pathOrAddress, Done done) override;
    // The openers started and not yet ended, answered or not.
    std::size_t Running() const;

private:
    int timeLimit_;
    std::unique_ptr<QObject> processes_;
};

}  // namespace cindral
