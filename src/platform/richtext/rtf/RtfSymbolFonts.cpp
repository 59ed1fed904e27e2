#include "platform/richtext/rtf/RtfSymbolFonts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace cindral::rtf {

namespace {

using Mapping = std::pair<unsigned char, char32_t>;

constexpr auto kSymbol = std::to_array<Mapping>({
    {0xA7, 0x2663},  // club
    {0xA8, 0x2666},  // diamond
    {0xA9, 0x2665},  // heart
    {0xAA, 0x2660},  // spade
    {0xAE, 0x2192},  // arrow
    {0xB7, 0x2022},  // bullet
    {0xDE, 0x21D2},  // double arrow
});

constexpr auto kWingdings = std::to_array<Mapping>({
    {0x6C, 0x25CF},  // black circle
    {0x6E, 0x25A0},  // black square
    {0x71, 0x2751},  // shadowed square
    {0x76, 0x2756},  // black diamond minus white X
    {0xA7, 0x25AA},  // small black square
    {0xA8, 0x25FB},  // white square
    {0xD8, 0x27A2},  // arrowhead
    {0xFC, 0x2714},  // check mark
});

enum class SymbolFont { None, Symbol, Wingdings };

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

SymbolFont Kind(std::string_view fontName) {
    if (EqualsIgnoringCase(fontName, "Symbol")) return SymbolFont::Symbol;
    if (EqualsIgnoringCase(fontName, "Wingdings")) return SymbolFont::Wingdings;
    return SymbolFont::None;
}

template <typename Table>
char32_t Find(const Table& table, unsigned char code) {
    const auto it = std::find_if(table.begin(), table.end(), [code](const Mapping& m) { return m.first == code; });
    return it == table.end() ? 0 : it->second;
}

}  // namespace

bool IsSymbolFont(std::string_view fontName) {
    return Kind(fontName) != SymbolFont::None;
}

char32_t SymbolCharacter(std::string_view fontName, char32_t codePoint) {
    const SymbolFont kind = Kind(fontName);
    const bool privateUse = codePoint >= 0xF020 && codePoint <= 0xF0FF;
    if (!privateUse && (kind == SymbolFont::None || codePoint < 0x20 || codePoint > 0xFF)) return 0;
    const auto code = static_cast<unsigned char>(codePoint & 0xFF);
    // A private-use character in a text font is the Symbol font's: the convention of the
    // word processors that write them.
    return kind == SymbolFont::Wingdings ? Find(kWingdings, code) : Find(kSymbol, code);
}

}  // namespace cindral::rtf
