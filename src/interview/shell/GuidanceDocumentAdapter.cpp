/*
 * Adapts a QTextDocument to the GuidanceDocument operations, with positions counted in the
 * document's characters, and supplies the loading and link-reading helpers. A link is text whose
 * anchor carries one fixed private href, which the pane's mouse handling, IsGuidanceFieldAt and
 * GuidanceFieldTexts all test for.
 */
#include "interview/shell/GuidanceDocumentAdapter.h"

#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace cindral {
namespace {

const QString kFieldHref = QStringLiteral("cindral:guidance-link");

// Selects from start to start plus length; both positions are narrowed from long to int.
QTextCursor Range(QTextDocument& document, long start, long length) {
    QTextCursor cursor(&document);
    cursor.setPosition(static_cast<int>(start));
    cursor.setPosition(static_cast<int>(start + length), QTextCursor::KeepAnchor);
    return cursor;
}

}  // namespace

long TextDocumentGuidance::Find(std::string_view text, long from) const {
    const QTextCursor found = document_.find(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                                             static_cast<int>(from), QTextDocument::FindCaseSensitively);
    // The search is case-sensitive and gives -1 when the text is not found.
    return found.isNull() ? -1 : found.selectionStart();
}

void TextDocumentGuidance::Replace(long start, long length, std::string_view text) {
    // The new text takes the format of the first character it replaces.
    QTextCursor first(&document_);
    // A cursor reports the format of the character before its position, so start plus 1 reads the
    // first replaced character; when nothing is replaced, the character before start lends its
    // format.
    first.setPosition(static_cast<int>(start + (length > 0 ? 1 : 0)));
    const QTextCharFormat format = first.charFormat();
    QTextCursor cursor = Range(document_, start, length);
    cursor.insertText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), format);
}

void TextDocumentGuidance::MakeField(long start, long length) {
    QTextCharFormat field;
    field.setAnchor(true);
    field.setAnchorHref(kFieldHref);
    // Merging adds only the anchor and keeps the text's font and colour.
    Range(document_, start, length).mergeCharFormat(field);
}

void TextDocumentGuidance::ColourAsLink(long start, long length) {
    QTextCharFormat link;
    link.setForeground(QColor(0, 0, 255));
    link.setFontUnderline(true);
    Range(document_, start, length).mergeCharFormat(link);
}

bool LoadGuidanceDocument(QTextDocument& document, const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error != nullptr) *error = file.errorString();
        return false;
    }
    // Each byte is read as one Latin-1 character, and the document becomes plain text without
    // formatting.
    document.setPlainText(QString::fromLatin1(file.readAll()));
    return true;
}

bool IsGuidanceFieldHref(const QString& href) {
    return href == kFieldHref;
}

bool IsGuidanceFieldAt(const QTextDocument& document, int position) {
    QTextCursor cursor(const_cast<QTextDocument*>(&document));
    // As in Replace, position plus 1 reads the character at the position; the clamp keeps the
    // cursor within the document's last valid position.
    cursor.setPosition(std::min(position + 1, document.characterCount() - 1));
    return cursor.charFormat().isAnchor() && IsGuidanceFieldHref(cursor.charFormat().anchorHref());
}

QStringList GuidanceFieldTexts(const QTextDocument& document) {
    QStringList texts;
    QString current;
    // Adjacent field fragments join into one text, and a run closes at a non-field fragment or at
    // the end of a block, so a field crossing a paragraph break yields two texts.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const bool field =
                fragment.charFormat().isAnchor() && IsGuidanceFieldHref(fragment.charFormat().anchorHref());
            if (field) {
                current += fragment.text();
            } else if (!current.isEmpty()) {
                texts << current;
                current.clear();
            }
        }
        if (!current.isEmpty()) {
            texts << current;
            current.clear();
        }
    }
    return texts;
}

}  // namespace cindral
