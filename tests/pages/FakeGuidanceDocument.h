/*
 * A test double for GuidanceDocument that holds its text as UTF-32 code points, so positions and
 * lengths in Find, Replace and the field calls count characters, not UTF-8 bytes. It records the
 * ranges passed to MakeField and ColourAsLink in public vectors for tests to inspect, and Text and
 * FieldText convert back to UTF-8.
 */
#pragma once

#include "pages/GuidanceText.h"

#include <string>
#include <utility>
#include <vector>

namespace cindral::testing {

// A guidance document over a plain string of code points, remembering its link fields.
class FakeGuidanceDocument : public GuidanceDocument {
public:
    explicit FakeGuidanceDocument(std::string_view utf8) : text_(Decode(utf8)) {}

    long Find(std::string_view text, long from) const override {
        // A negative start is treated as 0.
        const std::size_t at = text_.find(Decode(text), static_cast<std::size_t>(from < 0 ? 0 : from));
        return at == std::u32string::npos ? -1 : static_cast<long>(at);
    }
    void Replace(long start, long length, std::string_view text) override {
        const std::u32string with = Decode(text);
        text_.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(length), with);
        // Only fields starting after start move, by the change in length: replacing 4 code points
        // at 5 with 7 shifts a field at 10 to 13, while a field at 5 itself stays. Coloured ranges
        // are never shifted.
        const long shift = static_cast<long>(with.size()) - length;
        for (auto& f : fields) {
            if (f.first > start) f.first += shift;
        }
    }
    void MakeField(long start, long length) override { fields.emplace_back(start, length); }
    void ColourAsLink(long start, long length) override { coloured.emplace_back(start, length); }

    std::string Text() const { return Encode(text_); }
    std::string FieldText(std::size_t i) const {
        return Encode(
            text_.substr(static_cast<std::size_t>(fields.at(i).first), static_cast<std::size_t>(fields.at(i).second)));
    }

    std::vector<std::pair<long, long>> fields;
    std::vector<std::pair<long, long>> coloured;

private:
    static std::u32string Decode(std::string_view s) {
        std::u32string out;
        for (std::size_t i = 0; i < s.size();) {
            const auto c = static_cast<unsigned char>(s[i]);
            // The lead byte gives the count of continuation bytes, each adding 6 low bits; a
            // sequence cut off at the end keeps the bits read so far.
            int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
            char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1Fu) : extra == 2 ? (c & 0x0Fu) : (c & 0x07u);
            ++i;
            for (; extra > 0 && i < s.size(); --extra, ++i) {
                cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3Fu);
            }
            out += cp;
        }
        return out;
    }
    static std::string Encode(const std::u32string& s) {
        std::string out;
        for (char32_t c : s) {
            // One, two or three bytes by range, e.g. U+00A3 becomes C2 A3.
            if (c < 0x80) {
                out += static_cast<char>(c);
            } else if (c < 0x800) {
                out += static_cast<char>(0xC0 | (c >> 6));
                out += static_cast<char>(0x80 | (c & 0x3F));
            } else {
                out += static_cast<char>(0xE0 | (c >> 12));
                out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (c & 0x3F));
            }
        }
        return out;
    }

    std::u32string text_;
};

}  // namespace cindral::testing
