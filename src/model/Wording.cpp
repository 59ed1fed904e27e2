/*
 * Rewrites United States spellings into the United Kingdom's or Canada's in a copy of the text.
 * Every table pair is applied in turn; codes other than "UK" and "CA" return the copy unchanged.
 */
#include "model/Wording.h"

namespace cindral {

namespace {

// United States wording, then the United Kingdom's and Canada's.
struct WordingEntry {
    std::string_view Us;
    std::string_view Uk;
    std::string_view Ca;
};
constexpr WordingEntry kWording[] = {
    {"labor", "labour", "labour"},
    {"Labor", "Labour", "Labour"},
    {"amortization", "amortisation", "amortization"},
    {"Amortization", "Amortisation", "Amortization"},
};

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // In the Canadian column "amortization" stays the same, so that pair is skipped.
    if (from == to) return;
    // The search resumes after the inserted text, so "labor labor" finds 0, becomes "labour
    // labor", then resumes at 6 and finds 7.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

std::string LocalizeWording(std::string_view text, std::string_view countryCode) {
    std::string out(text);
    const bool uk = countryCode == "UK";
    if (!uk && countryCode != "CA") return out;
    for (const WordingEntry& entry : kWording) ReplaceAll(out, entry.Us, uk ? entry.Uk : entry.Ca);
    return out;
}

}  // namespace cindral
