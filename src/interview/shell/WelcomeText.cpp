/*
 * Picks the welcome text's file name from the currency sign and country code.
 */
#include "interview/shell/WelcomeText.h"

namespace cindral {

std::string WelcomeTextFile(std::string_view currencySign, std::string_view countryCode) {
    return currencySign != "$" || countryCode == "UK" ? "INTRO.UKF" : "INTRO.WTF";
}

}  // namespace cindral
