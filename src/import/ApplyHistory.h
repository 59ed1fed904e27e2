#pragma once

#include "model/AccountRows.h"
#include "model/Currency.h"
#include "model/PlanRecord.h"

namespace cindral {

// Copies the chosen history rows into the first year of a projection sheet's categories.
// Rows that are excluded or have a blank name are passed over; the n-th row taken fills
// category n (its description the name's first 25 characters, months 1 to 12 the row's
// months, or its monthly average in every month when useAverage is set, their blank flags
// cleared). From the maxRows-th on, every row is added into category maxRows, named "Other
// Income" or "Other Expenses". Each row taken notes its category in SheetRow. Everything else
// of the categories is left as the caller set it; the overflow category's months are added to.
// maxRows is held within 1 to 50.
//
// The income side also sets every filled category's MaterialCost to costRatio.
// The result is true when an overflow month's sum lay beyond the 32-bit range and was held at
// its limit.
bool ApplyIncomeImport(PlanRecord& plan, AccountRowTable& table, Currency costRatio, bool useAverage, int maxRows);
bool ApplyExpenseImport(PlanRecord& plan, AccountRowTable& table, bool useAverage, int maxRows);

}  // namespace cindral
