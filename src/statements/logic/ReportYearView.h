#pragma once

#include <string>

namespace cindral {

struct Report;

// The year views of a monthly statement: 1 to 3 show the twelve months of that year and its
// year column, 4 (Summary) the three year columns only. Any other value counts as 1.
int ClampYearView(int yearView);

// The printer orientation of "Best fit" for a view: 1 portrait for the Summary, 2 landscape
// for a year.
int BestFitOrientationFor(int yearView);

// The caption before its first "(" (blanks included) followed by "(Year 1)", "(Year 2)",
// "(Year 3)" or "(Summary)"; a caption without "(" keeps all of it before the suffix.
std::string TitleWithViewSuffix(const std::string& caption, int yearView);

// Shows the view in the report: every column 2 to 40 hidden but the view's months and year
// columns, the first scrolling column at the view's first column with the columns before it
// frozen (the captions stay in place), and the title's suffix set. A report without year
// views is left as it is.
void ApplyYearView(Report& report, int yearView);

}  // namespace cindral
