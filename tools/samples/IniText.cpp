/*
 * Turns a sample plan description into sections of trimmed "key = value" entries, each holding the
 * line it stood on. ParseIni reads line by line and throws an Error naming the source and line at
 * the first malformed line; SplitFields later cuts a value into fields.
 */
#include "IniText.h"

#include "model/Error.h"

namespace cindral::samples {

// Carriage returns are trimmed too, so CRLF files read like LF ones: "  a b\r" gives "a b", and an
// all-blank text gives "".
std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

// There is always at least one field: "" gives one empty field, "a||b" gives "a", "" and "b".
std::vector<std::string> SplitFields(std::string_view value) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const auto bar = value.find('|', start);
        fields.push_back(
            Trim(value.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start)));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    return fields;
}

std::vector<IniSection> ParseIni(std::string_view text, std::string_view sourceName) {
    std::vector<IniSection> sections;
    int lineNumber = 0;
    std::size_t pos = 0;
    // The <= reads a last line that has no newline; after a final newline the empty rest is read
    // and skipped.
    while (pos <= text.size()) {
        const auto end = text.find('\n', pos);
        const std::string line =
            Trim(text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos));
        // Counted before blank and comment lines are skipped, so reported lines match the file.
        ++lineNumber;
        pos = end == std::string_view::npos ? text.size() + 1 : end + 1;
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;

        auto fail = [&](const std::string& why) {
            throw Error(std::string(sourceName) + ", line " + std::to_string(lineNumber) + ": " + why);
        };
        if (line.front() == '[') {
            if (line.back() != ']' || line.size() < 3) fail("a section header reads [name]");
            sections.push_back({lineNumber, Trim(std::string_view(line).substr(1, line.size() - 2)), {}});
            continue;
        }
        // Only the first '=' splits, so a value may hold '='.
        const auto eq = line.find('=');
        if (eq == std::string::npos) fail("expected \"key = value\"");
        if (sections.empty()) fail("a value before the first [section]");
        IniEntry entry{lineNumber, Trim(std::string_view(line).substr(0, eq)),
                       Trim(std::string_view(line).substr(eq + 1))};
        if (entry.Key.empty()) fail("a value without a key");
        sections.back().Entries.push_back(std::move(entry));
    }
    return sections;
}

}  // namespace cindral::samples
