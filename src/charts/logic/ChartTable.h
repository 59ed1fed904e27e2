#pragma once

#include "charts/logic/GraphData.h"

#include <array>
#include <string>
#include <string_view>

namespace cindral {

// The five chart windows.
enum class ChartWindowId { ChtLine1, ChtBrk1, ChtPL, ChtBar1, ChtPie1 };

// What a chart window stores as its own design: its name, the kind of its four charts, the
// legends its charts hold from loading, and whether a resize sets the text size.
struct ChartWindowDesign {
    ChartWindowId Id;
    std::string_view Name;
    ChartKind Kind;
    std::array<std::string_view, 4> StoredLegends;  // empty: none
    bool ScalesTextOnResize;
    // The caption the window's title panel holds from loading ("&&" shows as "&"); empty when
    // its builder sets one.
    std::string_view StoredCaption;
};
const ChartWindowDesign& ChartWindowDesignOf(ChartWindowId id);
// The window of a name ("ChtPL"); false for a name that is not a chart window's.
bool ChartWindowOfName(std::string_view name, ChartWindowId& id);

// The four charts of a window as it loads them: Year 1, Year 2, Year 3 and the summary, of
// the window's kind, with its stored legends and the value format of the currency sign
// ("\$#,##0").
std::array<GraphData, 4> MakeWindowGraphs(ChartWindowId id, std::string_view currencySign = "$");

// The nine charts by their chart code (0 to 8), the digit of a graph object in the plan
// document.
struct ChartInfo {
    int Code;
    ChartWindowId Window;
    int Variant;               // the ChartVariant that selects it (-1: not read)
    std::string_view Caption;  // set on the title panel; empty: the window keeps its own
    int HelpContextId;
    std::string_view Title;  // the title of its picture in the plan document
    std::string_view MenuItem;
};
inline constexpr int kChartCodes = 9;
const ChartInfo& ChartInfoOf(int code);
// The chart a builder makes for a ChartVariant: variant 1 is the expense or cash side, any
// other value the income side (the profit and loss chart reads no variant).
const ChartInfo& ChartOfWindow(ChartWindowId window, int chartVariant);

// The text size a resize gives the charts of the break-even and profit and loss windows:
// 8970 / width x 102 percent, kept within 50 to 102.
double ResizeTextScale(double widthTwips);

// The grey and colour styles of a window's chart (DrawMono and DrawColor).
void ApplyMonoStyle(ChartWindowId id, GraphData& graph);
void ApplyColorStyle(ChartWindowId id, GraphData& graph);

// The help context id a window's own load gives it when ChartVariant is 1 (its builder
// replaces it right after): 91, 87 on ChtBar1, none (0) on ChtPL.
int LoadHelpContextId(ChartWindowId id, int chartVariant);

}  // namespace cindral
