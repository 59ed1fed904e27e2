#include "platform/services/DocumentOpener.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QRegularExpression>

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

bool QtDocumentOpener::Open(const QString& pathOrAddress) {
    const auto url = DocumentUrl(pathOrAddress);
    return url && QDesktopServices::openUrl(*url);
}

}  // namespace cindral
