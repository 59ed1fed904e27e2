#pragma once

#include "model/Outline.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace cindral::binder {

// The "Plan contents" table of the print-selection dialog without its grid: the front pages,
// each section with its topics after the first, and the Appendix, each row with a check box.
// Rows are numbered from 1 as the dialog shows them.
enum class SelectionRowKind { FrontPage, Section, Topic, Appendix };

struct SelectionRow {
    std::string Text;
    SelectionRowKind Kind = SelectionRowKind::FrontPage;
    bool Checked = false;
    bool GreyLine = false;  // a grey line under the row
    std::string Key;        // the outline node of a section or topic row

    // Every row but a topic row is in bold type; the check handling goes by it.
    bool Bold() const { return Kind != SelectionRowKind::Topic; }
};

// `PlanOptions` entries 1 to 4: non-disclosure, title, contents pages and the Appendix.
using DocumentParts = std::array<bool, 4>;

class PlanSelection {
public:
    static constexpr int kFrontRows = 3;

    void LoadTable(const DocumentParts& parts, const std::vector<OutlineSection>& outline);

    const std::vector<SelectionRow>& Rows() const { return rows_; }
    const SelectionRow& Row(int row) const { return rows_.at(static_cast<std::size_t>(row - 1)); }
    int RowCount() const { return static_cast<int>(rows_.size()); }
    int AppendixRow() const { return RowCount(); }
    bool AppendixChecked() const { return !rows_.empty() && rows_.back().Checked; }

    // The user set a row's box: a bold row carries its value to the topic rows below it, a topic
    // row checks its section row, checked or not. Returns the rows whose box changed, the clicked
    // one first. Rows out of range change nothing.
    std::vector<int> Click(int row, bool checked);

    // What SaveTable stores: the four document parts, and for every section and topic the new
    // print flag by its key. A section's first topic has no row and keeps its flag.
    DocumentParts SavedParts() const;
    std::vector<std::pair<std::string, bool>> SavedPrintFlags() const;

private:
    std::vector<SelectionRow> rows_;
};

// A tag with character 1 set to "1" or "0"; the other characters stay ("00000" is filled in
// when the tag is shorter).
std::string WithPrintFlag(std::string tag, bool printed);

// The supporting-documents box on closing: when its text (lines as the box ends them) differs
// from the stored text, the stored text becomes the box's text without leading and trailing
// blanks, lines ended by CR LF, and the plan counts as changed (true).
bool StoreAppendixText(const std::string& boxText, std::string& appendixText);

// The font size steps of the dialog, by their captions, and the step of a stored `FontSizing`
// (none for a value that is not a step: the stored value then stays).
inline constexpr std::array<std::pair<const char*, int>, 5> kFontSizingSteps = {
    {{"Very small", -4}, {"Small", -2}, {"Normal size", 0}, {"Large", 2}, {"Extra large", 4}}};
std::optional<int> FontSizingStep(int fontSizing);

// The captions of `AppendixReports` entries 1 to 18: "Income Projection - Year 1" ...
std::string AppendixReportCaption(int entry);

// The 28 font names a bound plan may be set in, in their order.
const std::vector<std::string>& AllowedPlanFonts();
bool IsAllowedPlanFontName(const std::string& name);  // case counts

}  // namespace cindral::binder
