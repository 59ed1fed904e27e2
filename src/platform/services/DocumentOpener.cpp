#include "platform/services/DocumentOpener.h"

#include <QDesktopServices>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

#include <vector>

namespace cindral {

std::optional<QUrl> DocumentUrl(const QString& pathOrAddress) {
    const QString text = pathOrAddress.trimmed();
    if (text.isEmpty()) return std::nullopt;
    // A scheme is two or more letters before ":"; a single letter is a drive, not a scheme.
    static const QRegularExpression schemePattern(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]+):"));
    const auto match = schemePattern.match(text);
    if (match.hasMatch()) {
        const QString scheme = match.captured(1).toLower();
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
            scheme == QLatin1String("mailto")) {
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

namespace {

// The openers still running when their answer was no longer awaited.
std::vector<QProcess*>& OpenersStillRunning() {
    static auto* const running = new std::vector<QProcess*>;
    return *running;
}

}  // namespace

bool QtDocumentOpener::Open(const QString& pathOrAddress) {
    std::optional<QUrl> url = DocumentUrl(pathOrAddress);
    const QFileInfo folder(pathOrAddress.trimmed());
    if (!url && !pathOrAddress.trimmed().isEmpty() && folder.isAbsolute() && folder.isDir()) {
        url = QUrl::fromLocalFile(folder.absoluteFilePath());
    }
    if (!url) return false;
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) return QDesktopServices::openUrl(*url);
    auto* process = new QProcess;
    process->setProgram(opener);
    process->setArguments({url->isLocalFile() ? url->toLocalFile() : url->toString(QUrl::FullyEncoded)});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start();
    if (!process->waitForStarted(timeLimit_)) {
        delete process;
        return false;
    }
    // The windows go on painting while the opener answers; what the user types or clicks
    // meanwhile waits until it has.
    QEventLoop answered;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &answered, &QEventLoop::quit);
    QObject::connect(process, &QProcess::finished, &answered, &QEventLoop::quit);
    limit.start(timeLimit_);
    if (process->state() != QProcess::NotRunning) answered.exec(QEventLoop::ExcludeUserInputEvents);
    if (process->state() == QProcess::NotRunning) {
        const bool opened = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
        delete process;
        return opened;
    }
    // It is kept, reachable, until it ends; when Cindral ends first it is left running, so that
    // the program it opened the document in stays open.
    OpenersStillRunning().push_back(process);
    QObject::connect(process, &QProcess::finished, process, [process] {
        std::erase(OpenersStillRunning(), process);
        process->deleteLater();
    });
    return true;
}

}  // namespace cindral
