#pragma once

#include "support/ExternalReader.h"

#include <QString>
#include <QStringList>

namespace cindral::testing {

// The text of a PDF file as pdftotext (poppler-utils) reads it, with the page layout kept;
// pages are separated by form feeds. Ligatures ("fi") come back as their letters. Empty when
// the tool failed.
inline QString PdfToText(const QString& pdfPath) {
    const ReaderRun run = RunExternalReader("pdftotext", {"-layout", pdfPath.toStdString(), "-"});
    if (!run.Succeeded()) return {};
    return QString::fromStdString(run.Output).normalized(QString::NormalizationForm_KC);
}

// The pages of PdfToText.
inline QStringList PdfPages(const QString& pdfPath) {
    QStringList pages = PdfToText(pdfPath).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

}  // namespace cindral::testing
