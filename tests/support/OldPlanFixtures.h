#pragma once

#include "model/OldPlanFile.h"

#include <memory>
#include <string>

namespace cindral::testing {

// The engine's general (non-UK) depreciation-class table as the conversion looks it up.
AssetClassLookup GeneralAssetClasses();

// An older plan with company answers, a start date, a few asset and loan lines and sales and
// expense rows; the tests change what they look at.
std::unique_ptr<OldPlanRecord> MakeOldPlan();

// The bytes of an older plan file: the record followed by an outline block (none when empty).
std::string EncodeOldPlanFile(const OldPlanRecord& record, const std::string& outlineBlock);

}  // namespace cindral::testing
