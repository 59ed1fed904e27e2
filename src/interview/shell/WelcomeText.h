#pragma once

#include <string>
#include <string_view>

namespace cindral {

// The welcome page's text file: "INTRO.UKF" when the currency sign is not "$" or the country
// is "UK", else "INTRO.WTF".
std::string WelcomeTextFile(std::string_view currencySign, std::string_view countryCode);

}  // namespace cindral
