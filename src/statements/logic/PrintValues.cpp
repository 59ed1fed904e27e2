/*
 * Provides window-free helpers for print options and printed page text: reading numbers from box
 * text, rounding, clamping, choosing views and building header and footer strings. Box values go
 * through NumberAtStart, then WholeHalfEven, then a clamp.
 */
#include "statements/logic/PrintValues.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace cindral {

double NumberAtStart(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::string number;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
    bool point = false;
    bool digits = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
            number += c;
            digits = true;
        } else if (c == '.' && !point) {
            number += c;
            point = true;
        } else {
            break;
        }
    }
    // A sign or point with no digits, as in "-" or ".", reads as 0.
    if (!digits) return 0;
    return std::strtod(number.c_str(), nullptr);
}

int WholeHalfEven(double value) {
    constexpr double kLimit = std::numeric_limits<int>::max();
    if (!std::isfinite(value)) return 0;
    const double floor = std::floor(value);
    const double fraction = value - floor;
    double whole = floor;
    // Ties go to the even neighbour, judged by the floor's parity: -2.5 has floor -3, which is
    // odd, so it becomes -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0)) whole = floor + 1;
    // Results beyond the int range are clamped to plus or minus INT_MAX. NaN and infinities give
    // 0.
    if (whole > kLimit) return std::numeric_limits<int>::max();
    if (whole < -kLimit) return -std::numeric_limits<int>::max();
    return static_cast<int>(whole);
}

bool CopiesTextNeedsOne(std::string_view text) {
    // The size of the number counts, so "-3" keeps its text while "0.4" and "x" turn into 1.
    return std::fabs(NumberAtStart(text)) < 1;
}

int CopiesFromText(std::string_view text) {
    const int copies = WholeHalfEven(NumberAtStart(text));
    return copies < 1 ? 1 : copies;
}

int ClampStartPage(int page) {
    if (page > 999) return 999;
    if (page < 1) return 1;
    return page;
}

int StartPageFromText(std::string_view text) {
    return ClampStartPage(WholeHalfEven(NumberAtStart(text)));
}

std::vector<int> ViewsOfPrintRange(int printRange, int shownView) {
    if (printRange == 1) return {1, 2, 3};
    if (printRange == 2) return {1, 2, 3, 4};
    return {shownView};
}

double PortraitFontSize(bool largeNumbers) {
    return largeNumbers ? 5.0 : 6.0;
}

int ReportLeftMarginTwips(long printerOffsetX) {
    // An offset of 100 gives 260 twips; an offset of 250 or more gives 0.
    return printerOffsetX < 250 ? static_cast<int>(360 - printerOffsetX) : 0;
}

std::string ReportHeaderCodes(const std::string& company, const std::string& title, const std::string& dateLine) {
    return "/fn\"Arial\"/c/fz\"14\"" + company + "/c/fz\"10\"/n/c/fz\"12\"" + title + "/n/c/fz\"10\"" + dateLine +
           "/n/c/fz\"10\"";
}

std::string ReportFooterCodes(int pageNumber) {
    if (pageNumber <= 0) return {};
    return "/fn\"Arial\"/r/fz\"12\"" + std::to_string(pageNumber);
}

std::string PlanFileDateLine(const std::string& planPath) {
    const std::size_t slash = planPath.find_last_of("/\\");
    std::string name = slash == std::string::npos ? planPath : planPath.substr(slash + 1);
    // "C:\plans\Shop.bp1" gives the name "Shop" and then "From plan file [Shop.bp1]". A name of
    // four characters or fewer is kept whole.
    if (name.size() > 4) name.resize(name.size() - 4);
    return "From plan file [" + name + ".bp1]";
}

}  // namespace cindral
