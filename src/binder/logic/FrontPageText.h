#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cindral::binder {

// The texts the front pages fill into their templates.

inline constexpr std::string_view kCompanyPlaceholder = "<COMPANYNAME>";
inline constexpr std::string_view kContentsTitle = "Table of Contents";
inline constexpr int kTitleLineCount = 15;

// "<INFO01>" to "<INFO15>".
std::string InfoPlaceholder(int line);

// The title page's contact lines: `TitlePageInfo` split at CR LF, trimmed, empty pieces
// skipped, at most fifteen.
std::vector<std::string> TitleLines(std::string_view titlePageInfo);

// The company name as the front pages show it: `CompanyName` trimmed of blanks.
std::string FrontPageCompanyName(std::string_view companyName);

// A name ending in a full stop replaces "<COMPANYNAME>." whole on the non-disclosure page, so
// that its sentence ends with one full stop.
bool EndsWithFullStop(std::string_view companyName);

}  // namespace cindral::binder
