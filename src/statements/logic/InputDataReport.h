#pragma once

#include "model/PlanRecord.h"
#include "statements/logic/Report.h"
#include "statements/logic/ReportText.h"

#include <string>
#include <string_view>

namespace cindral {

// The User Input Summary (window RData): the plan's inputs as stored, written into the fixed
// layout of its grid: the general and launch definitions, the income and expense categories,
// and the item and loan lists (line k of a list in row base + k, empty lines left empty). It
// reads the plan only; a code that no list holds leaves its cell empty. Printed pages start at
// rows 39, 77 and 127. It has no year views. Under UK settings (countryCode "UK") the business
// type reads from the UK company types and the cost header in the country's wording.
Report BuildInputDataReport(const PlanRecord& plan, const ReportLocale& locale = {}, std::string_view countryCode = {});

// The label of an item's Category 0 to 17 ("None", "Land" ... "Start-up - Other"); empty for
// any other code.
std::string AssetCategoryName(int category);

}  // namespace cindral
