#pragma once

#include <string>
#include <string_view>

namespace cindral::samples {

// A report, graph or picture inserted into a plan topic, and its descriptor string: the data
// of the object's caption field in the topic's rich text, which the plan editor's object dialog
// and the binder read back. (Written here for the sample plans; the plan editor's inserted
// objects use the same layout and can take these functions over.)
struct PlanObject {
    int Kind = 0;       // 0 report, 1 graph, 2 picture
    int Item = 0;       // report code 0-6, graph code 0-8, or a picture's scale step 0-9 (10% to 100%)
    int Period = 4;     // 1-3 Year n, 4 Summary
    int Alignment = 1;  // 0 left, 1 centre, 2 right
    std::string PicturePath;  // a picture's file; empty for reports and graphs
};

// Kind, item, period and alignment as one digit each, twenty "0", then the picture path.
std::string EncodeObjectDescriptor(const PlanObject& object);
// The reverse; a character that is not a digit, or missing, reads 0; no path reads "".
PlanObject DecodeObjectDescriptor(std::string_view descriptor);

// The report and graph lists of the object dialog, in code order.
inline constexpr std::string_view kObjectReports[] = {"Income Projection", "Expense Projection", "Beginning Balance Sheet",
                                                      "Profit & Loss", "Balance Sheet", "Cash Plan", "Ratio Analysis"};
inline constexpr std::string_view kObjectGraphs[] = {
    "Income Projection", "Expense Projection", "Profit & Loss", "Financial Position", "Cash Summary",
    "Break-even Income Analysis", "Break-even Cash Analysis", "Income by Category", "Expenses by Category"};

// The caption the object dialog gives an object: the report or graph's name and its period
// ("Cash Plan, Summary"), or a picture's file name in lower case with its first letter upper
// case ("Storefront.bmp").
std::string ObjectCaption(const PlanObject& object);

// The object as the plan editor holds it in a topic: a table of one row and one cell 5760 twips
// wide, its text red, holding the caption as a field that cannot be typed into, whose data is
// the descriptor, followed by an empty paragraph. RTF to put between two paragraphs of a topic
// written with a colour table whose colour 2 is red.
std::string ObjectTableRtf(const PlanObject& object);

}  // namespace cindral::samples
