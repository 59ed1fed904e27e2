/*
 * Rewrites US spellings in a caption into the country's spelling through a table of word forms.
 * For each table row it picks the UK, CA or US form by the trimmed code and replaces every
 * occurrence of the US form.
 */
#include "model/LocalWording.h"

#include <array>

namespace cindral {
namespace {

struct Wording {
    std::string_view Us;
    std::string_view Uk;
    std::string_view Ca;
};

// Capitalised forms need their own rows because matching is case-sensitive; a row whose local form
// equals its US form costs nothing (ReplaceAll returns at once).
constexpr std::array<Wording, 4> kWordings = {{
    {"labor", "labour", "labour"},
    {"Labor", "Labour", "Labour"},
    {"amortization", "amortisation", "amortization"},
    {"Amortization", "Amortisation", "Amortization"},
}};

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from == to) return;
    // The search resumes after the inserted text, so a replacement is never scanned again; "labor
    // labor" becomes "labour labour" in two steps.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

std::string LocalizeWording(std::string_view text, std::string_view countryCode) {
    std::string result(text);
    const std::string_view code = TrimBlanks(countryCode);
    if (code.empty()) return result;
    for (const Wording& wording : kWordings) {
        // The code must match exactly: "uk" or "Uk" falls through to the US form and leaves the
        // text as written.
        const std::string_view local = code == "UK" ? wording.Uk : code == "CA" ? wording.Ca : wording.Us;
        ReplaceAll(result, wording.Us, local);
    }
    return result;
}

}  // namespace cindral
