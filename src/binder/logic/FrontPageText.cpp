/*
 * Prepares the texts that fill the front-page templates: the numbered info placeholders, the title
 * page's contact lines and the trimmed company name.
 */
#include "binder/logic/FrontPageText.h"

#include "binder/logic/Appendix.h"

#include <cstdio>

namespace cindral::binder {

std::string InfoPlaceholder(int line) {
    char text[16];
    std::snprintf(text, sizeof text, "<INFO%02d>", line);
    return text;
}

std::vector<std::string> TitleLines(std::string_view titlePageInfo) {
    std::vector<std::string> lines = NonBlankLines(titlePageInfo);
    // Lines past the fifteenth are dropped; a shorter list is returned as it is.
    if (lines.size() > static_cast<std::size_t>(kTitleLineCount)) lines.resize(kTitleLineCount);
    return lines;
}

std::string FrontPageCompanyName(std::string_view companyName) {
    return TrimBlanks(companyName);
}

bool EndsWithFullStop(std::string_view companyName) {
    return !companyName.empty() && companyName.back() == '.';
}

}  // namespace cindral::binder
