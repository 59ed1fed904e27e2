/*
 * Builds and recognises the temporary file names declared in FileNames.h. Outline keys are checked
 * so that only "R" or "I" plus digits are ever spliced into a path. Comparisons of name parts
 * ignore ASCII case only.
 */
#include "model/FileNames.h"

#include "model/Error.h"

#include <algorithm>

namespace cindral {

namespace {

// Only A to Z are changed; other bytes pass through whatever the locale.
char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

}  // namespace

bool IsOutlineKey(std::string_view key) {
    if (key.size() < 2 || key.size() > 8) return false;
    if (key[0] != 'R' && key[0] != 'I') return false;
    return std::all_of(key.begin() + 1, key.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string TopicFileName(std::string_view key) {
    if (!IsOutlineKey(key)) throw Error("\"" + std::string(key) + "\" is not a valid outline key.");
    std::string name(TopicFilePrefix);
    name += key;
    name += TopicFileExtension;
    return name;
}

std::string TopicKeyOfFileName(std::string_view fileName) {
    const std::size_t affixes = TopicFilePrefix.size() + TopicFileExtension.size();
    // Using <= also refuses a name that is nothing but prefix and extension, whose key would be
    // empty.
    if (fileName.size() <= affixes) return {};
    if (!EqualsNoCase(fileName.substr(0, TopicFilePrefix.size()), TopicFilePrefix)) return {};
    if (!HasExtension(fileName, TopicFileExtension)) return {};
    // Example: "krtrtfI12.tmp" yields "I12". The key's own letter must still be uppercase, because
    // IsOutlineKey compares it exactly.
    const std::string_view key = fileName.substr(TopicFilePrefix.size(), fileName.size() - affixes);
    return IsOutlineKey(key) ? std::string(key) : std::string();
}

std::string ChartPictureFileName(int n) {
    // Example: ChartPictureFileName(3) gives "KRTWMF3.WMF".
    return std::string(EditionCode) + "WMF" + std::to_string(n) + std::string(ChartPictureExtension);
}

bool HasExtension(std::string_view fileName, std::string_view extension) {
    return fileName.size() >= extension.size() &&
           EqualsNoCase(fileName.substr(fileName.size() - extension.size()), extension);
}

}  // namespace cindral
