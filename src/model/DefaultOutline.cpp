/*
 * Builds the starting outline from the fixed table kSections. Each entry becomes an OutlineSection
 * keyed "R" plus a number. Each of its topic titles becomes a topic keyed "I" plus a number. Both
 * counters run across the whole table, so topic numbers keep counting over section boundaries
 * instead of restarting.
 */
#include "model/DefaultOutline.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace cindral {

namespace {

struct SectionTitles {
    std::string_view Title;
    std::initializer_list<std::string_view> Topics;
};

const std::array<SectionTitles, 10> kSections = {{
    {"Executive Summary",
     {"Introduction", "Business Opportunity", "Product/Service Description", "Current Business Position",
      "Financial Potential", "The Request"}},
    {"Company Background",
     {"Introduction", "Business Description", "Company History", "Current Position and Business Objectives",
      "Ownership"}},
    {"Products",
     {"Introduction", "Product Overview", "Competitive Analysis", "Suppliers and Inventory",
      "Research and Development"}},
    {"Services",
     {"Introduction", "Service Descriptions", "Competitive Comparison", "Service Delivery",
      "Research and Development"}},
    {"The Industry, Competition and Market",
     {"Introduction", "Industry Definition", "Primary Competitors", "Market Size", "Market Growth",
      "Customer Profile"}},
    {"Marketing Plan",
     {"Introduction", "Competitive Advantage", "Pricing", "Distribution Channels", "Promotional Plan", "Feedback"}},
    {"Operating Plan",
     {"Introduction", "Location", "Facility", "Operating Equipment", "Suppliers and Vendors", "Personnel Plan",
      "General Operations"}},
    {"Management, Organization and Ownership",
     {"Introduction", "Management/Principals", "Organizational Structure", "Professional Consultants",
      "Ownership and Boards"}},
    {"Goals and Strategies", {"Introduction", "Business Goals", "Keys to Success", "Future Plans"}},
    {"Financial Assumptions", {"Introduction", "Assumptions"}},
}};

constexpr std::string_view kDefaultTag = "10000";

// Example: Key('R', 3) gives "R3".
std::string Key(char kind, int number) {
    std::string key(1, kind);
    key += std::to_string(number);
    return key;
}

}  // namespace

std::vector<OutlineSection> DefaultOutline() {
    std::vector<OutlineSection> outline;
    int section = 0;
    // The counter is raised before each use, so the first topic gets I2. The first section's six
    // topics are I2 to I7, and the second section's start at I8.
    int topic = 1;  // I1 is never used
    for (const SectionTitles& s : kSections) {
        // Pre-increment makes the first section R1.
        OutlineSection node{
            {Key('R', ++section), std::string(s.Title), SectionCollapsedImage, std::string(kDefaultTag)}, {}};
        for (std::string_view title : s.Topics) {
            ++topic;
            // The test is on the running topic number, so only the first topic of the whole
            // outline gets the shown image.
            node.Topics.push_back({Key('I', topic), std::string(title), topic == 2 ? TopicShownImage : TopicImage,
                                   std::string(kDefaultTag)});
        }
        outline.push_back(std::move(node));
    }
    return outline;
}

}  // namespace cindral
