#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cindral::samples {

// One "key = value" line of a section.
struct IniEntry {
    int Line = 0;
    std::string Key;
    std::string Value;
};

// A "[name]" section and its entries, in the order they stand.
struct IniSection {
    int Line = 0;
    std::string Name;
    std::vector<IniEntry> Entries;
};

// Reads an INI-style text: "[section]" headers, "key = value" lines, blank lines, and comment
// lines whose first non-blank character is ';' or '#'. Keys and values are trimmed; a value may
// hold '=' and '|'. Throws cindral::Error naming the source and line for anything else.
std::vector<IniSection> ParseIni(std::string_view text, std::string_view sourceName);

// Splits "a | b | c" at '|' and trims each field.
std::vector<std::string> SplitFields(std::string_view value);

// Leading and trailing blanks and tabs removed.
std::string Trim(std::string_view text);

}  // namespace cindral::samples
