/*
 * Spell checking on Hunspell, loaded at run time. TheHunspellLibrary resolves the C functions once
 * per process, and Dictionary owns one Hunspell handle. SpellEngine::Open builds a dictionary and
 * reads the word and correction lists; it must succeed before any check can reject a word.
 * CheckString walks the words of a text with the SpellWords.h helpers and reports the first word
 * objected to by the run lexicon, the repeated-word test, the correction list or the dictionary.
 * The string-editing helpers work on word spans alone, and AddToLex fills the run lexicon, which
 * Open leaves in place.
 */
#include "plan/tools/logic/SpellEngine.h"

#include "model/SystemLibrary.h"
#include "plan/tools/logic/SpellWords.h"

#include <hunspell.h>

#include <algorithm>
#include <fstream>

namespace cindral::plan {

// Named, not anonymous: a dictionary holds a reference to it.
namespace opened_hunspell {

// Hunspell, opened when the first dictionary is: most runs of the program never check spelling.
struct HunspellLibrary {
    decltype(&Hunspell_create) Create = nullptr;
    decltype(&Hunspell_destroy) Destroy = nullptr;
    decltype(&Hunspell_get_dic_encoding) Encoding = nullptr;
    decltype(&Hunspell_add) Add = nullptr;
    decltype(&Hunspell_spell) Spell = nullptr;
    decltype(&Hunspell_suggest) Suggest = nullptr;
    decltype(&Hunspell_free_list) FreeList = nullptr;
    // Error keeps the reason for the first failure, because the || chain below stops at the first
    // function it cannot find.
    std::string Error;  // why it could not be opened; empty when it is open
};

const HunspellLibrary& TheHunspellLibrary() {
    // A static local is initialised once, on first use; later calls return the same result,
    // success or failure.
    static const HunspellLibrary library = [] {
        HunspellLibrary l;
        void* handle = OpenSystemLibrary(CINDRAL_HUNSPELL_LIBRARY, l.Error);
        if (handle == nullptr || !FindFunction(handle, "Hunspell_create", l.Create, l.Error) ||
            !FindFunction(handle, "Hunspell_destroy", l.Destroy, l.Error) ||
            !FindFunction(handle, "Hunspell_get_dic_encoding", l.Encoding, l.Error) ||
            !FindFunction(handle, "Hunspell_add", l.Add, l.Error) ||
            !FindFunction(handle, "Hunspell_spell", l.Spell, l.Error) ||
            !FindFunction(handle, "Hunspell_suggest", l.Suggest, l.Error) ||
            !FindFunction(handle, "Hunspell_free_list", l.FreeList, l.Error)) {
            // A null Create is the single sign of failure that Open tests, whichever step failed.
            l.Create = nullptr;
        }
        return l;
    }();
    return library;
}

}  // namespace opened_hunspell

using opened_hunspell::HunspellLibrary;
using opened_hunspell::TheHunspellLibrary;

struct SpellEngine::Dictionary {
    const HunspellLibrary& Library;
    // Checker is null when Create fails; the destructor and Read allow for this, while Add, Spell
    // and Suggest are called only after Read has succeeded.
    Hunhandle* Checker;
    Dictionary(const HunspellLibrary& library, const std::string& aff, const std::string& dic)
        : Library(library), Checker(library.Create(aff.c_str(), dic.c_str())) {}
    ~Dictionary() {
        if (Checker != nullptr) Library.Destroy(Checker);
    }
    Dictionary(const Dictionary&) = delete;
    Dictionary& operator=(const Dictionary&) = delete;

    bool Read() const {
        // A dictionary counts as loaded only when Hunspell reports a non-empty encoding for it.
        const char* encoding = Checker != nullptr ? Library.Encoding(Checker) : nullptr;
        return encoding != nullptr && *encoding != '\0';
    }
    void Add(const std::string& word) const { Library.Add(Checker, word.c_str()); }
    bool Spell(const std::string& word) const { return Library.Spell(Checker, word.c_str()) != 0; }
    std::vector<std::string> Suggest(const std::string& word) const {
        char** list = nullptr;
        const int count = Library.Suggest(Checker, &list, word.c_str());
        std::vector<std::string> out;
        // The strings are copied before FreeList releases Hunspell's list.
        for (int i = 0; i < count; ++i) out.emplace_back(list[i]);
        if (list != nullptr) Library.FreeList(Checker, &list, count);
        return out;
    }
};

namespace {

bool Readable(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    char probe = 0;
    // Opening alone is not enough: an empty file fails because one byte must actually be read.
    return file.good() && file.read(&probe, 1).gcount() == 1;
}

std::vector<std::string> ReadLines(const std::string& path) {
    std::vector<std::string> lines;
    // An empty path, like a missing file, yields no lines.
    if (path.empty()) return lines;
    std::ifstream file(path, std::ios::binary);
    std::string line;
    while (std::getline(file, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

// The word beginning exactly at `position`; none when no word begins there.
WordSpan WordFrom(std::u16string_view text, long position) {
    if (position < 0 || position >= TextLength(text)) return {};
    const WordSpan word = NextWord(text, position);
    // NextWord finds the first word at or after position, so a position inside a word or in a gap
    // between words gives none.
    return word.Start == position ? word : WordSpan{};
}

std::u16string Capitalized(std::u16string_view word) {
    std::u16string out = FoldCase(word);
    // After FoldCase, the first character is raised by 32 if it is a to z or a Latin-1 letter from
    // 0xE0 to 0xFE (0xF7, the division sign, is excluded). For example, u'e' (0x65) becomes u'E'
    // (0x45).
    if (!out.empty() && ((out[0] >= u'a' && out[0] <= u'z') || (out[0] >= 0xE0 && out[0] <= 0xFE && out[0] != 0xF7))) {
        out[0] = static_cast<char16_t>(out[0] - 32);
    }
    return out;
}

}  // namespace

SpellEngine::SpellEngine() = default;
SpellEngine::~SpellEngine() = default;

bool SpellEngine::Open(const SpellLexicons& lexicons) {
    // The old dictionary is dropped first, so a failed open leaves the engine closed; ignoreAll_
    // and changeAll_ are not cleared.
    dictionary_.reset();
    lexicons_ = lexicons;
    error_.clear();
    userWords_.clear();
    corrections_.clear();
    const std::string aff = lexicons.Dictionary + ".aff";
    const std::string dic = lexicons.Dictionary + ".dic";
    // The files are checked before the library is loaded, so a missing dictionary is reported even
    // when Hunspell cannot be loaded.
    if (!Readable(aff) || !Readable(dic)) {
        error_ = "The dictionary " + dic + " is missing or cannot be read.";
        return false;
    }
    const HunspellLibrary& library = TheHunspellLibrary();
    if (library.Create == nullptr) {
        error_ = library.Error;
        return false;
    }
    auto dictionary = std::make_unique<Dictionary>(library, aff, dic);
    if (!dictionary->Read()) {
        error_ = "The dictionary " + dic + " cannot be read.";
        return false;
    }
    for (const std::string* list : {&lexicons.ShippedWords, &lexicons.UserWords}) {
        for (const std::string& word : ReadLines(*list)) {
            dictionary->Add(word);
            // Each word also goes into userWords_ as UTF-16, where DictionaryAccepts matches it
            // exactly as written.
            userWords_.insert(Utf8ToUtf16(word));
        }
    }
    for (const std::string& line : ReadLines(lexicons.Corrections)) {
        // A correction line splits at its first blank or tab. The key is the folded first field
        // and the value is the rest of the line. Lines without a second field are skipped, and a
        // later line with the same key replaces an earlier one.
        const std::size_t gap = line.find_first_of(" \t");
        if (gap == std::string::npos) continue;
        const std::size_t next = line.find_first_not_of(" \t", gap);
        if (next == std::string::npos) continue;
        corrections_[FoldCase(Utf8ToUtf16(line.substr(0, gap)))] = Utf8ToUtf16(line.substr(next));
    }
    // dictionary_ is set only here, so any earlier return leaves the engine closed.
    dictionary_ = std::move(dictionary);
    return true;
}

bool SpellEngine::IsOpen() const {
    return dictionary_ != nullptr;
}

bool SpellEngine::DictionaryAccepts(std::u16string_view word) const {
    if (!dictionary_) return false;
    // The user's words are matched exactly before Hunspell is asked; a closed engine accepts
    // nothing here.
    return userWords_.count(std::u16string(word)) != 0 || dictionary_->Spell(DictionaryForm(word));
}

bool SpellEngine::Accepts(std::u16string_view word) const {
    return ignoreAll_.count(std::u16string(word)) != 0 || DictionaryAccepts(word);
}

int SpellEngine::ProblemOf(std::u16string_view word) const {
    if (DictionaryAccepts(word)) return 0;
    const std::u16string folded = FoldCase(word);
    if ((folded != word && DictionaryAccepts(folded)) ||
        (Capitalized(word) != word && DictionaryAccepts(Capitalized(word)))) {
        return kSpellCapitalization;
    }
    return kSpellNotInDictionary;
}

SpellCheckResult SpellEngine::CheckString(std::u16string_view text, long position) const {
    // A negative start position is treated as 0.
    long at = std::max(0L, position);
    for (WordSpan span = NextWord(text, at); span.Found(); span = NextWord(text, span.End())) {
        const std::u16string word(
            text.substr(static_cast<std::size_t>(span.Start), static_cast<std::size_t>(span.Length)));
        SpellCheckResult result{0, span.Start, word, {}};
        // Change All is checked first, even while no dictionary is open, so it wins over an Ignore
        // All entry for the same word.
        if (const auto change = changeAll_.find(word); change != changeAll_.end()) {
            result.Code = kSpellAutoChange;
            result.OtherWord = change->second;
            return result;
        }
        // Once the word is ignored, or no dictionary is open, none of the remaining tests are
        // applied to it.
        if (ignoreAll_.count(word) != 0 || !dictionary_) continue;
        if (const WordSpan before = PreviousWordOnLine(text, span.Start); before.Found()) {
            const auto previous =
                text.substr(static_cast<std::size_t>(before.Start), static_cast<std::size_t>(before.Length));
            // A word equal to the word before it on the same line, ignoring case, is reported at
            // its second occurrence, as in "the The".
            if (FoldCase(previous) == FoldCase(word)) {
                result.Code = kSpellRepeatedWord;
                return result;
            }
        }
        // Words containing a digit skip the correction list and the dictionary, but they have
        // already passed the repeated-word test.
        if (HasDigit(word)) continue;
        if (const auto advice = corrections_.find(FoldCase(word)); advice != corrections_.end()) {
            result.Code = kSpellConsiderChanging;
            result.OtherWord = advice->second;
            return result;
        }
        if (const int problem = ProblemOf(word); problem != 0) {
            result.Code = problem;
            return result;
        }
    }
    return {kSpellEndOfText, TextLength(text), {}, {}};
}

std::vector<std::u16string> SpellEngine::Suggest(std::u16string_view word) const {
    std::vector<std::u16string> out;
    if (!dictionary_ || word.empty()) return out;
    for (const std::string& suggestion : dictionary_->Suggest(DictionaryForm(word))) {
        // The cap counts only kept suggestions, because empty ones are dropped without being
        // counted.
        if (static_cast<int>(out.size()) == kMaxSuggestions) break;
        // Hunspell's suggestions are read as UTF-8.
        if (!suggestion.empty()) out.push_back(Utf8ToUtf16(suggestion));
    }
    return out;
}

bool SpellEngine::ReplaceStringWord(std::u16string& text, long position, std::u16string_view replacement) const {
    const WordSpan word = WordFrom(text, position);
    if (!word.Found()) return false;
    text.replace(static_cast<std::size_t>(word.Start), static_cast<std::size_t>(word.Length), replacement);
    return true;
}

long SpellEngine::DelStringWord(std::u16string& text, long position, std::u16string* deleted) const {
    const WordSpan word = WordFrom(text, position);
    if (!word.Found()) return -1;
    long start = word.Start;
    long length = word.Length;
    // Only one blank is taken, the one before the word if there is one. For "a big dog" at 2, "
    // big" is deleted, leaving "a dog", and 1 is returned. For "big dog" at 0, "big " is deleted
    // and 0 is returned.
    if (start > 0 && text[static_cast<std::size_t>(start - 1)] == u' ') {
        --start;
        ++length;
    } else if (word.End() < TextLength(text) && text[static_cast<std::size_t>(word.End())] == u' ') {
        ++length;
    }
    if (deleted != nullptr) *deleted = text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length));
    text.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(length));
    return start;
}

long SpellEngine::GetStringWord(std::u16string_view text, long position, std::u16string* word) const {
    const WordSpan span = WordAt(text, position);
    // When no word holds the position, the output word is set to empty.
    if (word != nullptr) {
        *word = span.Found() ? std::u16string(text.substr(static_cast<std::size_t>(span.Start),
                                                          static_cast<std::size_t>(span.Length)))
                             : std::u16string();
    }
    return span.Start;
}

void SpellEngine::AddToLex(int lexiconId, std::u16string_view word, int action, std::u16string_view otherWord) {
    // Only id 0, which RunLexiconId gives while a dictionary is open, is accepted; action codes
    // other than the two handled here are ignored.
    if (lexiconId != 0 || word.empty()) return;
    if (action == kLexiconIgnoreAlways) {
        ignoreAll_.insert(std::u16string(word));
        // Ignoring a word also removes its Change All entry, so the word is simply accepted from
        // then on.
        changeAll_.erase(std::u16string(word));
    } else if (action == kLexiconChangeAlways && !otherWord.empty()) {
        changeAll_[std::u16string(word)] = std::u16string(otherWord);
    }
}

long SpellPadding(long textLength) {
    // For example, 1234 gives (2468 + 5) / 10 = 247, while 300 gives 60, which the floor of 100
    // raises to 100.
    const long fifth = (2 * textLength + 5) / 10;  // a fifth, rounded to the nearest whole number
    return std::max(100L, fifth);
}

}  // namespace cindral::plan
