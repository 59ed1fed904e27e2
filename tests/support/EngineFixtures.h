#pragma once

#include "engine/EngineContext.h"
#include "model/PlanState.h"

#include <memory>
#include <string>

namespace cindral::testing {

// A plan with everything empty or zero: no rows, no lines, no imported balances, no rates.
// Engine tests start from it and set only what a case needs.
std::unique_ptr<PlanState> MakeEmptyPlan();

// A loan line with the given values (Rate in percent a year).
LoanLine MakeLoan(const char* description, const char* amount, const char* rate, int term, const char* payment,
                  Byte loanType = 0);

// A plan, its environment and the context over both, kept together for a test.
struct EngineFixture {
    std::unique_ptr<PlanState> State;
    EngineEnvironment Environment;

    explicit EngineFixture(std::unique_ptr<PlanState> state, const std::string& countryCode = "")
        : State(std::move(state)), Environment(countryCode) {}
    PlanRecord& Plan() { return State->Plan; }
    AccountRowTable& Accounts() { return State->Accounts; }
    EngineContext Context() const { return MakeEngineContext(*State, Environment); }

    // Sets imported balance row `row` (1 to 100) to one account of the type.
    void SetAccount(int row, Integer type, Long amount, Byte inventory = 0, Byte creditLine = 0);
};

}  // namespace cindral::testing
