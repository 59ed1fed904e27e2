#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace cindral::plan {

// Result codes of a check, as the spelling dialog reads them.
enum SpellResultCode : int {
    kSpellNotInDictionary = 1,   // any odd code but 9
    kSpellAutoChange = 2,        // the other word replaces the word without asking
    kSpellConsiderChanging = 4,  // the correction list advises the other word
    kSpellCapitalization = 9,
    kSpellEndOfText = 64,
    kSpellRepeatedWord = 128,
};

// What a run-lexicon entry makes every later check do with the word.
enum SpellLexiconAction : int {
    kLexiconChangeAlways = 65,   // report it as an automatic change to the other word
    kLexiconIgnoreAlways = 105,  // accept it
};

struct SpellCheckResult {
    int Code = kSpellEndOfText;
    long Position = 0;  // the first character of the word reported
    std::u16string Word;
    std::u16string OtherWord;  // the replacement of codes 2 and 4
};

// Where the lexicons are: the dictionary (base path of its .aff and .dic), the user's word
// list (one word a line), the user's corrections (a misspelling, a tab or blanks, the correct
// word, one pair a line) and the words Cindral ships beside the dictionary (one a line: the
// business words a plan uses that the dictionaries lack, such as LLC, and the names of
// Cindral's own texts). The lists are plain UTF-8 files; a missing list is empty.
struct SpellLexicons {
    std::string Dictionary;
    std::string UserWords;
    std::string Corrections;
    std::string ShippedWords;
};

// The spelling engine of the plan editor on Hunspell: checks a text from a position and
// gives the first problem, suggests, replaces and deletes words in a text, and keeps the
// lexicon of the program run that Ignore All and Change All add to. Positions are those of
// SpellWords.h. The user word list is only read here; nothing is ever written beside the
// program or the dictionaries.
class SpellEngine {
public:
    static constexpr int kMaxSuggestions = 16;

    SpellEngine();
    ~SpellEngine();
    SpellEngine(const SpellEngine&) = delete;
    SpellEngine& operator=(const SpellEngine&) = delete;

    // Opens the dictionary and reads the user's lists; false, with the reason in Error(),
    // when the dictionary is missing or cannot be read (the engine then accepts nothing and
    // stays closed). The run lexicon is kept across reopening.
    bool Open(const SpellLexicons& lexicons);
    bool IsOpen() const;
    const std::string& Error() const { return error_; }
    const SpellLexicons& Lexicons() const { return lexicons_; }

    // Checks from `position` on: the first problem word, or code 64 at the end of the text.
    SpellCheckResult CheckString(std::u16string_view text, long position) const;
    // Up to 16 suggestions, best first.
    std::vector<std::u16string> Suggest(std::u16string_view word) const;
    // Replaces the word that begins at `position`; false (text unchanged) when none does.
    bool ReplaceStringWord(std::u16string& text, long position, std::u16string_view replacement) const;
    // Deletes the word at `position` with the blank before it (or, without one, the blank
    // after it). Gives the position the characters were taken from and the characters, or
    // -1 (text unchanged) when there is no word there.
    long DelStringWord(std::u16string& text, long position, std::u16string* deleted = nullptr) const;
    // The word holding `position` and the position where it begins (-1 and "" when none).
    long GetStringWord(std::u16string_view text, long position, std::u16string* word) const;

    // The run lexicon's id for AddToLex: 0, or -1 while no dictionary is open.
    int RunLexiconId() const { return IsOpen() ? 0 : -1; }
    void AddToLex(int lexiconId, std::u16string_view word, int action, std::u16string_view otherWord);

    // Whether the dictionary (with the user's words and the run lexicon) accepts the word as written.
    bool Accepts(std::u16string_view word) const;

private:
    struct Dictionary;

    bool DictionaryAccepts(std::u16string_view word) const;
    int ProblemOf(std::u16string_view word) const;

    std::unique_ptr<Dictionary> dictionary_;
    SpellLexicons lexicons_;
    std::string error_;
    std::set<std::u16string> userWords_;
    std::map<std::u16string, std::u16string> corrections_;  // folded misspelling -> advice
    std::set<std::u16string> ignoreAll_;
    std::map<std::u16string, std::u16string> changeAll_;
};

// Blanks the dialog puts behind a text it hands to the engine: a fifth of its length,
// rounded, and at least 100.
long SpellPadding(long textLength);

}  // namespace cindral::plan
