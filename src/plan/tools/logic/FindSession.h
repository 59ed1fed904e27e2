#pragma once

#include <optional>
#include <string>

namespace cindral::plan {

// The text the Find dialog searches: the editor's document. Positions count from 0.
class FindTarget {
public:
    virtual ~FindTarget() = default;
    // The first match at or after `start`, -1 when none; the match is selected unless `probe`.
    virtual long Find(const std::u16string& text, long start, bool matchCase, bool probe) = 0;
    // The character at a position; none beyond the end of the text.
    virtual std::optional<char16_t> CharAt(long position) const = 0;
    // Puts text in the place of the selection.
    virtual void ReplaceSelection(const std::u16string& text) = 0;
};

// Moves the editor on to the next topic of the outline and waits until it shows; true when
// the topic now selected is the one the walk started from.
class TopicWalk {
public:
    virtual ~TopicWalk() = default;
    virtual bool WalkToNextTopic() = 0;
};

struct FindRequest {
    std::u16string FindText;
    std::u16string ReplaceText;
    bool MatchCase = false;
    bool WholeWords = false;  // taken only when the find text holds no blank
    bool CurrentTopicOnly = true;
};

enum class FindOutcome {
    Found,         // a match is selected
    NotFound,      // nothing more in the topic (nothing is said)
    PlanFinished,  // the walk is back at its start: "... has finished searching the plan."
    Stopped,       // the dialog closed meanwhile
};

struct ReplaceAllOutcome {
    long Count = 0;
    bool Report = false;        // show the count message
    bool PlanFinished = false;  // the walk ended: the dialog searches no more
};

// Whether a character next to a match makes it part of a word: the letters A to Z in either
// case and the digits; every other character (accented letters and "_" included) is a boundary.
bool JoinsWord(std::optional<char16_t> neighbour);

// The Find dialog's search over one opening: FindNextMatch and the three commands, with the
// walk through the plan's topics when the search is not kept to the current topic.
class FindSession {
public:
    FindSession(FindTarget& target, TopicWalk& walk) : target_(target), walk_(walk) {}

    // One search step from SearchStart: true when a match was found (and selected, or
    // replaced when `replace`).
    bool FindNextMatch(const FindRequest& request, bool replace);

    FindOutcome FindNext(const FindRequest& request);
    FindOutcome Replace(const FindRequest& request);
    // Within the current topic from SearchStart; over the plan every occurrence of every
    // topic, the shown one from its start.
    ReplaceAllOutcome ReplaceAll(const FindRequest& request);

    // The dialog closes: every command still running ends at its next check.
    void Stop() { searchStopped_ = true; }
    bool SearchStopped() const { return searchStopped_; }
    long SearchStart() const { return searchStart_; }
    bool ReplacePending() const { return replacePending_; }

private:
    bool Walk();

    FindTarget& target_;
    TopicWalk& walk_;
    long searchStart_ = 0;
    bool replacePending_ = false;
    bool searchStopped_ = false;
};

// Replace All's message: "<product> has completed its search of this section and has made
// 1,234 replacements."; after a walk over the whole plan, "... its search of the plan ...".
std::string ReplaceAllMessage(const std::string& productName, long count, bool wholePlan = false);

}  // namespace cindral::plan
