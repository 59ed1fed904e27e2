#pragma once

#include <string>
#include <string_view>

namespace cindral {

// Texts in records and files are Windows-1252 bytes; everything else is UTF-8 (and QString
// in the windows). These two functions are the one place where the two meet.

// Windows-1252 bytes to UTF-8. The five bytes that Windows-1252 leaves undefined map to the
// C1 control characters of the same value, as Windows does.
std::string Windows1252ToUtf8(std::string_view bytes);

// UTF-8 to Windows-1252 bytes; a character Windows-1252 cannot hold, and a broken UTF-8
// sequence, become "?".
std::string Utf8ToWindows1252(std::string_view utf8);

// The Unicode code point of one Windows-1252 byte, and back (-1 when it has none).
char32_t Windows1252ToCodePoint(unsigned char byte);
int CodePointToWindows1252(char32_t codePoint);

// Appends one code point to a UTF-8 string.
void AppendUtf8(std::string& out, char32_t codePoint);

// Reads the code point that starts at byte i of a UTF-8 string and moves i past it. A broken
// sequence moves i on by one byte and gives false.
bool NextUtf8CodePoint(std::string_view utf8, std::size_t& i, char32_t& codePoint);

}  // namespace cindral
