#pragma once

#include "model/Clock.h"
#include "model/PlanState.h"

#include <optional>
#include <string>
#include <string_view>

namespace cindral {

// Turns the open plan into the plan a user starts from (new plan, File Clear, Restore, before
// an older file is converted, and at start-up), clears the account rows and adds the
// beginning-balance category rows, empties TitlePageInfo, and takes the snapshot so that the
// fresh plan counts as unchanged. AppendixText is left to the plan document's outline.
void ResetPlanToDefaults(PlanState& state, std::string_view countryCode, const Clock& clock);

// Clears every account row and the BalanceDateDiffers flag.
void ResetAccountRows(PlanState& state);

// Under UK settings keeps a plan just read within the shorter UK lists: BusinessType at most
// 4 and asset categories at most 11. The "FIXED" and "OTHER" summary lines of the items
// transferred in are left alone: they stand for the transferred-in assets as a whole and keep
// their own classes. Any other country code leaves the record untouched.
void ApplyUkLimits(PlanRecord& plan, std::string_view countryCode);

// The country a plan was made for, kept in the plan record's RecordedCountry byte (offset 282) so that its answers
// index the same lists on every desktop: 0 records none (every file written before the byte
// was used), 1 the general rules, 2 the United Kingdom, 3 Canada.
inline constexpr Byte kNoRecordedCountry = 0;
// The byte for a country code ("UK", "CA", empty or "US" for the general rules).
Byte CountryRecordByte(std::string_view countryCode);
// The country code the plan records ("UK", "CA" or empty for the general rules), or nothing
// when the byte records none or holds a value this program does not know.
std::optional<std::string> RecordedCountry(const PlanRecord& plan);

// True for the summary lines "FIXED" and "OTHER" that the interview writes into the items
// transferred in.
bool IsTransferredInSummaryLine(const AssetLine& line);

}  // namespace cindral
