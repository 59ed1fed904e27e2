#include "platform/services/DocumentOpener.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

#include <utility>

namespace cindral {
namespace {

// The desktop opener's exit statuses that name what went wrong.
constexpr int kOpenerMissingFile = 2;
constexpr int kOpenerNoProgram = 3;

}  // namespace

std::optional<QUrl> DocumentUrl(const QString& pathOrAddress) {
    const QString text = pathOrAddress.trimmed();
    if (text.isEmpty()) return std::nullopt;
    // A scheme is two or more letters before ":"; a single letter is a drive, not a scheme.
    static const QRegularExpression schemePattern(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]+):"));
    const auto match = schemePattern.match(text);
    if (match.hasMatch()) {
        const QString scheme = match.captured(1).toLower();
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto")) {
            QUrl url(text, QUrl::TolerantMode);
            if (!url.isValid()) return std::nullopt;
            return url;
        }
        if (scheme == QLatin1String("file")) {
            const QUrl url(text, QUrl::TolerantMode);
            if (!url.isValid() || !url.isLocalFile()) return std::nullopt;
            return DocumentUrl(url.toLocalFile());
        }
        return std::nullopt;
    }
    if (text.startsWith(QLatin1String("www."), Qt::CaseInsensitive)) {
        return QUrl(QStringLiteral("http://") + text, QUrl::TolerantMode);
    }
    const QFileInfo info(text);
    if (!info.exists() || !info.isFile()) return std::nullopt;
    return QUrl::fromLocalFile(info.absoluteFilePath());
}

QtDocumentOpener::QtDocumentOpener(int timeLimitMilliseconds, int reportBoundMilliseconds)
    : timeLimit_(timeLimitMilliseconds),
      reportBound_(reportBoundMilliseconds),
      processes_(std::make_unique<QObject>()) {}

QtDocumentOpener::~QtDocumentOpener() {
    // Only the shells that wait on the openers are ended; no answer is given any more.
    for (QProcess* process : processes_->findChildren<QProcess*>(Qt::FindDirectChildrenOnly)) {
        process->disconnect();
        if (process->state() == QProcess::NotRunning) continue;
        process->kill();
        process->waitForFinished(1000);
    }
}

std::size_t QtDocumentOpener::Running() const {
    std::size_t running = 0;
    for (const QProcess* process : processes_->findChildren<QProcess*>(Qt::FindDirectChildrenOnly)) {
        if (process->state() != QProcess::NotRunning) ++running;
    }
    return running;
}

void QtDocumentOpener::Open(const QString& pathOrAddress, Done done) {
    std::optional<QUrl> url = DocumentUrl(pathOrAddress);
    const QFileInfo folder(pathOrAddress.trimmed());
    if (!url && !pathOrAddress.trimmed().isEmpty() && folder.isAbsolute() && folder.isDir()) {
        url = QUrl::fromLocalFile(folder.absoluteFilePath());
    }
    if (!url) {
        if (done) done(OpenAnswer::NotOpened);
        return;
    }
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        const bool opened = QDesktopServices::openUrl(*url);
        if (done) done(opened ? OpenAnswer::Opened : OpenAnswer::NotOpened);
        return;
    }
    // The shell starts the opener, waits on it and ends with its status; ending the shell leaves
    // the opener running.
    auto* process = new QProcess(processes_.get());
    process->setProgram(QStringLiteral("/bin/sh"));
    process->setArguments({QStringLiteral("-c"), QStringLiteral("\"$0\" \"$1\" & wait $!"), opener,
                           url->isLocalFile() ? url->toLocalFile() : url->toString(QUrl::FullyEncoded)});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    // The answer is the first of: the opener's end, its failure to start, the time limit. An
    // opener still running at the limit is taken as opened and still listened to: should it fail
    // before the report bound, what its status says is told once more. Answers are given from the
    // event loop, never from inside the process's own signals, and none after the opener is gone
    // (queued on `owner`).
    QObject* const owner = processes_.get();
    struct Answers {
        Done Call;
        bool TakenAsOpened = false;
        QElapsedTimer Started;
    };
    auto answers = std::make_shared<Answers>(Answers{std::move(done), false, QElapsedTimer()});
    const auto tell = [owner](const Done& call, OpenAnswer answer) {
        QMetaObject::invokeMethod(
            owner, [call, answer] { call(answer); }, Qt::QueuedConnection);
    };
    // What the opener's end tells: its exit status, or nullopt for a crash or a failure to start.
    const auto ended = [answers, tell, bound = reportBound_](std::optional<int> status) {
        const Done call = std::exchange(answers->Call, nullptr);
        if (!call) return;
        if (status == 0) {
            if (!answers->TakenAsOpened) tell(call, OpenAnswer::Opened);
            return;
        }
        if (answers->TakenAsOpened && answers->Started.hasExpired(bound)) return;
        const OpenAnswer failure = status == kOpenerNoProgram     ? OpenAnswer::NotOpened
                                   : status == kOpenerMissingFile ? OpenAnswer::Missing
                                   : answers->TakenAsOpened       ? OpenAnswer::EndedWithError
                                                                  : OpenAnswer::NotOpened;
        tell(call, failure);
    };
    QObject::connect(process, &QProcess::finished, process, [process, ended](int code, QProcess::ExitStatus status) {
        ended(status == QProcess::NormalExit ? std::optional<int>(code) : std::nullopt);
        process->deleteLater();
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, ended](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;
        ended(std::nullopt);
        process->deleteLater();
    });
    QTimer::singleShot(timeLimit_, process, [answers, tell] {
        if (!answers->Call || answers->TakenAsOpened) return;
        answers->TakenAsOpened = true;
        tell(answers->Call, OpenAnswer::Opened);
    });
    answers->Started.start();
    process->start();
}

}  // namespace cindral
