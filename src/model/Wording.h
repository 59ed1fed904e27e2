#pragma once

#include <string>
#include <string_view>

namespace cindral {

// A caption in the wording of the company's country: with the country code "UK", "labor" and
// "Labor" read "labour" and "Labour", "amortization" and "Amortization" read "amortisation"
// and "Amortisation"; with "CA" only the labor words change; any other code (the empty one
// included) leaves the text as it is. Matching is case-sensitive, every occurrence is replaced.
std::string LocalizeWording(std::string_view text, std::string_view countryCode);

}  // namespace cindral
