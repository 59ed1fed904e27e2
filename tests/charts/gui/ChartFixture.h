// The running program with the small US sample plan of the statements' tests in it.
#pragma once

#include "shell/ShellFixture.h"

#include "platform/forms/AppState.h"
#include "platform/forms/WindowContext.h"
#include "support/StatementFixtures.h"

namespace cindral::testing {

class ChartFixture : public ShellFixture {
protected:
    void SetUp() override {
        Start();
        const auto plan = MakeStatementPlanUs();
        shell->State().Plan().Plan = plan->Plan;
        shell->State().Plan().Accounts = plan->Accounts;
    }
    PlanRecord& Plan() { return shell->State().Plan().Plan; }
    WindowContext Context() { return WindowContext{shell->State(), Main(), shell->Svc()}; }
};

}  // namespace cindral::testing
