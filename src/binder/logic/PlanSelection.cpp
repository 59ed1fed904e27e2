/*
 * Keeps the rows of the plan-selection list and the check each one carries. The list holds three
 * front-page rows, then each outline section followed by its further topics, then a closing
 * Appendix row. LoadTable fills the rows from the saved document parts and the sections' print
 * tags, and Click keeps each section and its topics in step. SavedParts and SavedPrintFlags read
 * the checks back for storing. The free functions handle the print-flag tag, the Appendix text
 * box, font sizing, Appendix report captions and the list of allowed fonts.
 */
#include "binder/logic/PlanSelection.h"

#include "binder/logic/Appendix.h"
#include "model/PlanChunk.h"

#include <algorithm>

namespace cindral::binder {

namespace {

constexpr std::array<const char*, PlanSelection::kFrontRows> kFrontRowTexts = {"Non-Disclosure Agreement", "Title Page",
                                                                               "Table of Contents"};
// Four blanks put before a topic's text so that topics stand indented under their section.
const std::string kTopicIndent = "    ";

// Every line end becomes CR LF, whether it is a lone CR, a lone LF or a CR LF pair. For example,
// "a\rb\nc\r\nd" gives three CR LF ends.
std::string LinesWithCrLf(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            out += "\r\n";
            // The LF after a CR is skipped, so a CR LF pair gives one line end and not two.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

std::string TrimSpaces(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

}  // namespace

void PlanSelection::LoadTable(const DocumentParts& parts, const std::vector<OutlineSection>& outline) {
    rows_.clear();
    for (int i = 0; i < kFrontRows; ++i) {
        // Parts 0 to 2 give the checks of the three front rows, in the order of kFrontRowTexts.
        rows_.push_back({kFrontRowTexts[static_cast<std::size_t>(i)],
                         SelectionRowKind::FrontPage,
                         parts[static_cast<std::size_t>(i)],
                         i == kFrontRows - 1,
                         {}});
    }
    for (const OutlineSection& section : outline) {
        rows_.push_back({section.Node.Text, SelectionRowKind::Section, IsSectionPrinted(section.Node.Tag), false,
                         section.Node.Key});
        // Topics start at index 1, so a section's first topic gets no row of its own.
        for (std::size_t t = 1; t < section.Topics.size(); ++t) {
            const OutlineNode& topic = section.Topics[t];
            rows_.push_back(
                {kTopicIndent + topic.Text, SelectionRowKind::Topic, IsSectionPrinted(topic.Tag), false, topic.Key});
        }
        // The last row of each section gets the grey line: its last topic, or the section row
        // itself when it has no further topics.
        rows_.back().GreyLine = true;
    }
    // parts[3] is the Appendix check, which SavedParts reads back through AppendixChecked.
    rows_.push_back({"Appendix", SelectionRowKind::Appendix, parts[3], true, {}});
}

std::vector<int> PlanSelection::Click(int row, bool checked) {
    // Rows are numbered from 1. A row outside 1 to RowCount changes nothing and reports nothing.
    if (row < 1 || row > RowCount()) return {};
    std::vector<int> changed{row};
    SelectionRow& clicked = rows_[static_cast<std::size_t>(row - 1)];
    clicked.Checked = checked;
    // A row for which Bold() holds heads the rows after it, up to the next such row. Its check is
    // given to all of them, but only those whose check actually changed are listed.
    if (clicked.Bold()) {
        for (int r = row + 1; r <= RowCount() && !Row(r).Bold(); ++r) {
            SelectionRow& topic = rows_[static_cast<std::size_t>(r - 1)];
            if (topic.Checked != checked) changed.push_back(r);
            topic.Checked = checked;
        }
    } else {
        // Any other row walks back to the nearest bold row above and checks it; unchecking a topic
        // leaves its head as it is. Example: checking row 7 under an unchecked head at row 4
        // returns {7, 4}.
        for (int r = row - 1; r >= 1; --r) {
            if (!Row(r).Bold()) continue;
            SelectionRow& section = rows_[static_cast<std::size_t>(r - 1)];
            if (!section.Checked) changed.push_back(r);
            section.Checked = true;
            break;
        }
    }
    return changed;
}

DocumentParts PlanSelection::SavedParts() const {
    DocumentParts parts{};
    // The bound on RowCount keeps an unloaded table from being read past its end.
    for (int i = 0; i < kFrontRows && i < RowCount(); ++i) parts[static_cast<std::size_t>(i)] = Row(i + 1).Checked;
    parts[3] = AppendixChecked();
    return parts;
}

std::vector<std::pair<std::string, bool>> PlanSelection::SavedPrintFlags() const {
    std::vector<std::pair<std::string, bool>> flags;
    for (const SelectionRow& row : rows_) {
        // Front-page and Appendix rows carry no key and are left out. Each entry pairs a row's key
        // with its check, in row order.
        if (row.Kind == SelectionRowKind::Section || row.Kind == SelectionRowKind::Topic) {
            flags.emplace_back(row.Key, row.Checked);
        }
    }
    return flags;
}

std::string WithPrintFlag(std::string tag, bool printed) {
    // Short tags are padded with '0' to five characters, so position 0 exists. Example: "" with
    // printed true gives "10000".
    if (tag.size() < 5) tag.resize(5, '0');
    tag[0] = printed ? '1' : '0';
    return tag;
}

bool StoreAppendixText(const std::string& boxText, std::string& appendixText) {
    const std::string text = LinesWithCrLf(boxText);
    // Returns false, leaving the stored text as it is, when the CR LF form equals the stored text.
    // Otherwise the stored text becomes that form trimmed of blanks at both ends.
    if (text == appendixText) return false;
    appendixText = TrimSpaces(text);
    return true;
}

std::optional<int> FontSizingStep(int fontSizing) {
    for (const auto& [caption, value] : kFontSizingSteps) {
        // Only a value equal to one of the steps in kFontSizingSteps comes back; any other gives
        // none.
        if (value == fontSizing) return value;
    }
    return std::nullopt;
}

std::string AppendixReportCaption(int entry) {
    if (entry < 1 || entry > kAppendixReportKinds * 3) return {};
    // This reverses the (kind - 1) x 3 + year layout. Example: entry 5 gives kind 2, year 2 and
    // "Expense Projection - Year 2".
    const int kind = (entry - 1) / 3 + 1;
    const int year = (entry - 1) % 3 + 1;
    return std::string(ReportTitle(kind)) + " - Year " + std::to_string(year);
}

const std::vector<std::string>& AllowedPlanFonts() {
    // The function-local static is built on the first call, and every call returns that same list.
    static const std::vector<std::string> fonts = {"Arial",
                                                   "Book Antiqua",
                                                   "Bookman Old Style",
                                                   "Bradley Hand ITC",
                                                   "CG Omega",
                                                   "CG Times",
                                                   "Century Gothic",
                                                   "Clarendon Condensed",
                                                   "Courier",
                                                   "Courier New",
                                                   "Eurostile",
                                                   "Franklin Gothic Book",
                                                   "Garamond",
                                                   "Georgia",
                                                   "Letter Gothic",
                                                   "Lucida Console",
                                                   "Lucida Sans",
                                                   "Lucida Sans Unicode",
                                                   "Microsoft Sans Serif",
                                                   "MS Sans Serif",
                                                   "Perpetua",
                                                   "Tahoma",
                                                   "Tempus Sans ITC",
                                                   "Times New Roman",
                                                   "Trebuchet MS",
                                                   "Univers",
                                                   "Univers Condensed",
                                                   "Verdana"};
    return fonts;
}

bool IsAllowedPlanFontName(const std::string& name) {
    const auto& fonts = AllowedPlanFonts();
    // The name must match an entry exactly, including case.
    return std::find(fonts.begin(), fonts.end(), name) != fonts.end();
}

}  // namespace cindral::binder
