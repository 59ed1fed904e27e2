/*
 * Builds and parses two kinds of field instruction text: the reader's own keyword field, which
 * carries a flag number and free data, and INCLUDEPICTURE, which names a linked picture file. Each
 * writer has a matching parser. A parser returns nothing when the instruction is not of its kind,
 * so a caller can try both on the same text. Both parsers skip leading blanks and tabs before the
 * keyword.
 */
#include "platform/richtext/rtf/RtfFieldCode.h"

#include <cctype>

namespace cindral::rtf {

namespace {

// Only blanks and tabs are dropped; newlines and other whitespace stay.
std::string_view TrimLeft(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    return text;
}

// Each text character is uppercased before it is compared, so word must already be uppercase. The
// match must then end the text or be followed by a blank, tab or quote, so "includepicture x"
// matches and "INCLUDEPICTUREX" does not.
bool StartsWithWord(std::string_view text, std::string_view word) {
    if (text.size() < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(text[i])) != word[i]) return false;
    }
    return text.size() == word.size() || text[word.size()] == ' ' || text[word.size()] == '\t' ||
           text[word.size()] == '"';
}

}  // namespace

std::string OwnFieldInstruction(const FieldCode& code) {
    // Editable adds 1 and continues adds 2, so both set write 3 and neither writes 0.
    const int flags = (code.editable ? 1 : 0) + (code.continues ? 2 : 0);
    return std::string(kOwnFieldKeyword) + ' ' + std::to_string(flags) + ' ' + code.data;
}

std::optional<FieldCode> ParseOwnFieldCode(std::string_view instruction) {
    std::string_view rest = TrimLeft(instruction);
    // Unlike INCLUDEPICTURE, the own keyword is matched case-sensitively.
    if (!rest.starts_with(kOwnFieldKeyword)) return std::nullopt;
    rest.remove_prefix(kOwnFieldKeyword.size());
    if (rest.empty() || rest.front() != ' ') return std::nullopt;
    rest.remove_prefix(1);
    int flags = 0;
    std::size_t digits = 0;
    // At most three digits are read, so flags stays below 1000. "CINDRALFIELD 3 x" gives flags 3
    // and data "x".
    while (digits < rest.size() && digits < 3 && rest[digits] >= '0' && rest[digits] <= '9') {
        flags = flags * 10 + (rest[digits] - '0');
        ++digits;
    }
    if (digits == 0) return std::nullopt;
    rest.remove_prefix(digits);
    FieldCode code;
    // Only the two low bits count: a flag of 5 reads as editable and not continuing.
    code.editable = (flags & 1) != 0;
    code.continues = (flags & 2) != 0;
    // Only one blank is dropped, so data that starts with blanks keeps the rest of them.
    if (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    code.data = std::string(rest);
    return code;
}

std::string IncludePictureInstruction(std::string_view path) {
    std::string out = "INCLUDEPICTURE \"";
    for (const char c : path) {
        // Escaping lets ParseIncludePicture undo it: the path a"b is written as "a\"b".
        if (c == '\\' || c == '"') out.push_back('\\');
        out.push_back(c);
    }
    out += '"';
    return out;
}

std::optional<std::string> ParseIncludePicture(std::string_view instruction) {
    constexpr std::string_view kKeyword = "INCLUDEPICTURE";
    std::string_view rest = TrimLeft(instruction);
    if (!StartsWithWord(rest, kKeyword)) return std::nullopt;
    rest = TrimLeft(rest.substr(kKeyword.size()));
    std::string path;
    if (!rest.empty() && rest.front() == '"') {
        // Reading stops at the next unescaped quote or at the end of the text; a closing quote is
        // not required.
        for (std::size_t i = 1; i < rest.size() && rest[i] != '"'; ++i) {
            if (rest[i] == '\\' && i + 1 < rest.size() && (rest[i + 1] == '\\' || rest[i + 1] == '"')) ++i;
            path.push_back(rest[i]);
        }
    } else {
        // An unquoted path ends at the first blank or tab, so switches after it stay out of the
        // path.
        for (const char c : rest) {
            if (c == ' ' || c == '\t') break;
            path.push_back(c);
        }
    }
    if (path.empty()) return std::nullopt;
    return path;
}

}  // namespace cindral::rtf
