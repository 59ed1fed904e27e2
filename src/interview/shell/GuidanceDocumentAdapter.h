#pragma once

#include "interview/shell/GuidanceText.h"

#include <QString>
#include <QStringList>

class QTextDocument;

namespace cindral {

// The guidance-text operations over the document of a page's text pane.
class TextDocumentGuidance final : public GuidanceDocument {
public:
    explicit TextDocumentGuidance(QTextDocument& document) : document_(document) {}

    long Find(std::string_view text, long from) const override;
    void Replace(long start, long length, std::string_view text) override;
    void MakeField(long start, long length) override;
    void ColourAsLink(long start, long length) override;

private:
    QTextDocument& document_;
};

// Reads a guidance file into the document; false with the reason when it cannot be read.
bool LoadGuidanceDocument(QTextDocument& document, const QString& path, QString* error);

// The link fields of a guidance text.
bool IsGuidanceFieldHref(const QString& href);
bool IsGuidanceFieldAt(const QTextDocument& document, int position);
QStringList GuidanceFieldTexts(const QTextDocument& document);

}  // namespace cindral
