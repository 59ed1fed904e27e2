#pragma once

#include <string_view>

// List bullets and other marks written in the symbol fonts of word processors (Symbol,
// Wingdings). Their characters stand in the private-use area U+F020..U+F0FF, or as the bytes
// 0x20..0xFF of text in such a font; no other font shows them, so the reader turns the
// well-known ones into the Unicode characters they look like.
namespace cindral::rtf {

// Whether text in this font is read through the symbol font's own character set.
bool IsSymbolFont(std::string_view fontName);

// The Unicode character that a character of a symbol font stands for: codePoint is a
// private-use character (in any font) or a byte of text in fontName. 0 when there is none.
char32_t SymbolCharacter(std::string_view fontName, char32_t codePoint);

}  // namespace cindral::rtf
