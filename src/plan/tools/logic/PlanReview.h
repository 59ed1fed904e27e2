#pragma once

#include "model/Outline.h"
#include "model/PlanRecord.h"

#include <functional>
#include <string>
#include <vector>

namespace cindral::plan {

// One piece of the review as it is written into the window's text, with the format in force
// when it is written. FontSize 0 keeps the text's own size (the title line); indents are twips.
struct ReviewRun {
    std::string Text;  // UTF-8; "\n" ends a paragraph
    bool Bold = false;
    bool DarkRed = false;
    int FontSize = 0;
    int LeftIndent = 120;
    bool operator==(const ReviewRun&) const = default;
};

struct ReviewInputs {
    std::string PlanName;  // ReviewPlanName
    std::string DateLine;  // the long date, " - " and the time
    std::vector<OutlineSection> Sections;
    // Whether a topic has a text (its topic file exists).
    std::function<bool(const std::string& key)> TopicHasText;
    const PlanRecord* Plan = nullptr;
    std::string CurrencySign = "$";
};

// The plan name of the review's title: "unsaved plan" without a plan file; otherwise the main
// window's caption up to the "- " before the product name, the blank before the dash kept
// ("Shop " from "Shop - Cindral").
std::string ReviewPlanName(bool hasPlanFile, const std::string& mainCaption, const std::string& productName);

// The review of the plan document before it is bound: topics whose text changed since their
// last spell check, topics selected for printing without text, and loans whose values do not
// agree, each list under its heading; "No errors were found." when all three are empty. The
// topics are those the binder prints: the sections selected for printing with their first
// topic and every other topic selected.
std::vector<ReviewRun> BuildReview(const ReviewInputs& inputs);

// The review's runs as plain text.
std::string ReviewText(const std::vector<ReviewRun>& runs);

}  // namespace cindral::plan
