#pragma once

#include <string>
#include <vector>

namespace cindral::samples {

// One line of a topic's text as the description gives it, with the line it stands on.
struct MarkupLine {
    int Line = 0;
    std::string Text;  // UTF-8
};

// The rich text of a plan topic written in the markup of the guidance texts (see
// scripts/make-texts.py): blocks separated by blank lines; "== heading", "- item" and "1. item"
// lines, plain paragraphs, and **bold** inside a line. A topic's title is the outline's, so a
// "= title" line, like the guidance texts' other block kinds, is refused. The result is what
// the plan editor saves for a topic: Times New Roman 12 point, black, headings in bold. Throws
// cindral::Error naming source and line for a line it cannot take. objectTables (see
// ObjectTableRtf) follow the text, in order; colour 2 of the text's colour table is red for them.
std::string TopicRtfFromMarkup(const std::vector<MarkupLine>& lines, const std::string& source,
                               const std::vector<std::string>& objectTables = {});

}  // namespace cindral::samples
