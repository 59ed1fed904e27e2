#pragma once

#include "support/ExternalReader.h"

#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <vector>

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

// One page of a PDF as pdftotext -bbox reads it: its size and the box of every word, in
// points from the page's top left corner.
struct PdfWord {
    QString Text;
    QRectF Box;
};
struct PdfPageBoxes {
    double Width = 0;
    double Height = 0;
    std::vector<PdfWord> Words;
};

// The word boxes of every page; empty when the tool failed.
inline std::vector<PdfPageBoxes> PdfWordBoxes(const QString& pdfPath) {
    const ReaderRun run = RunExternalReader("pdftotext", {"-bbox", pdfPath.toStdString(), "-"});
    if (!run.Succeeded()) return {};
    const QString html = QString::fromStdString(run.Output);
    static const QRegularExpression tag(
        QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
                       "xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<PdfPageBoxes> pages;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!m.captured(1).isEmpty()) {
            pages.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), {}});
        } else if (!pages.empty()) {
            const QPointF topLeft(m.captured(3).toDouble(), m.captured(4).toDouble());
            const QPointF bottomRight(m.captured(5).toDouble(), m.captured(6).toDouble());
            pages.back().Words.push_back({m.captured(7), QRectF(topLeft, bottomRight)});
        }
    }
    return pages;
}

}  // namespace cindral::testing
