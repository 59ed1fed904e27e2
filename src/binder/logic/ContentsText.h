#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cindral::binder {

// The bound plan's line end and page break, and the numbering of its headings.
inline constexpr char kLineBreak = '\n';
inline constexpr char kPageBreak = '\f';

// "N. title", the text of a section heading (without its line end).
std::string SectionHeadingText(int sectionNumber, std::string_view title);
// "N.M title", the text of a topic heading.
std::string TopicHeadingText(int sectionNumber, int topicNumber, std::string_view title);

// The contents lines collected while the body is written (`ContentsText`), each ending with
// the line break, in document order:
//   section line       N & ". " & title & TAB & " " & the body page of the heading
//   topic line         seven blanks & topic title (also an Appendix list item)
//   lone-topic spacer  eleven blanks (a printed section of which only its first topic was written)
//   section end        one blank (after every printed section)
class ContentsText {
public:
    void AddSection(int sectionNumber, std::string_view title, int page);
    void AddTopic(std::string_view title);
    void AddLoneTopicSpacer();
    void AddSectionEnd();
    // Gives the section lines, in their order, the pages given (as many as there are; a section
    // line beyond them keeps its page).
    void SetSectionPages(const std::vector<int>& pages);

    const std::string& Text() const { return text_; }
    bool Empty() const { return text_.empty(); }

private:
    std::string text_;
};

// The lines of a contents text, each without its line break.
std::vector<std::string> ContentsLines(std::string_view contents);
// A section line holds a TAB; topic, spacer and end lines do not.
bool IsContentsSectionLine(std::string_view line);
// Whether a line holds anything but blanks.
bool HoldsMoreThanBlanks(std::string_view line);

}  // namespace cindral::binder
