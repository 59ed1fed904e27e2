/*
 * Tests the plan's embedded objects (reports, charts, pictures): how their descriptors start and
 * encode, which list names and captions they get, how picture files are judged and found again,
 * and how the editor keeps the caret and selections out of object tables. Each test calls free
 * functions with fixed inputs. Only the picture-path test touches the disk, in a folder of its own
 * that it removes again. ObjectNumbering is the one stateful piece: TakeId hands out ids in order,
 * and Restart returns it to its first state.
 */
#include "plan/logic/PlanObjects.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace cindral::plan {
namespace {

TEST(PlanObjects, NewObjectsStartAsTheSummaryCentredWithoutAFile) {
    // A fresh report's encoding is pinned whole, a digit string padded with twenty zeros, so any
    // change to the defaults or to the layout of the code shows here.
    const ObjectDescriptor report = NewObject(ReportObject);
    EXPECT_EQ(EncodeObjectDescriptor(report), "0041" + std::string(20, '0'));
    // For a picture only the kind is checked.
    EXPECT_EQ(NewObject(PictureObject).Kind, PictureObject);
}

TEST(PlanObjects, ListsAndCaptionsFollowTheReportAndChartTables) {
    // The report list has seven names and the chart list nine, and the captions below pick from
    // them by item index.
    EXPECT_EQ(ObjectListNames(ReportObject),
              (std::vector<std::string>{"Income Projection", "Expense Projection", "Beginning Balance Sheet",
                                        "Profit & Loss", "Balance Sheet", "Cash Plan", "Ratio Analysis"}));
    EXPECT_EQ(ObjectListNames(GraphObject),
              (std::vector<std::string>{"Income Projection", "Expense Projection", "Profit & Loss",
                                        "Financial Position", "Cash Summary", "Break-even Income Analysis",
                                        "Break-even Cash Analysis", "Income by Category", "Expenses by Category"}));
    // Pictures have no list, so no item code names anything for them.
    EXPECT_TRUE(ObjectListNames(PictureObject).empty());
    struct Case {
        int kind, item, period;
        const char* caption;
    };
    // A caption is the list name, a comma and the period suffix: period 4 gives "Summary" and
    // period 2 gives "Year 2". Item 7 of reports and item 9 of charts lie just past the last index
    // (6 and 8), so they yield an empty caption rather than a wrong name.
    const Case cases[] = {
        {ReportObject, 0, 4, "Income Projection, Summary"},
        {ReportObject, 5, 4, "Cash Plan, Summary"},
        {GraphObject, 8, 2, "Expenses by Category, Year 2"},
        {ReportObject, 7, 4, ""},  // a code beyond the list names nothing
        {GraphObject, 9, 1, ""},
    };
    for (const Case& c : cases) {
        ObjectDescriptor object = NewObject(static_cast<ObjectKind>(c.kind));
        object.Item = c.item;
        object.Period = c.period;
        EXPECT_EQ(ReportOrGraphCaption(object), c.caption);
    }
    // Periods 0 and 5 lie outside the named periods and get no suffix.
    EXPECT_EQ(PeriodSuffix(0), "");
    EXPECT_EQ(PeriodSuffix(5), "");
}

TEST(PlanObjects, PictureCaptionsKeepTheFileNamesCase) {
    // The caption is the name as given, with its letter case and spaces unchanged.
    EXPECT_EQ(PictureCaption("LOGO.BMP"), "LOGO.BMP");
    EXPECT_EQ(PictureCaption("shop.bmp"), "shop.bmp");
    EXPECT_EQ(PictureCaption("Store Front.wmf"), "Store Front.wmf");
    // Each of the three object kinds has its own placeholder picture; kind 3 is none of them and
    // gets an empty name.
    EXPECT_EQ(PlaceholderPictureName(ReportObject), "InpRPT.WBM");
    EXPECT_EQ(PlaceholderPictureName(GraphObject), "InpCHART.WBM");
    EXPECT_EQ(PlaceholderPictureName(PictureObject), "InpPic.WBM");
    EXPECT_EQ(PlaceholderPictureName(3), "");
}

TEST(PlanObjects, ScaleStepsRunFromTenToAHundredPercent) {
    // Only the ends of the scale are pinned: step 0 is 10 % and step 9 is 100 %. The reverse
    // lookup sends those two percentages back to their steps.
    EXPECT_EQ(ScaleStepPercent(0), 10);
    EXPECT_EQ(ScaleStepPercent(9), 100);
    EXPECT_EQ(ScaleStepPercent(12), 100);  // a stored step above 9 shows as 100 %
    EXPECT_EQ(ScaleStepOfPercent(10), 0);
    EXPECT_EQ(ScaleStepOfPercent(100), 9);
}

TEST(PlanObjects, PictureChoicesAreJudgedByTheirName) {
    struct Case {
        const char* chosen;
        PictureChoice verdict;
    };
    // Accepted extensions are bmp, wmf, png, jpg and jpeg, in any letter case. A real name with
    // another extension, or with none, is BadExtension, while wildcard patterns, blanks, the empty
    // string and the short "a.bm" give Nothing, so a caller can tell a wrong file from no choice
    // at all.
    const Case cases[] = {
        {"/home/a/shop.bmp", PictureChoice::Accept},
        {"/home/a/SHOP.WMF", PictureChoice::Accept},
        {"/home/a/shop.png", PictureChoice::Accept},
        {"/home/a/SHOP.JPG", PictureChoice::Accept},
        {"/home/a/shop.jpeg", PictureChoice::Accept},
        {"/home/a/shop.gif", PictureChoice::BadExtension},
        {"/home/a/shop", PictureChoice::BadExtension},
        {"*.BMP", PictureChoice::Nothing},
        {"*.wmf", PictureChoice::Nothing},
        {"*.png", PictureChoice::Nothing},
        {"   ", PictureChoice::Nothing},
        {"a.bm", PictureChoice::Nothing},
        {"", PictureChoice::Nothing},
    };
    // The chosen name is streamed on failure so the failing case is named.
    for (const Case& c : cases) EXPECT_EQ(JudgePictureChoice(c.chosen), c.verdict) << c.chosen;
    // Only wmf, in any letter case, counts as a metafile.
    EXPECT_TRUE(IsMetafileName("/x/logo.Wmf"));
    EXPECT_FALSE(IsMetafileName("/x/logo.bmp"));
}

TEST(PlanObjects, TablesAreNumberedFromElevenWithoutLimit) {
    // Ids start at 11, and a field reads 0 until SetField gives it one.
    ObjectNumbering numbering;
    EXPECT_EQ(numbering.TakeId(), 11);
    EXPECT_EQ(numbering.TakeId(), 12);
    numbering.SetField(12, 2);
    EXPECT_EQ(numbering.FieldOf(12), 2);
    EXPECT_EQ(numbering.FieldOf(11), 0);
    // Two ids were already taken, so 200 more end at 212, and the last turn (i = 199) stores 202
    // for it; ids have no upper limit.
    for (int i = 0; i < 200; ++i) numbering.SetField(numbering.TakeId(), i + 3);
    EXPECT_EQ(numbering.LastId(), 212);
    EXPECT_EQ(numbering.FieldOf(212), 202);
    // Restart drops every stored field and hands out 11 again.
    numbering.Restart();
    EXPECT_EQ(numbering.FieldOf(12), 0);
    EXPECT_EQ(numbering.TakeId(), 11);
}

TEST(PlanObjects, ASelectionTakingAnyPartOfAnObjectIsRefused) {
    // An object table over positions 10 to 20 (its boundaries included).
    const std::vector<TextSpan> tables{{10, 21}};
    struct Case {
        int start, length;
        bool clear;
    };
    // A selection is refused as soon as it covers any position of the table, whether partly or
    // whole. Zero-length selections pass even inside the table, and spans ending at 10 or starting
    // at 21 only touch it.
    const Case cases[] = {
        {0, 0, true},     // an empty selection
        {15, 0, true},    // a caret inside the object
        {0, 10, true},    // text just before it
        {21, 5, true},    // text just after it
        {0, 11, false},   // ends on its first position
        {9, 3, false},    // holds the cell's first character
        {12, 3, false},   // inside the cell, after its first character (refused too)
        {18, 10, false},  // starts inside the cell and runs on
        {0, 40, false},   // takes it whole
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SelectionClearOfObjects(c.start, c.length, tables), c.clear) << c.start << "+" << c.length;
    }
}

TEST(PlanObjects, TheCaretLeavesACaptionInTheDirectionOfTheKey) {
    // A field at 20, 9 characters long.
    EXPECT_EQ(CaretOutOfField(kKeyRight, 3, 20, 9), 29);
    EXPECT_EQ(CaretOutOfField(kKeyDown, 3, 20, 9), 29);
    EXPECT_EQ(CaretOutOfField(kKeyLeft, 3, 20, 9), 19);
    EXPECT_EQ(CaretOutOfField(kKeyUp, 3, 20, 9), 19);
    EXPECT_EQ(CaretOutOfField(kKeyLeft, 1, 20, 9), 29);  // on the first line: after it
    // -1 means the caret is left where it is.
    EXPECT_EQ(CaretOutOfField(0, 3, 20, 9), -1);         // a click or another key: stays
}

TEST(PlanObjects, GuidePaneScrollsByOneHundredTwentyTwipsWithinItsText) {
    // Each key moves 120 twips, and the result is held between 0 and the text's height: 950 + 120
    // is cut to 1000, 100 - 120 is raised to 0, and 500 - 120 gives 380.
    EXPECT_EQ(GuidePaneScroll(kKeyDown, 0, 1000), 120);
    EXPECT_EQ(GuidePaneScroll(kKeyDown, 950, 1000), 1000);
    EXPECT_EQ(GuidePaneScroll(kKeyDown, 1000, 1000), 1000);
    EXPECT_EQ(GuidePaneScroll(kKeyUp, 100, 1000), 0);
    EXPECT_EQ(GuidePaneScroll(kKeyUp, 500, 1000), 380);
}

TEST(PlanObjects, PicturesAreScaledByTheDisplaysTwipsAPixel) {
    // The expected values match twips per pixel over 15 as a percentage, rounded: 15 gives 100, 12
    // gives 80, and 10 gives 66.7, expected as 67.
    EXPECT_EQ(ImageScalePercent(15), 100);
    EXPECT_EQ(ImageScalePercent(12), 80);
    EXPECT_EQ(ImageScalePercent(10), 67);
}

TEST(PlanObjects, ResolvePicturePathFallsBackToTheProgramFolder) {
    namespace fs = std::filesystem;
    // The folder name carries the run's random seed so separate runs do not share files, and
    // leftovers from an earlier run are removed first.
    const fs::path root = fs::temp_directory_path() /
                          ("cindral-picture-path-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::remove_all(root);
    fs::create_directories(root / "program");
    fs::create_directories(root / "pictures");
    std::ofstream(root / "program" / "shop.bmp") << "x";
    std::ofstream(root / "pictures" / "here.bmp") << "x";
    const std::string program = (root / "program").string();
    // An existing file is kept as stored.
    EXPECT_EQ(ResolvePicturePath((root / "pictures" / "here.bmp").string(), program),
              (root / "pictures" / "here.bmp").string());
    // A file gone from its folder is found by name in the program folder, after "/", "\" or ":".
    for (const std::string& stored :
         {(root / "gone" / "shop.bmp").string(), std::string("C:\\Old\\shop.bmp"), std::string("D:shop.bmp")}) {
        // All three stored forms (a native path, a Windows path with backslashes and a
        // drive-relative name) resolve to the copy in the program folder.
        EXPECT_EQ(ResolvePicturePath(stored, program), (root / "program" / "shop.bmp").string()) << stored;
    }
    // Neither present, or a bare name not found: unchanged.
    EXPECT_EQ(ResolvePicturePath("C:\\Old\\none.bmp", program), "C:\\Old\\none.bmp");
    EXPECT_EQ(ResolvePicturePath("none.bmp", program), "none.bmp");
    // Removes the test folder so nothing is left in the temporary directory.
    fs::remove_all(root);
}

TEST(PlanObjects, TheObjectTableOfATopicFileHoldsPictureCaptionAndDescriptor) {
    const ObjectDescriptor report{ReportObject, 5, 4, 1, ""};
    // The picture bytes are the four PNG signature bytes, just enough for the hex dump to be
    // checked; 1440 and 960 twips are passed as the size.
    const std::string rtf = ObjectTableRtf(report, "Cash Plan, Summary", std::string("\x89PNG", 4), 1440, 960);
    EXPECT_NE(rtf.find("\\cellx5760"), std::string::npos);
    EXPECT_NE(rtf.find("\\cf2"), std::string::npos);
    // The descriptor is embedded as field instruction text; compared with a fresh report's
    // encoding, only the second digit differs.
    EXPECT_NE(rtf.find("CINDRALFIELD 0 0541" + std::string(20, '0')), std::string::npos);
    // The picture goes in as a pngblip whose goal size is the 1440 and 960 passed above, and its
    // bytes follow as lowercase hex.
    EXPECT_NE(rtf.find("{\\pict\\pngblip\\picwgoal1440\\pichgoal960"), std::string::npos);
    EXPECT_NE(rtf.find("89504e47"), std::string::npos);
    // The caption follows the picture inside the cell, and the cell closes the row.
    EXPECT_NE(rtf.find("} Cash Plan, Summary}}\\cell\\row"), std::string::npos);
}

}  // namespace
}  // namespace cindral::plan
