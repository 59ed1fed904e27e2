/*
 * Runs the Find dialog's Find Next, Replace and Replace All over the editor text through
 * FindTarget. When a topic has no more matches and the request covers the plan, it moves to the
 * next topic through TopicWalk. FindNextMatch is the one search step all three commands share.
 * searchStart_ carries the position from call to call, and replacePending_ marks a match that Find
 * Next selected and Replace may overwrite. searchStopped_ is set by Stop or by the walk's return
 * to its start, and it ends every command; ReplaceAllMessage formats Replace All's count.
 */
#include "plan/tools/logic/FindSession.h"

namespace cindral::plan {

bool JoinsWord(std::optional<char16_t> neighbour) {
    // An empty neighbour is the edge of the text, which never joins a word.
    if (!neighbour) return false;
    const char16_t c = *neighbour;
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}

bool FindSession::FindNextMatch(const FindRequest& request, bool replace) {
    if (searchStopped_) return false;
    // Starting a new search drops any earlier pending replacement, even when that search then
    // finds nothing.
    replacePending_ = false;
    if (request.FindText.empty()) return false;
    const bool wholeWords = request.WholeWords && request.FindText.find(u' ') == std::u16string::npos;
    const long length = static_cast<long>(request.FindText.size());
    // In whole-word mode the first Find is a probe, so nothing is selected until a candidate
    // passes the boundary test.
    long position = target_.Find(request.FindText, searchStart_, request.MatchCase, wholeWords);
    while (wholeWords && position >= 0) {
        const std::optional<char16_t> before = position > 0 ? target_.CharAt(position - 1) : std::optional<char16_t>();
        const std::optional<char16_t> after = target_.CharAt(position + length);
        if (!JoinsWord(before) && !JoinsWord(after)) {
            // This finds the same match again without probing so that it gets selected; the
            // ReplaceSelection below acts on that selection.
            position = target_.Find(request.FindText, position, request.MatchCase, false);
            break;
        }
        // The candidate sits inside a longer word, such as "cost" in "costs", so probing resumes
        // one character past its start.
        searchStart_ = position + 1;
        position = target_.Find(request.FindText, searchStart_, request.MatchCase, true);
    }
    if (position < 0) {
        // The position goes back to 0 so that the topic reached by the next walk is searched from
        // its beginning.
        searchStart_ = 0;
        return false;
    }
    if (replace) {
        target_.ReplaceSelection(request.ReplaceText);
        // Resuming after the inserted text keeps a replacement that holds the find text from
        // matching again: replacing "a" with "aa" at 4 resumes at 6.
        searchStart_ = position + static_cast<long>(request.ReplaceText.size());
    } else {
        replacePending_ = true;
        // Resuming one past the match start still finds overlapping matches, and Replace relies on
        // this offset of one.
        searchStart_ = position + 1;
    }
    return true;
}

bool FindSession::Walk() {
    const bool backAtStart = walk_.WalkToNextTopic();
    // Once the walk is back at the start, every later command sees the flag and returns Stopped at
    // once.
    if (backAtStart) searchStopped_ = true;
    return backAtStart;
}

FindOutcome FindSession::FindNext(const FindRequest& request) {
    while (!searchStopped_) {
        const bool found = FindNextMatch(request, false);
        if (found) return FindOutcome::Found;
        // A search kept to one topic never walks.
        if (request.CurrentTopicOnly) return FindOutcome::NotFound;
        if (Walk()) return FindOutcome::PlanFinished;
    }
    return FindOutcome::Stopped;
}

FindOutcome FindSession::Replace(const FindRequest& request) {
    while (!searchStopped_) {
        if (replacePending_) {
            target_.ReplaceSelection(request.ReplaceText);
            // Just after the inserted text: the match began one before SearchStart.
            searchStart_ = searchStart_ + static_cast<long>(request.ReplaceText.size()) - 1;
            replacePending_ = false;
        }
        const bool found = FindNextMatch(request, false);
        if (found) return FindOutcome::Found;
        if (request.CurrentTopicOnly) return FindOutcome::NotFound;
        if (Walk()) return FindOutcome::PlanFinished;
    }
    return FindOutcome::Stopped;
}

ReplaceAllOutcome FindSession::ReplaceAll(const FindRequest& request) {
    ReplaceAllOutcome outcome;
    // Over the whole plan every occurrence goes: the walk ends when it is back at this topic
    // and does not search it again, so this topic is searched from its start.
    if (!request.CurrentTopicOnly && !searchStopped_) {
        searchStart_ = 0;
        replacePending_ = false;
    }
    while (!searchStopped_) {
        while (FindNextMatch(request, true)) ++outcome.Count;
        // Here FindNextMatch returned false because Stop was called, not because the topic ran out
        // of matches, so no report is made.
        if (searchStopped_) return outcome;
        if (request.CurrentTopicOnly) {
            // The topic is exhausted; its count is reported and the search walks no further.
            outcome.Report = true;
            return outcome;
        }
        if (Walk()) {
            outcome.Report = true;
            outcome.PlanFinished = true;
            return outcome;
        }
    }
    return outcome;
}

std::string ReplaceAllMessage(const std::string& productName, long count, bool wholePlan) {
    // The digits of the absolute value are grouped by threes from the right. 1234567 has seven
    // digits, so commas go before indices 1 and 4, giving "1,234,567"; the minus sign is added
    // back afterwards.
    std::string digits = std::to_string(count < 0 ? -count : count);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    if (count < 0) grouped.insert(grouped.begin(), '-');
    return productName + " has completed its search of " + (wholePlan ? "the plan" : "this section") +
           " and has made " + grouped + " replacements.";
}

}  // namespace cindral::plan
