/*
 * Splits a UTF-16 document text into words for the spelling check and converts between UTF-16 and
 * UTF-8. A character test decides what counts as a letter; the apostrophe joins two letters into
 * one word. On top of these, the finders return a WordSpan: the next word, the word around a
 * position, or the word before a run of blanks. Every position is an index into the same UTF-16
 * text, so spans map straight onto the document.
 */
#include "plan/tools/logic/SpellWords.h"

#include "model/Codepage.h"

namespace cindral::plan {

bool IsWordLetter(char16_t c) {
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')) return true;
    // Below U+00C0 only the ASCII letters and digits count, so Latin-1 punctuation and the
    // no-break space end a word.
    if (c < 0xC0) return false;
    if (c == 0xD7 || c == 0xF7) return false;      // multiplication and division signs
    if (c >= 0x2000 && c <= 0x2BFF) return false;  // punctuation, symbols, arrows
    if (c >= 0xD800 && c <= 0xDFFF) return false;  // halves of characters outside the BMP
    if (c >= 0xE000 && c <= 0xF8FF) return false;  // private use
    if (c >= 0xFE00) return false;                 // specials, the object character included
    return true;
}

bool IsApostrophe(char16_t c) {
    return c == u'\'' || c == 0x2019;
}

namespace {

char16_t At(std::u16string_view text, long i) {
    return text[static_cast<std::size_t>(i)];
}

// The end of the word starting at `start`: letters, and an apostrophe between two letters.
long WordEnd(std::u16string_view text, long start) {
    long i = start;
    const long n = TextLength(text);
    while (i < n) {
        if (IsWordLetter(At(text, i))) {
            ++i;
        } else if (IsApostrophe(At(text, i)) && i > start && i + 1 < n && IsWordLetter(At(text, i + 1))) {
            ++i;
        } else {
            break;
        }
    }
    return i;
}

}  // namespace

WordSpan NextWord(std::u16string_view text, long from) {
    // A negative `from` is treated as 0. If no letter remains, Start is -1.
    long i = from < 0 ? 0 : from;
    const long n = TextLength(text);
    while (i < n && !IsWordLetter(At(text, i))) ++i;
    if (i >= n) return {};
    return {i, WordEnd(text, i) - i};
}

WordSpan WordAt(std::u16string_view text, long at) {
    if (at < 0 || at >= TextLength(text) || !IsWordLetter(At(text, at))) return {};
    long start = at;
    while (start > 0) {
        if (IsWordLetter(At(text, start - 1))) {
            --start;
        } else if (start > 1 && IsApostrophe(At(text, start - 1)) && IsWordLetter(At(text, start - 2))) {
            start -= 2;
        } else {
            break;
        }
    }
    return {start, WordEnd(text, start) - start};
}

WordSpan PreviousWordOnLine(std::u16string_view text, long start) {
    long i = start;
    while (i > 0 && (At(text, i - 1) == u' ' || At(text, i - 1) == u'\t')) --i;
    // At least one blank or tab must separate the two words, and a letter must come before it. In
    // "ab cd" with start 3, i becomes 2 and the span is {0, 2}. At position 0 there is no word.
    if (i == start || i == 0 || !IsWordLetter(At(text, i - 1))) return {};
    return WordAt(text, i - 1);
}

bool HasDigit(std::u16string_view word) {
    for (const char16_t c : word) {
        if (c >= u'0' && c <= u'9') return true;
    }
    return false;
}

std::u16string FoldCase(std::u16string_view word) {
    std::u16string out(word);
    for (char16_t& c : out) {
        // Adding 32 maps A–Z and U+00C0–U+00DE onto their lower-case forms. U+00DF and everything
        // above it stay unchanged.
        if ((c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) c = static_cast<char16_t>(c + 32);
    }
    return out;
}

std::string DictionaryForm(std::u16string_view word) {
    std::u16string plain(word);
    for (char16_t& c : plain) {
        if (c == 0x2019) c = u'\'';
    }
    return Utf16ToUtf8(plain);
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // A high half followed by a low half is combined into one code point. For example, D800
        // DC00 gives U+10000. A lone half is passed on as it is.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char32_t>(text[i + 1]) - 0xDC00);
            ++i;
        }
        AppendUtf8(out, c);
    }
    return out;
}

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t c = 0;
        // The loop relies on NextUtf8CodePoint moving `i` forward. A sequence it rejects becomes
        // U+FFFD.
        if (!NextUtf8CodePoint(text, i, c)) c = 0xFFFD;
        // Splits the code point back into two halves. For example, U+1F600 minus 0x10000 is
        // 0xF600, which gives D83D and DE00.
        if (c >= 0x10000) {
            c -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
    }
    return out;
}

}  // namespace cindral::plan
