#pragma once

#include "model/PlanRecord.h"

#include <string>
#include <string_view>
#include <vector>

namespace cindral {

// Carrying a plan from one country's lists to another's. The UK has lists of its own for an
// asset's category (and with it the depreciation class) and for the company type; the other
// countries share the general lists. An answer that indexes one list is given the entry of the
// other list that means the same thing, so that no asset loses its write-off and no company
// changes its kind when an import brings another country.

// The counterpart of an asset category in the other list, or -1 when there is none (an index
// outside the list it comes from).
int CarriedAssetCategory(int category, bool fromUk, bool toUk);
// The counterpart of a company type (a US tax form or a UK company type), or -1 when none.
int CarriedBusinessType(int businessType, bool fromUk, bool toUk);

// What carrying the plan found for the user to look at: one line for each asset or answer that
// has no counterpart and needs a new choice, or whose carried answer asks something new.
struct CarriedAnswers {
    std::vector<std::string> NeedChoice;
    bool Changed = false;  // some answer of the plan record changed
};

// Carries every answer of the plan that indexes a country's list (the categories of the assets
// transferred in, bought at the start and bought during the projection, but for the summary
// lines "FIXED" and "OTHER" of the balances transferred in; the company type) from
// the lists of country `from` to those of `to` ("UK", "CA" or empty). An answer without a
// counterpart becomes "(none)" or "<Other/None>". When the carried company type now pays income
// tax where it did not before, the tax rate becomes that type's usual rate.
CarriedAnswers CarryAnswersToCountry(PlanRecord& plan, std::string_view from, std::string_view to);

// The message that tells the user which answers need a new choice; empty when none do.
std::string CarriedAnswersMessage(const CarriedAnswers& carried, std::string_view to);

}  // namespace cindral
