#pragma once

#include "import/ResponseReaders.h"
#include "model/PlanState.h"

#include <string_view>

namespace cindral {

// Puts imported company data into the plan: the company name (cut to 50 characters), the
// title page's contact lines (the address, then the phone and the e-mail each on a line of
// its own when given), and the other company answers back to those of a new plan (the tax
// rate, employees, credit sales and terms, owner distribution, and the business type "<Other/
// None>" of the country's list), and records the country in the plan. The forecast's start
// month and year stay.
void ApplyCompanyInformation(PlanState& state, const CompanyInfo& info, std::string_view countryCode);

}  // namespace cindral
