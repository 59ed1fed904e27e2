// Escaping of plain text written straight into RTF by the report table, chart block and
// binder writers. Those files declare \uc0, so a character needs no fallback byte.
#pragma once

#include <string>
#include <string_view>

namespace cindral::rtf {

// UTF-8 text -> RTF text bytes: "\", "{" and "}" escaped with a backslash, characters of code
// page 1252 written as their raw byte, every other character as "\uN " (N signed 16-bit, a
// character beyond the basic plane as two surrogates; the blank ends the control word).
// Invalid UTF-8 is read as U+FFFD.
std::string EscapeRtfText(std::string_view utf8);

// The same for text already held as code page 1252 bytes (plan record texts).
std::string EscapeRtfWindows1252(std::string_view bytes);

}  // namespace cindral::rtf
