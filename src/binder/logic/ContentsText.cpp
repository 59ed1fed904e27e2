/*
 * Collects the table-of-contents text one line at a time while the body is written, then rewrites
 * the section lines' page numbers once the final pages are known. Every line ends with kLineBreak,
 * and ContentsLines splits the text back into those lines. A section line is told apart from the
 * other lines only by its TAB, which both SetSectionPages and IsContentsSectionLine look for.
 */
#include "binder/logic/ContentsText.h"

namespace cindral::binder {

std::string SectionHeadingText(int sectionNumber, std::string_view title) {
    return std::to_string(sectionNumber) + ". " + std::string(title);
}

std::string TopicHeadingText(int sectionNumber, int topicNumber, std::string_view title) {
    return std::to_string(sectionNumber) + "." + std::to_string(topicNumber) + " " + std::string(title);
}

void ContentsText::AddSection(int sectionNumber, std::string_view title, int page) {
    // Example: section 3 titled "Market" on page 7 gives "3. Market\t 7\n".
    text_ += SectionHeadingText(sectionNumber, title) + "\t " + std::to_string(page) + kLineBreak;
}

void ContentsText::AddTopic(std::string_view title) {
    text_ += std::string(7, ' ') + std::string(title) + kLineBreak;
}

void ContentsText::AddLoneTopicSpacer() {
    text_ += std::string(11, ' ') + kLineBreak;
}

void ContentsText::AddSectionEnd() {
    text_ += std::string(" ") + kLineBreak;
}

void ContentsText::SetSectionPages(const std::vector<int>& pages) {
    std::string text;
    std::size_t section = 0;
    for (const std::string& line : ContentsLines(text_)) {
        const std::size_t tab = line.find('\t');
        if (tab != std::string::npos && section < pages.size()) {
            // The text before the TAB is kept, the old page after it is dropped, and the next
            // given page is written in its place.
            text += line.substr(0, tab) + "\t " + std::to_string(pages[section++]) + kLineBreak;
        } else {
            // Lines without a TAB, and section lines beyond the pages given, are copied unchanged.
            text += line + kLineBreak;
        }
    }
    text_ = std::move(text);
}

std::vector<std::string> ContentsLines(std::string_view contents) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // An empty text gives no lines. Because each added line ends with a break, no empty line is
    // produced after the last one.
    while (start < contents.size()) {
        const std::size_t end = contents.find(kLineBreak, start);
        if (end == std::string_view::npos) {
            lines.emplace_back(contents.substr(start));
            break;
        }
        lines.emplace_back(contents.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

bool IsContentsSectionLine(std::string_view line) {
    return line.find('\t') != std::string_view::npos;
}

bool HoldsMoreThanBlanks(std::string_view line) {
    return line.find_first_not_of(' ') != std::string_view::npos;
}

}  // namespace cindral::binder
