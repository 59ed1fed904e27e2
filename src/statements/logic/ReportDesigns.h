#pragma once

#include "statements/logic/Report.h"

namespace cindral {

// A report window's grid as it is designed, before a builder writes into it: its size, column
// widths and alignment, the row captions and headings (with their exact leading and trailing
// blanks), the rules and note colours, the title, and the Year 1 view (columns 14 to 37, 39
// and 40 hidden) of a monthly statement. Every one of the seven windows has its design.
Report MakeReportDesign(ReportWindowId window);

}  // namespace cindral
