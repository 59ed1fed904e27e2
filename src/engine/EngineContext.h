#pragma once

#include "engine/DepreciationClasses.h"
#include "model/AccountRows.h"
#include "model/PlanRecord.h"
#include "model/PlanState.h"

#include <string>
#include <string_view>

namespace cindral {

// The environment values the engine reads: the country code of the accounting package's
// company ("UK", "CA" or empty) and the depreciation-class table, which always follows it.
// The shell owns one and calls SetCountryCode whenever the country changes (at start and when
// an accounting-package session sets it), so the UK rules only ever see the UK set.
class EngineEnvironment {
public:
    explicit EngineEnvironment(std::string_view countryCode = {});

    const std::string& CountryCode() const { return countryCode_; }
    bool IsUk() const { return countryCode_ == "UK"; }
    const DepreciationClassTable& Classes() const { return classes_; }

    // Sets the country and rebuilds the class table for it.
    void SetCountryCode(std::string_view countryCode);

private:
    std::string countryCode_;
    DepreciationClassTable classes_;
};

// Everything one computation reads: the plan, its imported account rows and the environment.
// The engine only reads through it; callers commit pending edits into the plan before they
// build one.
struct EngineContext {
    const PlanRecord& Plan;
    const AccountRowTable& Accounts;
    const EngineEnvironment& Environment;
};

inline EngineContext MakeEngineContext(const PlanState& state, const EngineEnvironment& environment) {
    return EngineContext{state.Plan, state.Accounts, environment};
}

// A message the engine hands back instead of showing it: the window that asked shows it as a
// modal warning box (after the system beep) with this title and plain text (UTF-8; lines are
// separated by "\r\n").
struct EngineMessage {
    std::string Title;
    std::string Text;

    bool operator==(const EngineMessage&) const = default;
};

// The product name in message titles.
inline constexpr std::string_view kProductName = "Cindral";

}  // namespace cindral
