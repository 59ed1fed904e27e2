/*
 * Checks that the welcome text is INTRO.UKF for country code UK or for either non-dollar symbol
 * shown, and INTRO.WTF otherwise.
 */
#include "interview/shell/WelcomeText.h"

#include <gtest/gtest.h>

namespace cindral {
namespace {

TEST(GuidanceText, WelcomeTextFile) {
    EXPECT_EQ(WelcomeTextFile("$", ""), "INTRO.WTF");
    EXPECT_EQ(WelcomeTextFile("$", "CA"), "INTRO.WTF");
    EXPECT_EQ(WelcomeTextFile("$", "UK"), "INTRO.UKF");
    EXPECT_EQ(WelcomeTextFile("\xC2\xA3", ""), "INTRO.UKF");
    EXPECT_EQ(WelcomeTextFile("\xE2\x82\xAC", "CA"), "INTRO.UKF");
}

}  // namespace
}  // namespace cindral
