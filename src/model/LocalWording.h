#pragma once

#include <string>
#include <string_view>

namespace cindral {

// A caption in the wording of the accounting company's country: for "UK" "labor" and
// "amortization" (also capitalised) read "labour" and "amortisation", for "CA" only "labor"
// reads "labour"; an empty or any other code leaves the text as written. Replacements are
// case-sensitive and cover every occurrence. The country code's surrounding blanks are ignored.
std::string LocalizeWording(std::string_view text, std::string_view countryCode);

}  // namespace cindral
