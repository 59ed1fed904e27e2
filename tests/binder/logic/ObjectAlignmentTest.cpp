#include "binder/logic/ObjectAlignment.h"
#include "binder/logic/PictureBlock.h"

#include "support/GoldenFile.h"

#include <gtest/gtest.h>

namespace cindral::binder {
namespace {

TEST(ObjectAlignmentTest, TableOfCases) {
    // Letter page, one-inch margins: usable 12240 - 2880 - 70 = 9290, less the indents.
    const ObjectPlacement page{12240, 1440, 1440, 720, 0};
    struct Case {
        int alignment;
        bool indent;
        std::int32_t width;
        std::int32_t left;
        bool indentAfter;
    };
    const Case cases[] = {
        {0, false, 5000, 790, true},  // left: forced into the body indent
        {1, false, 5000, 70 + 4645 - 2500, false},
        {1, true, 5000, 790 + 4285 - 2500, true},
        {2, false, 5000, 70 + 9290 - 5000, false},
        {1, false, 5001, 70 + 4645 - 2500, false},   // halves truncated
        {1, false, 10000, 70 + 4645 - 5000, false},  // wider than the room: negative
        {2, false, 10000, 70 + 9290 - 10000, false},
        {3, false, 5000, 0, false},
    };
    for (const Case& c : cases) {
        bool indent = c.indent;
        EXPECT_EQ(ObjectAlignment(page, c.alignment, indent, c.width), c.left) << c.alignment << "/" << c.width;
        EXPECT_EQ(indent, c.indentAfter);
    }
    bool indent = false;
    EXPECT_LT(ObjectAlignment(page, 1, indent, 10000), 0);
}

TEST(ObjectAlignmentTest, PictureGeometry) {
    const ObjectPlacement page{12240, 1440, 1440, 720, 100};
    EXPECT_EQ(PictureBlockGeometry(page, 0, true), (PictureGeometry{790, 9290 - 720 - 100}));
    EXPECT_EQ(PictureBlockGeometry(page, 2, true), (PictureGeometry{70, 9290}));
    EXPECT_EQ(PictureBlockGeometry(page, 1, false), (PictureGeometry{70 + 4645 - 2160, 4320}));
    // A narrow page: the missing picture's cell goes left of the margin.
    const ObjectPlacement narrow{4000, 1000, 1000, 0, 0};
    EXPECT_EQ(PictureBlockGeometry(narrow, 2, false).Left, 70 + 1930 - 4320);
}

TEST(PictureBlockTest, Golden) {
    const std::string path = "C:\\Pics\\Shop Front.bmp";
    const PictureGeometry found{70, 8570};
    std::string all;
    for (int alignment = 0; alignment <= 2; ++alignment) {
        all += PictureBlockRtf(alignment == 0 ? PictureGeometry{790, 7850} : found, alignment, true, path) + "\n--\n";
    }
    all += PictureBlockRtf({2195, 4320}, 1, false, path) + "\n--\n";
    all += UnavailableBlockRtf({2195, 4320}, "Cash Plan, Summary {1}");
    EXPECT_EQ(testing::CompareWithGoldenFile("binder/golden/picture-blocks.rtf", all), "");
}

TEST(PictureBlockTest, PathsAreWrittenSoTheReaderSeesThemUnchanged) {
    const std::string found = PictureBlockRtf({70, 100}, 1, true, "C:\\a\\b.bmp");
    EXPECT_NE(found.find("INCLUDEPICTURE \"C:\\\\\\\\a\\\\\\\\b.bmp\""), std::string::npos) << found;
    const std::string missing = PictureBlockRtf({70, 100}, 1, false, "C:\\a\\b.bmp");
    EXPECT_NE(missing.find("Image file C:\\\\a\\\\b.bmp\\b0"), std::string::npos) << missing;
    EXPECT_EQ(missing.back(), '}');
    // Another alignment leaves the cell's text line out.
    EXPECT_EQ(PictureBlockRtf({70, 100}, 7, true, "x.bmp").find("INCLUDEPICTURE"), std::string::npos);
    EXPECT_FALSE(IsPathNameable("a\"b.bmp"));
    EXPECT_TRUE(IsPathNameable("a b.bmp"));
}

}  // namespace
}  // namespace cindral::binder
