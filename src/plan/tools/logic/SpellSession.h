#pragma once

#include "plan/tools/logic/SpellEngine.h"

#include <string>
#include <vector>

namespace cindral::plan {

// The text the spelling dialog checks: the editor's document. Positions are the document's.
class SpellTarget {
public:
    virtual ~SpellTarget() = default;
    virtual std::u16string Text() const = 0;
    // Whether the character at the position lies in an inserted object (a table).
    virtual bool InObject(long position) const = 0;
    // Selects the range and puts `text` in its place (the edit counts as the user's).
    virtual void Replace(long start, long length, const std::u16string& text) = 0;
};

// A problem the dialog shows.
struct SpellProblem {
    int Code = kSpellEndOfText;
    long Position = 0;
    std::u16string Word;
    std::u16string OtherWord;
    bool AtEnd() const { return Code == kSpellEndOfText; }
};

// The label of a result code in the dialog ("" for a code without a name).
std::string SpellProblemLabel(int code);

// The check of one text, as the spelling dialog runs it: from the first character, automatic
// changes made as they come, each other problem handed back to be shown; the user's commands
// then change the text or the engine's run lexicon and the check goes on. Every change is
// made in the engine's copy and in the document alike.
class SpellSession {
public:
    explicit SpellSession(SpellEngine& engine) : engine_(engine) {}

    // Takes the target's text (with the padding behind it) and starts at position 0.
    void Start(SpellTarget& target);
    // Runs the check from the current position to the next problem, or to the end (code 64).
    SpellProblem CheckSpelling();

    // The commands; each is followed by CheckSpelling.
    void Ignore();
    void IgnoreAll();
    // Changes the problem word into `replacement`; an empty replacement deletes it (with the
    // blank before it). False when the engine could not make the change (nothing changed).
    bool Change(const std::u16string& replacement);
    // Adds the word to the run lexicon as always changed into `replacement`; false (nothing
    // added) when the replacement is empty or no dictionary is open.
    bool ChangeAll(const std::u16string& replacement);

    const SpellProblem& Problem() const { return problem_; }
    long SpellPos() const { return spellPos_; }
    const std::u16string& SpellText() const { return spellText_; }

private:
    void TakeText();

    SpellEngine& engine_;
    SpellTarget* target_ = nullptr;
    std::u16string spellText_;
    long spellPos_ = 0;
    SpellProblem problem_;
};

}  // namespace cindral::plan
