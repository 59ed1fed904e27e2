#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace cindral::testing {

// The text of a PDF file as pdftotext (poppler-utils) reads it, with the page layout kept;
// pages are separated by form feeds. Ligatures ("fi") come back as their letters. Empty when
// the tool failed.
inline QString PdfToText(const QString& pdfPath) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdfPath, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

// The pages of PdfToText.
inline QStringList PdfPages(const QString& pdfPath) {
    QStringList pages = PdfToText(pdfPath).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

}  // namespace cindral::testing
