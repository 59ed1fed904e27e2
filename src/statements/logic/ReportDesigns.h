#pragma once

#include "statements/logic/Report.h"

namespace cindral {

// A report window's grid as it is designed, before a builder writes into it: its size, column
// widths and alignment, the row captions and headings (with their exact leading and trailing
// blanks), the rules and note colours, the title, and the Year 1 view (columns 14 to 37, 39
// and 40 hidden). Designed so far: the projection (RSales), profit and loss (RIncome), cash
// plan (RCash) and balance sheet (RBal) windows; any other window throws
// std::invalid_argument.
Report MakeReportDesign(ReportWindowId window);

}  // namespace cindral
