#pragma once

#include "statements/logic/ReportTable.h"
#include "statements/logic/ReportWindows.h"

#include <string>

namespace cindral {

// One statement as data, built without any window: what its report window shows, prints and
// exports. The builders fill it from the engine's results; the report window shows it in its
// grid; printing, the report table export and the plan binder read it.
struct Report {
    ReportWindowId Window = ReportWindowId::RCash;
    // The title panel's caption as stored: six leading blanks, "&&" for a literal "&", and for
    // the monthly statements the view suffix "(Year 1)" ... "(Summary)".
    std::string Title;
    // The title in the plan document ("Cash Plan").
    std::string DocumentTitle;
    int HelpContextId = 0;
    bool HasYearViews = true;
    // Some year's income or expense total passes 99,999,999: the text is set in 7 points.
    bool LargeNumbers = false;
    // The view last applied: 1 to 3 a year, 4 the Summary.
    int YearView = 1;
    // The forecast's first month and year, for the period subtitle.
    int StartMonth = 1;
    int StartYear = 0;
    ReportTable Table{1, 1};

    bool operator==(const Report&) const = default;
};

// The title as the panel shows it: every "&&" as one "&".
std::string TitleAsShown(const std::string& caption);

}  // namespace cindral
