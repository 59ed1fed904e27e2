/*
 * Checks the text form of an object descriptor and the helpers that read it. Encoding writes the
 * kind, item and two more fields as one digit each, then twenty zeros, then the picture path from
 * character 25. Decoding reads the same places and gives zero or empty where the text runs short.
 * IsRenderableObject limits kinds and item numbers. ResolvePicturePath looks for a picture first
 * where it was stored, then by file name in the program folder.
 */
#include "model/ObjectDescriptor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace cindral {
namespace {

TEST(ObjectDescriptorTest, EncodesOneDigitEachThenTwentyZerosThenThePath) {
    // The report kind encodes as 0 here, so "0541" reads as kind 0, item 5, then 4 and 1.
    const ObjectDescriptor report{ReportObject, 5, 4, 1, ""};
    EXPECT_EQ(EncodeObjectDescriptor(report), "0541" + std::string(20, '0'));
    EXPECT_EQ(EncodeObjectDescriptor(report).size(), 24U);

    const ObjectDescriptor picture{PictureObject, 9, 1, 2, "C:\\Pics\\Shop.bmp"};
    const std::string encoded = EncodeObjectDescriptor(picture);
    EXPECT_EQ(encoded.substr(0, 4), "2912");
    EXPECT_EQ(encoded.substr(24), "C:\\Pics\\Shop.bmp");
    EXPECT_EQ(DecodeObjectDescriptor(encoded), picture);
}

TEST(ObjectDescriptorTest, DecodesShortAndOddTextWithoutFailing) {
    EXPECT_EQ(DecodeObjectDescriptor(""), ObjectDescriptor{});
    // A character that is not a digit, and any missing one, reads as zero: "1x" gives kind 1 and
    // item 0.
    EXPECT_EQ(DecodeObjectDescriptor("1x"), (ObjectDescriptor{1, 0, 0, 0, ""}));
    // Exactly 24 characters: no path.
    EXPECT_EQ(DecodeObjectDescriptor("1234" + std::string(20, '0')).PicturePath, "");
    // A path with leading blanks starts at character 25, blanks kept.
    EXPECT_EQ(DecodeObjectDescriptor("2900" + std::string(20, '0') + "  a.bmp").PicturePath, "  a.bmp");
}

TEST(ObjectDescriptorTest, OnlyKnownKindsAndItemsAreRenderable) {
    struct Case {
        int kind, item;
        bool renderable;
    };
    // The edges tried: kind 0 up to item 6, kind 1 up to 8 and kind 2 up to 9 pass, one past each
    // fails, and kind 3 and negative values are refused.
    const Case cases[] = {{0, 0, true}, {0, 6, true},   {0, 7, false}, {1, 8, true},   {1, 9, false}, {2, 0, true},
                          {2, 9, true}, {2, 10, false}, {3, 0, false}, {-1, 0, false}, {0, -1, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(IsRenderableObject(ObjectDescriptor{c.kind, c.item, 4, 1, ""}), c.renderable)
            << c.kind << "/" << c.item;
    }
    EXPECT_FALSE(IsRenderableObject(DecodeObjectDescriptor("9" + std::string(23, '0'))));
}

TEST(ObjectDescriptorTest, PicturePathsResolveToTheFileOrTheProgramFolder) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "cindral-resolve-test";
    std::filesystem::create_directories(folder / "pics");
    // Two real files: one in a subfolder, found where it is stored, and one in the program folder
    // itself for the fallback lookup.
    std::ofstream(folder / "pics" / "Shop.bmp") << "x";
    std::ofstream(folder / "Logo.bmp") << "x";
    const std::string program = folder.string();
    const std::string shop = (folder / "pics" / "Shop.bmp").string();
    EXPECT_EQ(ResolvePicturePath(shop, program), shop);
    // Gone from its folder but beside the program, whatever separator the stored path used.
    EXPECT_EQ(ResolvePicturePath("C:\\Old\\Logo.bmp", program), (folder / "Logo.bmp").string());
    EXPECT_EQ(ResolvePicturePath("/old/place/Logo.bmp", program), (folder / "Logo.bmp").string());
    EXPECT_EQ(ResolvePicturePath("D:Logo.bmp", program), (folder / "Logo.bmp").string());
    // Nowhere: the stored path unchanged.
    EXPECT_EQ(ResolvePicturePath("C:\\Old\\Gone.bmp", program), "C:\\Old\\Gone.bmp");
    EXPECT_EQ(ResolvePicturePath("", program), "");
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace cindral
