#include "interview/shell/PercentText.h"

#include "interview/shell/NumberText.h"

namespace cindral {

double ParsePercentText(std::string_view text) {
    std::string t(text);
    double v = 0.0;
    if (const std::size_t pct = t.find('%'); pct != std::string::npos) {
        t[pct] = ' ';
        v = LeadingNumber(t);
        if (v < 1.0) v /= 100.0;
    } else {
        v = LeadingNumber(t);
        if (t.starts_with("0.") && v < 1.0) v /= 100.0;
    }
    if (v < 0.0 || v > 100.0) return 0.25;
    if (v >= 1.0) v /= 100.0;
    return v;
}

std::string FormatPercentBox(Currency fraction) {
    try {
        return FormatNumber(fraction * 100, "##0.00") + "%";
    } catch (const std::exception&) {
        // A fraction beyond the money range when multiplied (only a damaged file holds one).
        return "0.00%";
    }
}

}  // namespace cindral
