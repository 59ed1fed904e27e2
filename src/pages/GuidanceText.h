#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace cindral {

// The operations of a rich-text pane that the guidance texts are filled in with. Positions
// count characters from 0.
class GuidanceDocument {
public:
    virtual ~GuidanceDocument() = default;
    // Position of the first match at or after `from`, -1 when there is none.
    virtual long Find(std::string_view text, long from) const = 0;
    // Replaces `length` characters at `start` by `text` (UTF-8), which takes the format of the
    // first replaced character.
    virtual void Replace(long start, long length, std::string_view text) = 0;
    // Makes the range one clickable link field.
    virtual void MakeField(long start, long length) = 0;
    // Shows the range as a link: blue and underlined.
    virtual void ColourAsLink(long start, long length) = 0;
};

// How a page fills in its guidance text after loading it.
struct GuidanceRules {
    // Every "$" becomes this sign, unless it is "$" itself or empty.
    std::string CurrencySign;
    // The welcome page searches the next link mark from where the last closing mark stood;
    // the question pages search every pass from the beginning.
    bool ResumeLinkSearch = false;
    // Links are coloured blue and underlined (otherwise they keep the file's formatting).
    bool ColourLinks = false;
    // When set, "<TABLE>" is removed and this inserts the table at its place.
    std::function<void(GuidanceDocument&, long position)> InsertTable;
    // When not empty, it replaces "????".
    std::string AmountText;
};

// Fills in a guidance text just loaded: the currency sign, then the links (text between two
// "#" becomes one link field with the marks removed; a mark at the very start of the text
// ends the search, and an odd last mark stays), then the table and the amount placeholders.
void ApplyGuidanceRules(GuidanceDocument& document, const GuidanceRules& rules);

// The text a pane shows when a guidance file is missing.
std::string GuidanceNotFoundText(std::string_view path);

}  // namespace cindral
