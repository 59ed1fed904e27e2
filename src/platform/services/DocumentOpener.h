#pragma once

#include <QString>
#include <QUrl>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

class QObject;

namespace cindral {

// What became of a document given to the desktop.
enum class OpenAnswer {
    // Its program has it, or is still starting at the time limit.
    Opened,
    // Nothing opened it: no program takes it, the program failed at once, or it is not
    // something this program opens.
    NotOpened,
    // The document is not there (any more) where it was said to be.
    Missing,
    // Told after Opened: the program started and then, soon after, ended with an error.
    EndedWithError,
};

// Opens a document with the program the desktop associates with it, or a web address in
// the user's browser.
class DocumentOpener {
public:
    using Done = std::function<void(OpenAnswer answer)>;

    virtual ~DocumentOpener() = default;
    // Asks for the document to be opened and returns at once. `done` is called with Opened,
    // NotOpened or Missing, from the event loop when the answer takes time (before Open returns
    // when it is known at once), and never after the opener is gone. A document taken as opened
    // while its opener still runs (see QtDocumentOpener) may be told once more what the opener
    // found in the end: NotOpened, Missing or EndedWithError; nothing follows NotOpened or
    // Missing.
    virtual void Open(const QString& pathOrAddress, Done done) = 0;
};

// What Open hands to the desktop: web (http, https) and mail addresses as they are, and
// local files by absolute path. Anything else (other schemes, empty text) is refused, so a
// document link can never make the desktop run a command.
std::optional<QUrl> DocumentUrl(const QString& pathOrAddress);

// The desktop's opener, xdg-open: it is run and its exit status read, so that a document no
// program takes (no PDF viewer installed) counts as not opened. Its status says what happened,
// whenever it comes: 0 opened, 2 the file is not there (Missing), 3 no program takes the
// document (NotOpened), anything else (or a crash) a failure. An opener still running after the
// time limit most likely waits on the program it started (as it does without a desktop
// environment): the document is taken as open, and the opener is left to end with that program.
// Should it end in failure before the report bound (counted from the start), `done` is told
// once more: NotOpened for 3 (a busy desktop that found no program after all), Missing for 2,
// EndedWithError for any other failure (the program started and then failed: a viewer that
// cannot read the file). A failure after the bound is not told: by then the user has had the
// document, and a program closed after use (or at logout) says nothing about its opening. An
// existing local folder opens too (in the file manager). Where xdg-open is not on the PATH,
// QDesktopServices is asked, which may reach the desktop another way.
// The openers it started belong to it until they end. When it goes first (the program ends),
// those still running are left to run: each is started by a small shell that waits on it, and
// only that shell is ended, so that the program the document opened in stays open.
class QtDocumentOpener final : public DocumentOpener {
public:
    // Five seconds for the opener's own answer. A failure up to fifteen seconds after the start
    // is told: time enough for a program to start and load the document on a slow machine. A
    // program that ends with an error later has shown the document and most likely was closed.
    static constexpr int kTimeLimitMilliseconds = 5000;
    static constexpr int kReportBoundMilliseconds = 15000;

    explicit QtDocumentOpener(int timeLimitMilliseconds = kTimeLimitMilliseconds,
                              int reportBoundMilliseconds = kReportBoundMilliseconds);
    ~QtDocumentOpener() override;
    QtDocumentOpener(const QtDocumentOpener&) = delete;
    QtDocumentOpener& operator=(const QtDocumentOpener&) = delete;

    void Open(const QString& pathOrAddress, Done done) override;
    // The openers started and not yet ended, answered or not.
    std::size_t Running() const;

private:
    int timeLimit_;
    int reportBound_;
    std::unique_ptr<QObject> processes_;
};

}  // namespace cindral
