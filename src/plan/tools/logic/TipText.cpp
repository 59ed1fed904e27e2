/*
 * Formats tip numbers, markers and captions, and finds the cuts that leave a single tip in the
 * tips file. Every function clamps the tip number first, so a stored number out of range still
 * names a real tip. FindTipCuts uses a search helper that gives -1 instead of npos.
 */
#include "plan/tools/logic/TipText.h"

#include <algorithm>

namespace cindral::plan {

int ClampTipNumber(int tip) {
    // Clamping also keeps the number to two digits, which TipMarker relies on.
    return std::clamp(tip, 1, kTipCount);
}

std::u16string TipMarker(int tip) {
    const int n = ClampTipNumber(tip);
    std::u16string marker = u"[";
    marker += static_cast<char16_t>(u'0' + n / 10);
    marker += static_cast<char16_t>(u'0' + n % 10);
    marker += u']';
    return marker;
}

std::string TipCaption(int tip) {
    return "Business Plan Tip " + std::to_string(ClampTipNumber(tip)) + " of " + std::to_string(kTipCount);
}

int TipNumberAfterClose(int tip) {
    const int next = ClampTipNumber(tip) + 1;
    // After clamping, 46 goes back to 1, and a stored 0 counts as tip 1, so it gives 2.
    return next > kTipCount ? 1 : next;
}

namespace {

long FindFrom(std::u16string_view text, std::u16string_view what, long from) {
    if (from < 0) from = 0;
    // A start past the end gives -1 directly.
    if (static_cast<std::size_t>(from) > text.size()) return -1;
    const std::size_t at = text.find(what, static_cast<std::size_t>(from));
    return at == std::u16string_view::npos ? -1 : static_cast<long>(at);
}

}  // namespace

TipCuts FindTipCuts(std::u16string_view text, int tip) {
    TipCuts cuts;
    const long marker = FindFrom(text, TipMarker(tip), 0);
    if (marker < 0) return cuts;  // no such tip: the text stays whole
    // The marker is always four characters, so `a` is where the tip's text begins.
    const long a = marker + 4;
    // The search starts one character after the tip's text begins. For "[07]xyz[08]…[END]" this
    // finds b = 7.
    const long b = FindFrom(text, u"[", a + 1);
    if (b >= 0) {
        const long end = FindFrom(text, u"[END]", b - 1);
        if (end >= 0) {
            cuts.TailStart = b;
            // The tail runs from the next "[" to the end of the five-character "[END]". The caller
            // cuts it first, because TailStart is measured in the uncut text and removing the head
            // first would shift it.
            cuts.TailLength = end + 5 - b;
        }
    }
    cuts.HeadLength = std::min<long>(a, static_cast<long>(text.size()));
    return cuts;
}

}  // namespace cindral::plan
