// The chart block of a graph object in the plan document, its picture path, the binder's offset of the row and
// the export window's scaling by the probe picture.
#include "charts/logic/ChartExport.h"
#include "support/GoldenFile.h"

#include <gtest/gtest.h>

namespace cindral::testing {
namespace {

TEST(ChartExport, TheChartBlockMatchesItsGoldenFile) {
    // A Windows-style temporary folder: every backslash becomes four in the field.
    const std::string folder = EscapePicturePath("C:\\TEMP\\");
    EXPECT_EQ(folder, "C:\\\\\\\\TEMP\\\\\\\\");
    const std::string block = WriteChartRtfText(6990, 1, PageObjectAlignment{}, "Profit & Loss",
                                                "For year ending December, 2026", folder, "KRTWMF0.WMF");
    EXPECT_EQ(CompareWithGoldenFile("charts/golden/ChartBlock.rtf", block), "");
    // One line, ended by CR LF after the final brace; the "&" of the title unchanged.
    EXPECT_EQ(block.find('\n'), block.size() - 1);
    EXPECT_EQ(block.substr(block.size() - 3), "}\r\n");
    EXPECT_NE(block.find("\\par\\qc\\b Profit & Loss\\b0\\par\\i For year ending"), std::string::npos);
}

TEST(ChartExport, TheRowIsPlacedByTheBindersOffset) {
    // Letter page, one-inch margins: U = 12240 - 2880 - 70 = 9290; the row is 6920 wide.
    const PageObjectAlignment page;
    EXPECT_EQ(page(0, 6920), 70);
    EXPECT_EQ(page(1, 6920), 70 + 4645 - 3460);
    EXPECT_EQ(page(2, 6920), 70 + 9290 - 6920);
    const std::string right = WriteChartRtfText(6990, 2, page, "T", "P", "/tmp/", "KRTWMF3.WMF");
    EXPECT_NE(right.find("\\trowd\\trgaph0\\trleft2440 \\clbrdrt \\clbrdrb \\clbrdrl \\clbrdrr \\cellx9360 "),
              std::string::npos);
    // The binder's own offset is used when it gives one.
    const std::string own = WriteChartRtfText(
        6990, 1, [](int, std::int32_t) { return 123; }, "T", "P", "", "x");
    EXPECT_NE(own.find("\\trleft123 "), std::string::npos);
    EXPECT_NE(own.find("\\cellx7043 "), std::string::npos);
}

TEST(ChartExport, TitlesAndPathsAreEscapedOnlyWhereRtfNeedsIt) {
    const std::string block = ChartBlockRtf(70, 6920, "Plan {A} \\ B", "Caf\xC3\xA9", "/tmp/a{b}/x.WMF");
    EXPECT_NE(block.find("Plan \\{A\\} \\\\ B"), std::string::npos);
    EXPECT_NE(block.find("Caf\xE9"), std::string::npos);
    EXPECT_NE(block.find("INCLUDEPICTURE \"/tmp/a{b}/x.WMF\""), std::string::npos);
    EXPECT_EQ(EscapePicturePath("/tmp/a{b}/x.WMF"), "/tmp/a\\{b\\}/x.WMF");
    EXPECT_EQ(EscapePicturePath("/home/J\xC3\xB8rn/"), "/home/J\xF8rn/");
}

TEST(ChartExport, AWideProbeShrinksTheWindowButNotTheCell) {
    const ExportWindowSize wide = ExportWindowSizeFor(9140.0F);
    EXPECT_FLOAT_EQ(wide.Scale, 0.75F);
    EXPECT_FLOAT_EQ(wide.Width, 5242.5F);
    EXPECT_FLOAT_EQ(wide.Height, 3138.75F);
    for (const float probe : {7000.0F, 6990.0F, 100.0F}) {
        const ExportWindowSize size = ExportWindowSizeFor(probe);
        EXPECT_FLOAT_EQ(size.Width, 6990.0F);
        EXPECT_FLOAT_EQ(size.Height, 4185.0F);
    }
    // The picture's natural size in twips from its pixels and recorded resolution.
    EXPECT_NEAR(PictureTwips(932, 7559), 6990.0, 0.1);
    EXPECT_DOUBLE_EQ(PictureTwips(100, 0), 1500.0);
}

// The picture stands inside its block's frame: the full-size window's 6990 twips do not fit
// the row of 6920, so the window shrinks to 6800 wide, keeping its proportions.
TEST(ChartExport, ThePictureFitsInsideTheBlocksFrame) {
    EXPECT_EQ(ChartBlockWidth(6990), 6920);
    const ExportWindowSize fitted = FitExportToCell(ExportWindowSizeFor(6990.0F), ChartBlockWidth(6990));
    EXPECT_FLOAT_EQ(fitted.Width, 6800.0F);
    EXPECT_FLOAT_EQ(fitted.Height, 4185.0F * 6800.0F / 6990.0F);
    EXPECT_FLOAT_EQ(fitted.Scale, 6800.0F / 6990.0F);
    const ExportWindowSize wide = FitExportToCell(ExportWindowSizeFor(9140.0F), 6920);
    EXPECT_FLOAT_EQ(wide.Width, 5242.5F);  // already inside
    EXPECT_FLOAT_EQ(wide.Scale, 0.75F);
}

TEST(ChartExport, OutputModes) {
    EXPECT_EQ(ChartOutputMode::PlanExport(4, 2).GraphIndex(), 3);
    EXPECT_EQ(ChartOutputMode::PlanExport(2, 0).GraphIndex(), 1);
    EXPECT_EQ(ChartOutputMode::PlanExport(9, 0).GraphIndex(), 3);
}

}  // namespace
}  // namespace cindral::testing
