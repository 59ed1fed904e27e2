/*
 * Runs one spelling check over a document through the engine, working on a padded copy of the
 * document's text. Start takes the text, and CheckSpelling then walks it: it makes automatic
 * changes as it meets them and stops at the first problem the user must decide on. Ignore,
 * IgnoreAll, Change and ChangeAll act on that problem, and each is followed by another
 * CheckSpelling. Every edit goes into the document first, and the copy is then taken again, so
 * engine positions and document positions stay the same.
 */
#include "plan/tools/logic/SpellSession.h"

#include <algorithm>

namespace cindral::plan {

// The automatic-change and end codes are tested first, and so is capitalization. This way they
// keep their own label even where their code is odd, because every remaining odd code is labelled
// as not in the dictionary.
std::string SpellProblemLabel(int code) {
    if (code == kSpellAutoChange || code == kSpellEndOfText) return "";
    if (code == kSpellCapitalization) return "Capitalization:";
    if ((code & 1) != 0) return "Not in dictionary:";
    if (code == kSpellConsiderChanging) return "Consider changing:";
    if (code == kSpellRepeatedWord) return "Repeated word:";
    return "";
}

// The padding is worked out again from the new length each time, so the copy has to be taken again
// after every edit to the document.
void SpellSession::TakeText() {
    spellText_ = target_->Text();
    spellText_.append(static_cast<std::size_t>(SpellPadding(static_cast<long>(spellText_.size()))), u' ');
}

// Start must come before CheckSpelling. Without a target, CheckSpelling hands back an empty
// problem, whose default code is the end code.
void SpellSession::Start(SpellTarget& target) {
    target_ = &target;
    TakeText();
    spellPos_ = 0;
    problem_ = {};
}

SpellProblem SpellSession::CheckSpelling() {
    // Assigning the empty problem also clears any problem left from an earlier run.
    if (target_ == nullptr) return problem_ = {};
    for (;;) {
        const SpellCheckResult result = engine_.CheckString(spellText_, spellPos_);
        // The engine's position is kept, so that the commands and the next check work from the
        // word that was found.
        spellPos_ = result.Position;
        SpellProblem problem{result.Code, result.Position, result.Word, result.OtherWord};
        if (problem.Code != kSpellAutoChange && problem.Code != kSpellEndOfText) {
            // A word of an inserted object's caption is passed over, and so is a one-letter
            // word that stands right behind something other than a blank (an apostrophe, a
            // digit); at the very start of the text it counts as standing behind a blank.
            const bool inObject = target_->InObject(spellPos_);
            // A one-letter word is treated as glued when it sits right after a non-blank
            // character. For example, the "s" of "it's" at position 3 has an apostrophe at
            // position 2, so it is skipped.
            const bool glued = problem.Word.size() == 1 && spellPos_ > 0 &&
                               spellText_[static_cast<std::size_t>(spellPos_ - 1)] != u' ';
            // A skipped word becomes an automatic change to itself, so the branch below replaces
            // nothing and only moves past it.
            if (inObject || glued) {
                problem.Code = kSpellAutoChange;
                problem.OtherWord = problem.Word;
            }
        }
        if (problem.Code == kSpellAutoChange) {
            if (problem.OtherWord != problem.Word) {
                // The engine works on a throwaway copy, which only shows whether the change can be
                // made. The document is edited only when it can, and the session's copy is then
                // taken again from it.
                std::u16string text = spellText_;
                if (engine_.ReplaceStringWord(text, spellPos_, problem.OtherWord)) {
                    target_->Replace(spellPos_, static_cast<long>(problem.Word.size()), problem.OtherWord);
                    TakeText();
                }
            }
            // Always on by at least one character, so that the check ends.
            spellPos_ += std::max<long>(1, static_cast<long>(problem.OtherWord.size()));
            // For example, "teh" at position 10, changed to "the", leaves the position at 13. An
            // empty replacement still moves one character.
            continue;
        }
        problem_ = problem;
        return problem_;
    }
}

// Moves past the word at the current position. The engine gives that word's start, so the move
// also works if the position is inside the word.
void SpellSession::Ignore() {
    std::u16string word;
    const long start = engine_.GetStringWord(spellText_, spellPos_, &word);
    if (start >= 0) {
        spellPos_ = start + static_cast<long>(word.size());
    } else {
        spellPos_ += 1;
    }
}

// No dictionary is open when the lexicon id is negative, so nothing is added. The current position
// stays where it is.
void SpellSession::IgnoreAll() {
    const int id = engine_.RunLexiconId();
    if (id >= 0) engine_.AddToLex(id, problem_.Word, kLexiconIgnoreAlways, u"");
}

// The replacement is put over the problem word's length at the current position. The position does
// not move, so the next check reads the new word again.
bool SpellSession::Change(const std::u16string& replacement) {
    if (target_ == nullptr) return false;
    std::u16string text = spellText_;
    if (!replacement.empty()) {
        if (!engine_.ReplaceStringWord(text, spellPos_, replacement)) return false;
        target_->Replace(spellPos_, static_cast<long>(problem_.Word.size()), replacement);
        TakeText();
        return true;
    }
    std::u16string deleted;
    // The engine returns where the deletion began, and that is where the document is cut and the
    // check goes on. A negative value means nothing could be deleted.
    const long from = engine_.DelStringWord(text, spellPos_, &deleted);
    if (from < 0) return false;
    spellPos_ = from;
    target_->Replace(from, static_cast<long>(deleted.size()), u"");
    TakeText();
    return true;
}

// Only the run lexicon changes here. The current occurrence is left as it is in the document.
bool SpellSession::ChangeAll(const std::u16string& replacement) {
    if (replacement.empty()) return false;
    const int id = engine_.RunLexiconId();
    if (id < 0) return false;
    engine_.AddToLex(id, problem_.Word, kLexiconChangeAlways, replacement);
    return true;
}

}  // namespace cindral::plan
