#pragma once

#include "model/PlanRecord.h"

#include <string>
#include <vector>

namespace cindral {

// The plan document's outline as the plan file stores it (its outline block): sections and
// their topics in outline order, the rich text of every topic, and the two texts of the plan
// document. The plan editor builds its tree from an OutlineBlock and hands its nodes back for
// the save.

// `OutlineImage` values of a node.
enum OutlineImageCode : Long {
    SectionCollapsedImage = 1,
    SectionExpandedImage = 2,
    TopicImage = 3,
    TopicShownImage = 4,  // the topic shown in the editor
};

struct OutlineNode {
    std::string Key;            // `OutlineKey`: "R" and digits for a section, "I" and digits for a topic
    std::string Text;           // caption, UTF-8
    Long Image = 0;             // `OutlineImage`
    std::string Tag = "00000";  // `SectionTag`: character 1 print flag, character 2 spelling flag

    bool operator==(const OutlineNode&) const = default;
};

struct OutlineSection {
    OutlineNode Node;
    std::vector<OutlineNode> Topics;

    bool operator==(const OutlineSection&) const = default;
};

// The whole content of one topic file, byte for byte.
struct TopicText {
    std::string Key;
    std::string Rtf;

    bool operator==(const TopicText&) const = default;
};

struct OutlineBlock {
    std::vector<OutlineSection> Sections;
    std::vector<TopicText> Topics;
    std::string AppendixText;   // UTF-8; the appendix's supporting documents, one a line
    std::string TitlePageInfo;  // UTF-8; the title page's contact lines, CR LF between them

    bool operator==(const OutlineBlock&) const = default;
};

}  // namespace cindral
