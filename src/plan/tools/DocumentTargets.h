#pragma once

#include "plan/tools/logic/FindSession.h"
#include "plan/tools/logic/SpellSession.h"

namespace cindral {

class RichTextDocument;

// The editor's document as the spelling check and the search see it. Positions and texts are
// the document's own; every change goes through its selection, as the user's edits do, so
// that the editor counts it as a change of the topic.
class DocumentSpellTarget final : public plan::SpellTarget {
public:
    explicit DocumentSpellTarget(RichTextDocument& document) : document_(document) {}
    std::u16string Text() const override;
    bool InObject(long position) const override;
    void Replace(long start, long length, const std::u16string& text) override;

private:
    RichTextDocument& document_;
};

class DocumentFindTarget final : public plan::FindTarget {
public:
    explicit DocumentFindTarget(RichTextDocument& document) : document_(document) {}
    long Find(const std::u16string& text, long start, bool matchCase, bool probe) override;
    std::optional<char16_t> CharAt(long position) const override;
    void ReplaceSelection(const std::u16string& text) override;

private:
    RichTextDocument& document_;
};

}  // namespace cindral
