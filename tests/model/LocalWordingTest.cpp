/*
 * Checks that LocalizeWording rewrites US spellings by country code: "labor" becomes "labour" for
 * UK and CA, "amortization" becomes "amortisation" for UK only, and an empty or US code leaves the
 * text alone.
 */
#include "model/LocalWording.h"

#include <gtest/gtest.h>

namespace cindral {
namespace {

TEST(LocalizeWording, ByCountry) {
    struct Case {
        const char* text;
        const char* country;
        const char* expected;
    };
    for (const Case& c : {
             Case{"Estimated annual amortization:", "", "Estimated annual amortization:"},
             Case{"Estimated annual amortization:", "UK", "Estimated annual amortisation:"},
             Case{"Estimated annual amortization:", "CA", "Estimated annual amortization:"},
             Case{"Labor and labor", "CA", "Labour and labour"},
             Case{"Labor, Amortization", " UK ", "Labour, Amortisation"}, Case{"LABOR stays", "UK", "LABOR stays"},
             Case{"labor", "US", "labor"}, Case{"Labor and amortization", "UK", "Labour and amortisation"},
             Case{"Labor and amortization", "CA", "Labour and amortization"},
             Case{"laboratory", "UK", "labouratory"},  // no regard to word boundaries
         }) {
        // The code is trimmed before matching, as " UK " shows. Words with a leading capital keep
        // it, and an all-capital LABOR is left as it is.
        EXPECT_EQ(LocalizeWording(c.text, c.country), c.expected) << c.text << " / " << c.country;
    }
}

}  // namespace
}  // namespace cindral
