/*
 * Converts text between Windows-1252 bytes and UTF-8. Each byte maps to a code point, using the
 * table for 0x80 to 0x9F and identity otherwise, and is then encoded as UTF-8. The reverse decodes
 * one UTF-8 sequence at a time and maps it back, writing '?' for a malformed sequence or a code
 * point with no byte. Bytes the table leaves undefined map to themselves both ways, so every byte
 * survives a round trip through UTF-8.
 */
#include "model/Codepage.h"

#include <array>

namespace cindral {

namespace {

// 0x80..0x9F of Windows-1252; the undefined bytes keep their own value.
constexpr std::array<char32_t, 32> kHigh = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

void AppendUtf8(std::string& out, char32_t cp) {
    // The output length depends on the value. For example, 0xE9 becomes C3 A9: 0xC0 | 3, then 0x80
    // | 0x29.
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

char32_t Windows1252ToCodePoint(unsigned char byte) {
    // Only this range goes through the table, at index byte minus 0x80.
    if (byte >= 0x80 && byte <= 0x9F) return kHigh[static_cast<std::size_t>(byte - 0x80)];
    return byte;
}

int CodePointToWindows1252(char32_t cp) {
    // ASCII and 0xA0 to 0xFF are the same in both encodings. Anything else is searched for in the
    // table, and -1 means no byte represents it.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (std::size_t i = 0; i < kHigh.size(); ++i) {
        if (kHigh[i] == cp) return static_cast<int>(0x80 + i);
    }
    return -1;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) AppendUtf8(out, Windows1252ToCodePoint(static_cast<unsigned char>(c)));
    return out;
}

// The caller must keep i below the string's size, because the lead byte is read unchecked. The
// lead byte sets the length and its payload bits. Each continuation byte then adds its low six
// bits. On a bad lead byte, a short sequence or a bad continuation byte, only one byte is skipped
// and false is returned, so decoding resumes at the next byte.
bool NextUtf8CodePoint(std::string_view utf8, std::size_t& i, char32_t& cp) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    std::size_t len = 0;
    if (b < 0x80) {
        cp = b;
        len = 1;
    } else if ((b & 0xE0) == 0xC0) {
        cp = b & 0x1Fu;
        len = 2;
    } else if ((b & 0xF0) == 0xE0) {
        cp = b & 0x0Fu;
        len = 3;
    } else if ((b & 0xF8) == 0xF0) {
        cp = b & 0x07u;
        len = 4;
    } else {
        ++i;
        return false;
    }
    // The whole sequence must fit before any continuation byte is read.
    bool ok = i + len <= utf8.size();
    for (std::size_t k = 1; ok && k < len; ++k) {
        const auto cb = static_cast<unsigned char>(utf8[i + k]);
        if ((cb & 0xC0) != 0x80)
            ok = false;
        else
            cp = (cp << 6) | (cb & 0x3Fu);
    }
    if (!ok) {
        ++i;
        return false;
    }
    i += len;
    return true;
}

std::string Utf8ToWindows1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp = 0;
        if (!NextUtf8CodePoint(utf8, i, cp)) {
            // Each skipped byte gives one '?'. A stray continuation byte gives one '?' and
            // decoding goes on after it.
            out.push_back('?');
            continue;
        }
        const int mapped = CodePointToWindows1252(cp);
        out.push_back(mapped < 0 ? '?' : static_cast<char>(static_cast<unsigned char>(mapped)));
    }
    return out;
}

}  // namespace cindral
