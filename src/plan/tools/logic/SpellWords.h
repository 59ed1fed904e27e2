#pragma once

#include <string>
#include <string_view>

namespace cindral::plan {

// The words of a document text as the spelling check sees them. Positions are those of the
// document (UTF-16 code units, one for every character, object characters included), so a
// word found here is selected in the document at the same place.
//
// A word is a run of letters (any script, accented letters included) and digits, with an
// apostrophe (' or U+2019) inside it joining its two halves ("don't"). Everything else ends
// a word: blanks, punctuation, hyphens, paragraph ends, object characters.

struct WordSpan {
    long Start = -1;  // -1: no word
    long Length = 0;
    bool Found() const { return Start >= 0; }
    long End() const { return Start + Length; }
};

// The length of a text in positions.
inline long TextLength(std::u16string_view text) {
    return static_cast<long>(text.size());
}

bool IsWordLetter(char16_t c);
bool IsApostrophe(char16_t c);

// The first word that begins at or after `from` (a `from` inside a word gives the rest of it).
WordSpan NextWord(std::u16string_view text, long from);
// The word holding position `at`, from its first character; none when `at` is no word character.
WordSpan WordAt(std::u16string_view text, long at);
// The word that ends just before `start` with only blanks or tabs between; none otherwise.
WordSpan PreviousWordOnLine(std::u16string_view text, long start);

bool HasDigit(std::u16string_view word);
// Lower case of the Latin letters (ASCII and Latin-1); other characters as they are.
std::u16string FoldCase(std::u16string_view word);
// The word as the dictionary takes it: UTF-8, the typographic apostrophe as "'".
std::string DictionaryForm(std::u16string_view word);

std::string Utf16ToUtf8(std::u16string_view text);
std::u16string Utf8ToUtf16(std::string_view text);

}  // namespace cindral::plan
