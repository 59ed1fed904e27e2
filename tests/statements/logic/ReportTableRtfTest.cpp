// The report table of the plan document ("RPTable.RTF"): the bytes of four statements of a
// fixture plan against checked-in files, the widths, frame, markers and no-break spaces, the
// escaping (read back by our reader and by unrtf) and the safe replacement of the file.
#include "logic/GoldenReport.h"
#include "model/Error.h"
#include "platform/richtext/rtf/RtfReader.h"
#include "platform/richtext/rtf/RtfWriter.h"
#include "statements/logic/BeginningBalanceReport.h"
#include "statements/logic/ProfitLossReport.h"
#include "statements/logic/ProjectionReport.h"
#include "statements/logic/RatioReport.h"
#include "statements/logic/ReportTableRtf.h"
#include "support/EngineFixtures.h"
#include "support/ExternalReader.h"
#include "support/GoldenFile.h"
#include "support/StatementFixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace cindral::testing {
namespace {

namespace fs = std::filesystem;

const char* const kSummaryPeriod = "For years ending October - 2027, 2028, 2029";
const char* const kOpeningPeriod = "For year beginning November, 2026";

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Compares with tests/statements/golden/rtf/<name>.rtf byte for byte.
void ExpectGoldenBytes(const std::string& name, const std::string& bytes) {
    const std::string path = "statements/golden/rtf/" + name + ".rtf";
    const std::string difference = CompareWithGoldenFile(path, bytes);
    EXPECT_TRUE(difference.empty()) << difference;
    const char* root = std::getenv("CINDRAL_SOURCE_DIR");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(ReadBytes(fs::path(root) / "tests" / path), bytes) << name;
}

struct ExportCase {
    const char* Name;
    bool OpeningBalance;
    std::function<Report(const EngineContext&)> Build;
    long LeftEdge;
};

void PrintTo(const ExportCase& c, std::ostream* os) {
    *os << c.Name;
}

class ReportTableFiles : public ::testing::TestWithParam<ExportCase> {};

TEST_P(ReportTableFiles, MatchTheCheckedInBytes) {
    const ExportCase& c = GetParam();
    const EngineFixture plan(MakeStatementPlanUs(), "");
    const Report report = c.Build(plan.Context());
    const std::string bytes = WriteReportTableRtf(
        report, report.DocumentTitle, c.OpeningBalance ? kOpeningPeriod : kSummaryPeriod, c.LeftEdge, c.OpeningBalance);
    ExpectGoldenBytes(c.Name, bytes);
}

INSTANTIATE_TEST_SUITE_P(
    FixturePlan, ReportTableFiles,
    ::testing::Values(
        ExportCase{"profit-loss", false, [](const EngineContext& c) { return BuildProfitLossReport(c); }, 70},
        ExportCase{"income-projection", false, [](const EngineContext& c) { return BuildProjectionReport(c, 0); },
                   1565},
        ExportCase{"ratio-analysis", false, [](const EngineContext& c) { return BuildRatioReport(c); }, 70},
        ExportCase{"beginning-balance", true, [](const EngineContext& c) { return BuildBeginningBalanceReport(c); },
                   1195},
        // Large numbers widen the value columns; a right-aligned table wider than the page
        // starts left of the margin.
        ExportCase{"profit-loss-large-numbers", false,
                   [](const EngineContext& c) {
                       Report report = BuildProfitLossReport(c);
                       report.LargeNumbers = true;
                       return report;
                   },
                   -400}),
    [](const ::testing::TestParamInfo<ExportCase>& param) {
        std::string name = param.param.Name;
        for (char& ch : name) {
            if (ch == '-') ch = '_';
        }
        return name;
    });

TEST(ReportTableRtf, WidthsFollowTheModeAndTheLargeNumbers) {
    const EngineFixture plan(MakeStatementPlanUs(), "");
    Report pl = BuildProfitLossReport(plan.Context());
    EXPECT_EQ(ReportTableWidth(pl, false), 2500 + 3 * 1080);
    pl.LargeNumbers = true;
    EXPECT_EQ(ReportTableWidth(pl, false), 2500 + 3 * 1440);
    // The beginning balance sheet without grid columns 1 and 4: the captions, the two value
    // columns and the right margin.
    const Report opening = BuildBeginningBalanceReport(plan.Context());
    EXPECT_EQ(ReportTableWidth(opening, true), 3750 + 3 * 1080);
    EXPECT_EQ(MakeExportTable(opening, true).Columns, 4);

    const std::string bytes = WriteReportTableRtf(pl, "Profit & Loss Statement", kSummaryPeriod, -400, false);
    EXPECT_NE(bytes.find("\\trowd\\trgaph70\\trleft-400 \\clbrdrt \\clbrdrl \\clbrdrr \\cellx6420 \\par\\qc\\b "
                         "Profit & Loss Statement\\b0\\par\\i For years ending October - 2027, 2028, 2029"
                         "\\i0\\par\\cell \\row"),
              std::string::npos);
    EXPECT_NE(bytes.find("\\cellx2100 "), std::string::npos);  // -400 + 2500
    EXPECT_NE(bytes.find("\\cellx6420 "), std::string::npos);
}

TEST(ReportTableRtf, OneLineWithTheFixedHeaderAndClosingLineEnd) {
    const EngineFixture plan(MakeStatementPlanUs(), "");
    const std::string bytes = WriteReportTableRtf(BuildRatioReport(plan.Context()), "Ratio Analysis", "p", 0, false);
    const std::string header =
        "{\\rtf1\\ansi\\ansicpg1252\\uc0\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0\\fprq2 Arial;}}{\\colortbl;\\red0"
        "\\green0\\blue0;\\red255\\green255\\blue255;\\red245\\green245\\blue245;\\red240\\green240\\blue240;}"
        "\\plain\\f0\\fs16\\li60\\ri30\\sl-240";
    EXPECT_EQ(header.size(), 215u);
    EXPECT_EQ(bytes.compare(0, header.size(), header), 0);
    EXPECT_EQ(bytes.substr(bytes.size() - 3), "}\r\n");
    EXPECT_EQ(bytes.find('\n'), bytes.size() - 1);
    // The division sign of the interest caption is its code-page byte; its four leading blanks
    // are an indent of four blanks' width.
    EXPECT_NE(bytes.find("\\ql\\li240 Interest expense    (\xF7)\\cell "), std::string::npos);
}

TEST(ReportTableRtf, CellTableTakesVisibleCellsMarkersAndNoBreakSpaces) {
    Report report;
    report.HasYearViews = false;
    report.Table = ReportTable(4, 6);
    ReportTable& t = report.Table;
    t.SetText(1, 1, "Caption ");
    t.SetText(1, 5, "Last line");  // row 6 stays empty
    t.SetText(2, 1, "12 ");
    t.SetText(3, 1, "hidden column");
    t.SetText(4, 1, "");
    t.SetRule(1, 4, 2, CellRule::Both);
    t.SetText(1, 2, "^Top");  // a caption that looks like a marker stays as typed
    t.SetRule(2, 2, 3, CellRule::Top);
    t.Cell(4, 3).LeftRule = true;  // a boxed cell carries no marker
    t.Cell(4, 3).Rule = CellRule::Bottom;
    t.SetRowHidden(4);
    t.SetColumnHidden(3);
    const ExportTable table = MakeExportTable(report, false);
    ASSERT_EQ(table.Columns, 3);
    ASSERT_EQ(table.Rows.size(), 5u);  // four visible rows (not the empty one below them) and the spare row
    EXPECT_EQ(table.Rows[0][0], (ExportCell{"", "Caption "}));
    EXPECT_EQ(table.Rows[0][1], (ExportCell{"", "12\xC2\xA0"}));
    EXPECT_EQ(table.Rows[0][2], (ExportCell{"", ""}));
    EXPECT_EQ(table.Rows[1][0], (ExportCell{"^D", "^Top"}));
    EXPECT_EQ(table.Rows[2][1], (ExportCell{"^T", ""}));
    EXPECT_EQ(table.Rows[2][2], (ExportCell{"", ""}));
    for (const ExportCell& spare : table.Rows[4]) EXPECT_EQ(spare, (ExportCell{}));

    const std::string bytes = WriteReportTableRtf(table, ExportWidthsFor(false, false), "T", "P", 0);
    // Row 1: bottom border on every cell, the frame's left and right.
    EXPECT_NE(
        bytes.find(
            "\\trowd\\trgaph70\\trleft0 \\clbrdrb \\clbrdrl \\cellx2500 \\clbrdrb \\cellx3580 "
            "\\clbrdrb \\clbrdrr \\cellx4660 \\ql\\li60 Caption \\cell \\qr\\li60 12\xA0\\cell \\qr \\cell \\row"),
        std::string::npos);
    EXPECT_NE(bytes.find("\\clbrdrt \\clbrdrb \\clbrdrl \\cellx2500 "), std::string::npos);
    EXPECT_NE(bytes.find("\\ql\\li60 ^Top\\cell "), std::string::npos);
    // The spare row closes the frame as a hairline.
    EXPECT_NE(bytes.find("\\clbrdrb \\clbrdrl \\cellx2500 \\clbrdrb \\cellx3580 \\clbrdrb \\clbrdrr \\cellx4660 "
                         "\\fs2\\sl-20\\ql\\li60 \\cell \\qr\\li60 \\cell \\qr \\cell \\row}\r\n"),
              std::string::npos);
}

TEST(ReportTableRtf, OnlyTheLabelColumnGivesOneFramedCellPerRow) {
    Report report;
    report.HasYearViews = false;
    report.Table = ReportTable(1, 1);
    report.Table.SetText(1, 1, "Only ");
    const std::string bytes = WriteReportTableRtf(report, "T", "P", 70, false);
    EXPECT_NE(bytes.find("\\clbrdrt \\clbrdrl \\clbrdrr \\cellx2570 "), std::string::npos);
    EXPECT_NE(bytes.find("\\clbrdrb \\clbrdrl \\clbrdrr \\cellx2570 \\ql\\li60 Only \\cell \\row"), std::string::npos);
}

// An expense category with RTF's special characters and characters beyond the code page.
Report EscapedProfitLoss() {
    EngineFixture plan(MakeStatementPlanUs(), "");
    plan.Plan().ExpenseCategories[1].Description = "{Gift}\\Cards \xE9";  // code page 1252 bytes
    return BuildProfitLossReport(plan.Context());
}

std::string CellTexts(const rtf::Document& document) {
    std::string all;
    for (const rtf::Block& block : document.blocks) {
        const auto* table = std::get_if<rtf::Table>(&block);
        if (table == nullptr) continue;
        for (const rtf::Row& row : table->rows) {
            for (const rtf::Cell& cell : row.cells) {
                for (const rtf::Paragraph& p : cell.paragraphs) {
                    for (const rtf::Inline& piece : p.content) {
                        if (const auto* text = std::get_if<std::string>(&piece.content)) all += *text;
                    }
                    all += '|';
                }
            }
        }
    }
    return all;
}

TEST(ReportTableRtf, EscapedTextsReadBackAsTyped) {
    const Report report = EscapedProfitLoss();
    const std::string bytes = WriteReportTableRtf(report, "Profit & Loss {2027}", "\xCE\xA9 period", 70, false);
    EXPECT_NE(bytes.find("\\{Gift\\}\\\\Cards \xE9"), std::string::npos);
    EXPECT_NE(bytes.find("\\u937  period"), std::string::npos);  // the control word's blank, then the text's
    const rtf::Document document = rtf::ReadRtf(bytes);
    const std::string texts = CellTexts(document);
    // The caption's three leading blanks are its indent.
    EXPECT_NE(texts.find("|{Gift}\\Cards \xC3\xA9|"), std::string::npos) << texts;
    EXPECT_NE(texts.find("Profit & Loss {2027}"), std::string::npos);
    EXPECT_NE(texts.find("\xCE\xA9 period"), std::string::npos);
}

// The exported plan rewrites the table with the program's RTF writer: each row states its
// caption's and its figures' formats once, the figures after the row's first repeating none,
// and every cell reads back as it was.
TEST(ReportTableRtf, RewrittenTableStatesEachRowsFormatsOnce) {
    const rtf::Document table =
        rtf::ReadRtf(WriteReportTableRtf(EscapedProfitLoss(), "Profit & Loss Statement", kSummaryPeriod, 70, false));
    const std::string written = rtf::WriteRtf(table);
    EXPECT_TRUE(rtf::ReadRtf(written) == table);
    const auto count = [&written](std::string_view word) {
        std::size_t n = 0;
        for (std::size_t at = written.find(word); at != std::string::npos; at = written.find(word, at + 1)) ++n;
        return n;
    };
    const std::size_t rows = count("\\row");
    ASSERT_GE(rows, 20u);
    EXPECT_LE(count("\\pard"), 2 * rows);
    EXPECT_LE(count("\\qr"), rows);
    EXPECT_LE(count("\\fs16"), 2 * rows);
}

class TableFile : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("cindral-rptable-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = folder / "RPTable.RTF";
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
    fs::path file;
};

TEST_F(TableFile, UnrtfReadsTheTitleAndTheCells) {
    const Report report = EscapedProfitLoss();
    std::ofstream(file, std::ios::binary)
        << WriteReportTableRtf(report, "Profit & Loss Statement", kSummaryPeriod, 70, false);
    const ReaderRun unrtf = RunExternalReader("unrtf", {"--text", file.string()});
    ASSERT_TRUE(unrtf.Succeeded()) << unrtf.Errors;
    const std::string& text = unrtf.Output;
    EXPECT_NE(text.find("Profit & Loss Statement"), std::string::npos) << text;
    EXPECT_NE(text.find(kSummaryPeriod), std::string::npos);
    EXPECT_NE(text.find("{Gift}\\Cards"), std::string::npos);
    EXPECT_NE(text.find("Gross profit"), std::string::npos);
}

}  // namespace
}  // namespace cindral::testing
