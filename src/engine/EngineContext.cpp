/*
 * Keeps the country code and its depreciation-class table in step by rebuilding the table every
 * time the code is set.
 */
#include "engine/EngineContext.h"

namespace cindral {

EngineEnvironment::EngineEnvironment(std::string_view countryCode) {
    SetCountryCode(countryCode);
}

void EngineEnvironment::SetCountryCode(std::string_view countryCode) {
    countryCode_ = std::string(countryCode);
    classes_ = BuildDepreciationClassTable(countryCode_);
}

}  // namespace cindral
