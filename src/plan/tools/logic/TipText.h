#pragma once

#include <string>
#include <string_view>

namespace cindral::plan {

inline constexpr int kTipCount = 46;

// A stored tip number brought into 1 to 46.
int ClampTipNumber(int tip);
// The marker before a tip: "[07]" for tip 7.
std::u16string TipMarker(int tip);
// "Business Plan Tip 7 of 46"
std::string TipCaption(int tip);
// The tip number stored when the dialog closes at `tip`: the next one, 1 after the last.
int TipNumberAfterClose(int tip);

// The two cuts that leave one tip of the tips file: first the tail (the next marker, the later
// tips and "[END]"), then the head (everything before the tip's text, its marker included).
// The text after "[END]" stays, under the tip. A cut with nothing to take has length 0.
struct TipCuts {
    long TailStart = 0;
    long TailLength = 0;
    long HeadLength = 0;
};
TipCuts FindTipCuts(std::u16string_view text, int tip);

}  // namespace cindral::plan
