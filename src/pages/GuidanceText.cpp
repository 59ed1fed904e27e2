/*
 * Fills in a loaded guidance text through the GuidanceDocument operations alone, so it works over
 * any document that implements them. ApplyGuidanceRules runs its steps in a fixed order: currency
 * sign, links, table, then amount.
 */
#include "pages/GuidanceText.h"

namespace cindral {
namespace {

void ReplaceCurrencySign(GuidanceDocument& document, const std::string& sign) {
    if (sign.empty() || sign == "$") return;
    for (long at = document.Find("$", 0); at >= 0; at = document.Find("$", at + 1)) {
        document.Replace(at, 1, sign);
    }
}

void MakeLinks(GuidanceDocument& document, const GuidanceRules& rules) {
    long searchFrom = 0;
    for (;;) {
        const long open = document.Find("#", searchFrom);
        // Tests <= 0 rather than < 0, so a match at position 0 ends the search just as no match
        // does.
        if (open <= 0) return;
        const long close = document.Find("#", open + 1);
        if (close <= 0) return;
        const long length = close - open - 1;
        // Take the text between the marks by removing the marks themselves, so that it keeps
        // its own formatting.
        document.Replace(close, 1, "");
        // The closing mark goes first so that the opening position still holds. For example, in
        // "a#bc#d" open is 1, close is 4 and length is 2; after both removals "bc" stands at 1 and
        // 2.
        document.Replace(open, 1, "");
        // Adjacent marks "##" give length 0: both are removed and no field is made.
        if (length > 0) {
            document.MakeField(open, length);
            if (rules.ColourLinks) document.ColourAsLink(open, length);
        }
        // After the removals the old closing position lies past the new link. Restarting from 0
        // also works, because the finished links no longer carry marks.
        searchFrom = rules.ResumeLinkSearch ? close : 0;
    }
}

}  // namespace

void ApplyGuidanceRules(GuidanceDocument& document, const GuidanceRules& rules) {
    ReplaceCurrencySign(document, rules.CurrencySign);
    MakeLinks(document, rules);
    if (rules.InsertTable) {
        if (const long at = document.Find("<TABLE>", 0); at >= 0) {
            // The 7 characters of "<TABLE>" go first, so InsertTable inserts at an empty position;
            // only the first occurrence is used.
            document.Replace(at, 7, "");
            rules.InsertTable(document, at);
        }
    }
    if (!rules.AmountText.empty()) {
        if (const long at = document.Find("????", 0); at >= 0) document.Replace(at, 4, rules.AmountText);
    }
}

std::string GuidanceNotFoundText(std::string_view path) {
    return std::string(path) + " not found...";
}

}  // namespace cindral
