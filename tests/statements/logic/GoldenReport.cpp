#include "logic/GoldenReport.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace cindral::testing {

namespace {

char RuleLetter(CellRule rule) {
    switch (rule) {
        case CellRule::Top:
            return 'T';
        case CellRule::Bottom:
            return 'B';
        case CellRule::Both:
            return 'D';
        case CellRule::None:
            break;
    }
    return '-';
}

std::string GoldenPath(const std::string& name) {
    const char* root = std::getenv("CINDRAL_SOURCE_DIR");
    if (root == nullptr) throw std::runtime_error("CINDRAL_SOURCE_DIR is not set");
    return std::string(root) + "/tests/statements/golden/" + name + ".txt";
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

std::string GoldenText(const Report& report) {
    const ReportTable& t = report.Table;
    std::ostringstream out;
    out << "title|" << report.Title << "|\n";
    out << "hidden|";
    bool first = true;
    for (int row = 1; row <= t.RowCount(); ++row) {
        if (!t.IsRowHidden(row)) continue;
        out << (first ? "" : " ") << row;
        first = false;
    }
    out << "|\n";
    for (int row : t.VisibleRows()) {
        out << "row " << row << ' ' << RuleLetter(t.Cell(1, row).Rule)
            << RuleLetter(t.ColumnCount() > 1 ? t.Cell(2, row).Rule : CellRule::None) << '|';
        for (int col = 1; col <= t.ColumnCount(); ++col) out << t.Text(col, row) << '|';
        out << '\n';
    }
    return out.str();
}

std::string CompareWithGolden(const std::string& name, const std::string& text) {
    const std::string path = GoldenPath(name);
    if (std::getenv("CINDRAL_UPDATE_GOLDEN") != nullptr) {
        std::ofstream(path, std::ios::binary) << text;
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return "no golden table " + path + " (run with CINDRAL_UPDATE_GOLDEN=1 to write it)";
    std::ostringstream expected;
    expected << in.rdbuf();
    const std::vector<std::string> want = Lines(expected.str());
    const std::vector<std::string> got = Lines(text);
    for (std::size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
        const std::string w = i < want.size() ? want[i] : "(no line)";
        const std::string g = i < got.size() ? got[i] : "(no line)";
        if (w != g) return name + " line " + std::to_string(i + 1) + "\n  expected: " + w + "\n  actual:   " + g;
    }
    return {};
}

Currency CellValue(const Report& report, int col, int row) {
    const auto& value = report.Table.Cell(col, row).Value;
    if (!value)
        throw std::runtime_error("cell " + std::to_string(col) + "," + std::to_string(row) + " holds no amount");
    return *value;
}

}  // namespace cindral::testing
