/*
 * Tests how topic keys become guide text file names and how such a file is found in a folder, by
 * exact name first and then in any case.
 */
#include "plan/logic/GuideTexts.h"

#include "model/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace cindral::plan {
namespace {

TEST(GuideTexts, NamesOfBuiltInTopicsOnly) {
    EXPECT_EQ(GuideTextName("I26", true), "I26.wtf");
    EXPECT_EQ(GuideTextName("I26", false), "E26.wtf");
    EXPECT_EQ(GuideTextName("I999", true), "I999.wtf");
    EXPECT_EQ(GuideTextName("I1000", true), "");
    EXPECT_EQ(GuideTextName("R5", true), "");
}

TEST(GuideTexts, ExactNameFirstThenAnyCase) {
    TempFolder folder;
    // I28 exists in both cases, to show that the exact name wins.
    for (const char* name : {"I26.wtf", "i27.WTF", "I28.wtf", "i28.wtf"}) std::ofstream(folder.Path() / name) << name;
    EXPECT_EQ(FindTextFile(folder.Path(), "I26.wtf")->filename(), "I26.wtf");
    EXPECT_EQ(FindTextFile(folder.Path(), "I27.wtf")->filename(), "i27.WTF");
    EXPECT_EQ(FindTextFile(folder.Path(), "I28.wtf")->filename(), "I28.wtf");
    EXPECT_FALSE(FindTextFile(folder.Path(), "E26.wtf"));
    // A missing folder gives no result.
    EXPECT_FALSE(FindTextFile(folder.Path() / "missing", "I26.wtf"));
}

}  // namespace
}  // namespace cindral::plan
