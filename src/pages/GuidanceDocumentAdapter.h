#pragma once

#include "pages/GuidanceText.h"
#include "platform/forms/TextPaneScroll.h"

#include <QString>
#include <QStringList>

namespace cindral {

class RichTextDocument;
class RichTextPane;

// The guidance-text operations over the document of a page's rich-text pane.
class RichTextGuidance final : public GuidanceDocument {
public:
    explicit RichTextGuidance(RichTextDocument& document) : document_(document) {}

    long Find(std::string_view text, long from) const override;
    void Replace(long start, long length, std::string_view text) override;
    void MakeField(long start, long length) override;
    void ColourAsLink(long start, long length) override;

private:
    RichTextDocument& document_;
};

// A rich-text pane as the scroll services see it (its own bar is switched off; the page's bar
// drives it).
class RichTextScrollPane final : public ScrollableTextPane {
public:
    explicit RichTextScrollPane(RichTextPane& pane) : pane_(pane) {}
    int PaneHeight() const override;
    int TextHeight() const override;
    int ScrollPosition() const override;
    void SetScrollPosition(int twips) override;
    int LineAt(int xPixels, int yPixels) const override;
    int LineTop(int lineIndex) const override;
    double TwipsPerPixelY() const override;

private:
    RichTextPane& pane_;
};

// The texts of the link fields of a guidance text, in order.
QStringList GuidanceFieldTexts(const RichTextDocument& document);

}  // namespace cindral
