/*
 * Keeps the plan's outline as sections in document order, each with its topics, addressed by
 * NodeRef index pairs or by key. A key is one letter and a decimal number; FromSections seeds two
 * counters from the highest numbers read and NextOutlineKey continues from them. The shown topic
 * is marked only by its node's image, so every method that needs it scans for it. Inserts and
 * removals shift later indices, so a NodeRef taken before a change may point elsewhere after it.
 */
#include "plan/logic/PlanOutline.h"

#include "model/DefaultOutline.h"
#include "model/PlanChunk.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <utility>

namespace cindral::plan {

namespace {

// Topics the user adds get numbers from 1001 on.
constexpr long UserTopicBase = 1000;

// ('I', 1001) gives "I1001"; 24 characters hold the letter and any long with its sign.
std::string KeyOf(char kind, long number) {
    char digits[24] = {kind};
    const auto result = std::to_chars(digits + 1, digits + sizeof digits, number);
    return std::string(digits, result.ptr);
}

}  // namespace

// The first character is skipped unread. "R12" gives 12; "R", "R-3", "R12x" and a number too large
// for long all give -1.
long OutlineKeyNumber(std::string_view key) {
    if (key.size() < 2) return -1;
    long number = 0;
    const char* first = key.data() + 1;
    const char* last = key.data() + key.size();
    const auto [end, error] = std::from_chars(first, last, number);
    if (error != std::errc() || end != last || number < 0) return -1;
    return number;
}

bool IsSectionKey(std::string_view key) {
    return !key.empty() && key[0] == 'R';
}

bool IsUserTopicKey(std::string_view key) {
    return OutlineKeyNumber(key) >= UserTopicBase;
}

PlanOutline PlanOutline::Default() {
    return FromSections(DefaultOutline());
}

// It reads the stored images, so it must see the sections before FromSections resets every topic's
// image.
std::string SavedCurrentTopic(const std::vector<OutlineSection>& sections) {
    for (const OutlineSection& section : sections) {
        for (const OutlineNode& topic : section.Topics) {
            if (topic.Image == TopicShownImage) return topic.Key;
        }
    }
    // No shown image: the first topic of the first section that has any topics.
    for (const OutlineSection& section : sections) {
        if (!section.Topics.empty()) return section.Topics.front().Key;
    }
    return {};
}

PlanOutline PlanOutline::FromSections(std::vector<OutlineSection> sections) {
    PlanOutline outline;
    for (OutlineSection& section : sections) {
        outline.sectionKeyCount_ = std::max(outline.sectionKeyCount_, OutlineKeyNumber(section.Node.Key));
        for (OutlineNode& topic : section.Topics) {
            outline.topicKeyCount_ = std::max(outline.topicKeyCount_, OutlineKeyNumber(topic.Key));
            topic.Image = TopicImage;
        }
    }
    // Topic keys below 1000, such as the default outline's highest, I52, still leave the counter
    // at 1000, so the first added topic is I1001.
    outline.topicKeyCount_ = std::max(outline.topicKeyCount_, UserTopicBase);
    outline.sections_ = std::move(sections);
    return outline;
}

std::string PlanOutline::NextOutlineKey(std::string_view kind) {
    // A topic is asked for as "S", but its key begins with "I".
    if (kind == "R") return KeyOf('R', ++sectionKeyCount_);
    if (kind == "S") return KeyOf('I', ++topicKeyCount_);
    return {};
}

int PlanOutline::TopicCount(int section) const {
    if (section < 0 || section >= SectionCount()) return 0;
    return static_cast<int>(sections_[static_cast<std::size_t>(section)].Topics.size());
}

bool PlanOutline::Contains(NodeRef ref) const {
    if (ref.Section < 0 || ref.Section >= SectionCount()) return false;
    return ref.Topic < 0 || ref.Topic < TopicCount(ref.Section);
}

const OutlineNode& PlanOutline::Node(NodeRef ref) const {
    if (!Contains(ref)) throw std::out_of_range("no such outline node");
    const OutlineSection& section = sections_[static_cast<std::size_t>(ref.Section)];
    return ref.Topic < 0 ? section.Node : section.Topics[static_cast<std::size_t>(ref.Topic)];
}

OutlineNode& PlanOutline::Node(NodeRef ref) {
    return const_cast<OutlineNode&>(std::as_const(*this).Node(ref));
}

// First match in document order wins; an unknown key gives the invalid {-1, -1}.
NodeRef PlanOutline::Find(std::string_view key) const {
    for (int s = 0; s < SectionCount(); ++s) {
        const OutlineSection& section = sections_[static_cast<std::size_t>(s)];
        if (section.Node.Key == key) return {s, -1};
        for (int t = 0; t < TopicCount(s); ++t) {
            if (section.Topics[static_cast<std::size_t>(t)].Key == key) return {s, t};
        }
    }
    return {};
}

NodeRef PlanOutline::TopicOf(NodeRef ref) const {
    if (!Contains(ref)) return {};
    if (ref.IsTopic()) return ref;
    return TopicCount(ref.Section) > 0 ? NodeRef{ref.Section, 0} : NodeRef{};
}

NodeRef PlanOutline::ShownTopic() const {
    for (int s = 0; s < SectionCount(); ++s) {
        for (int t = 0; t < TopicCount(s); ++t) {
            if (Node({s, t}).Image == TopicShownImage) return {s, t};
        }
    }
    return {};
}

void PlanOutline::MarkShown(NodeRef topic) {
    // Because the old mark is cleared first, marking the topic already shown keeps it shown, and
    // an invalid topic leaves no topic shown.
    if (const NodeRef shown = ShownTopic(); shown.Valid()) Node(shown).Image = TopicImage;
    if (topic.IsTopic() && Contains(topic)) Node(topic).Image = TopicShownImage;
}

std::string PlanOutline::PaneCaption(NodeRef topic) const {
    if (!topic.IsTopic() || !Contains(topic)) return {};
    return " " + Node({topic.Section, -1}).Text + " - " + Node(topic).Text;
}

bool PlanOutline::IsUserAdded(NodeRef ref) const {
    const NodeRef topic = TopicOf(ref);
    return topic.Valid() && IsUserTopicKey(Node(topic).Key);
}

NodeRef PlanOutline::InsertSectionAfter(int section, OutlineNode node) {
    // Section -1 inserts at the front and an index past the end appends; after section 2 the new,
    // empty section takes index 3.
    const int at = std::clamp(section + 1, 0, SectionCount());
    sections_.insert(sections_.begin() + at, OutlineSection{std::move(node), {}});
    return {at, -1};
}

NodeRef PlanOutline::InsertTopicAfter(NodeRef after, OutlineNode node) {
    if (after.Section < 0 || after.Section >= SectionCount()) throw std::out_of_range("no such outline section");
    auto& topics = sections_[static_cast<std::size_t>(after.Section)].Topics;
    // A section reference (Topic -1) puts the new topic first in that section.
    const int at = std::clamp(after.Topic + 1, 0, static_cast<int>(topics.size()));
    topics.insert(topics.begin() + at, std::move(node));
    return {after.Section, at};
}

std::vector<std::string> PlanOutline::Remove(NodeRef ref) {
    std::vector<std::string> keys;
    if (!Contains(ref)) return keys;
    OutlineSection& section = sections_[static_cast<std::size_t>(ref.Section)];
    if (ref.IsTopic()) {
        // The key is copied before the erase destroys the node.
        keys.push_back(section.Topics[static_cast<std::size_t>(ref.Topic)].Key);
        section.Topics.erase(section.Topics.begin() + ref.Topic);
    } else {
        // Only topic keys are returned, never the section's own key.
        for (const OutlineNode& topic : section.Topics) keys.push_back(topic.Key);
        sections_.erase(sections_.begin() + ref.Section);
    }
    return keys;
}

}  // namespace cindral::plan
