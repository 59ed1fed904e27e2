/*
 * Adapts the editor's RichTextDocument to the spelling and search interfaces, converting between
 * std::u16string and QString and narrowing long positions to int.
 */
#include "plan/tools/DocumentTargets.h"

#include "platform/richtext/RichTextDocument.h"

namespace cindral {

std::u16string DocumentSpellTarget::Text() const {
    return document_.Text().toStdU16String();
}

bool DocumentSpellTarget::InObject(long position) const {
    // A position inside any table counts as inside an object.
    return document_.TableAt(static_cast<int>(position)) != 0;
}

void DocumentSpellTarget::Replace(long start, long length, const std::u16string& text) {
    document_.Select(static_cast<int>(start), static_cast<int>(length));
    document_.ReplaceSelection(QString::fromStdU16String(text));
}

long DocumentFindTarget::Find(const std::u16string& text, long start, bool matchCase, bool probe) {
    FindOptions options;
    options.matchCase = matchCase;
    options.probe = probe;
    return document_.Find(QString::fromStdU16String(text), static_cast<int>(start), options);
}

std::optional<char16_t> DocumentFindTarget::CharAt(long position) const {
    // The whole text is fetched on every call; out-of-range positions, negative ones included,
    // give no character.
    const QString text = document_.Text();
    if (position < 0 || position >= text.size()) return std::nullopt;
    return text.at(static_cast<qsizetype>(position)).unicode();
}

void DocumentFindTarget::ReplaceSelection(const std::u16string& text) {
    document_.ReplaceSelection(QString::fromStdU16String(text));
}

}  // namespace cindral
