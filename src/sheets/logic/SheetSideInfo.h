#pragma once

#include "sheets/logic/SheetGeometry.h"

#include <string_view>

namespace cindral {

// What sets the two sheet pages apart; everything else about them is the same.
struct SheetSideInfo {
    SheetSide Side;
    std::string_view WindowName;     // the name the main window knows the page by
    std::string_view Caption;        // the title bar, with its leading blank
    int HelpContextId;               // F1 on the page
    int TextHostSlot;                // the scroll services' slot of the page's guidance text
    std::string_view GuidanceFile;   // in the text folder; no country variant
    std::string_view ImportCaption;  // the link that imports history from the accounting package
    int TabIndex;                    // the main window's tab that shows the page
    int PreviousTab;                 // "< &Previous" selects it
    int NextTab;                     // "&Next >" selects it
    bool NextRestartsInterview;      // "&Next >" opens the interview at its first page
    int Variant;                     // ChartVariant and ReportVariant of the toolbar's buttons
    double MonthColumnWidth;         // in characters of the grid font
};

const SheetSideInfo& SideInfo(SheetSide side);

// The width of the row-header column, in characters of the grid font.
inline constexpr double RowHeaderColumnWidth = 19.62;

// How many category rows the grid shows for the height (in twips) of the area that holds the
// guidance text and the grid: 5 up to 5000, 10 up to 7500, else 15.
int SheetVisibleRows(long areaHeightTwips);

}  // namespace cindral
