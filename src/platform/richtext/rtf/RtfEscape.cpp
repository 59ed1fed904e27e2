#include "platform/richtext/rtf/RtfEscape.h"

#include "model/Codepage.h"

namespace cindral::rtf {
namespace {

void AppendUnicodeUnit(std::string& out, char32_t unit) {
    const int value = unit > 0x7FFF ? static_cast<int>(unit) - 0x10000 : static_cast<int>(unit);
    out += "\\u";
    out += std::to_string(value);
    out += ' ';
}

void AppendCodePoint(std::string& out, char32_t cp) {
    if (cp == '\\' || cp == '{' || cp == '}') {
        out += '\\';
        out += static_cast<char>(cp);
        return;
    }
    if (cp < 0x80) {
        out += static_cast<char>(cp);
        return;
    }
    // A lone surrogate cannot stand in the text, so it becomes U+FFFD.
    if (cp >= 0xD800 && cp <= 0xDFFF) cp = 0xFFFD;
    const int byte = CodePointToWindows1252(cp);
    if (byte >= 0) {
        out += static_cast<char>(static_cast<unsigned char>(byte));
        return;
    }
    if (cp > 0xFFFF) {
        const char32_t offset = cp - 0x10000;
        AppendUnicodeUnit(out, 0xD800 + (offset >> 10));
        AppendUnicodeUnit(out, 0xDC00 + (offset & 0x3FF));
    } else {
        AppendUnicodeUnit(out, cp);
    }
}

}  // namespace

std::string EscapeRtfText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp = 0;
        if (!NextUtf8CodePoint(utf8, i, cp)) cp = 0xFFFD;
        AppendCodePoint(out, cp);
    }
    return out;
}

// Bytes are copied unchanged, only the three RTF special characters get a backslash.
std::string EscapeRtfWindows1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        if (c == '\\' || c == '{' || c == '}') out += '\\';
        out += c;
    }
    return out;
}

}  // namespace cindral::rtf
