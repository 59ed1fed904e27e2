// The income history import as the projection wizard runs it, without its window: a session
// opened on a company file of 300 income, cost and expense accounts (every fifth a sub-account)
// with twelve months each, the profit and loss and the account list queried, the rows averaged,
// matched, sorted and written into rows 101 to 200, the session closed. Also the stages alone on
// lists already read, and Finish over 20 rows: the sheet's categories rebuilt from the history
// and projected over 36 months, in copies of the plan and the account rows as Finish makes them.
#include "import/HistoryImport.h"
#include "import/LocalProcessor.h"
#include "import/Projections.h"

#include "TempCompanyFile.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace cindral {
namespace {

std::string HistoryCompanyText() {
    static const char* kTypes[] = {"Income", "OtherIncome", "CostOfGoodsSold", "Expense", "OtherExpense"};
    std::string text =
        "<CompanyFile asOf=\"2025-12-31\" product=\"Ledgrin Pro 2025\" versions=\"2.0\">"
        "<Company><CompanyName>Bench Co</CompanyName></Company>";
    for (int i = 0; i < 300; ++i) {
        const std::string name =
            (i % 5 == 4 ? "Group " + std::to_string(i / 5) + ":Flow " : "Flow ") + std::to_string(i);
        text += "<Account name=\"" + name + "\" number=\"" + std::to_string(4000 + i) + "\" type=\"" +
                kTypes[(i / 2) % 5] + "\">";
        for (int m = 1; m <= 12; ++m) {
            text += "<Month of=\"2025-" + std::string(m < 10 ? "0" : "") + std::to_string(m) + "\" amount=\"" +
                    std::to_string(100 * m + 7 * i) + ".25\"/>";
        }
        text += "</Account>";
    }
    return text + "</CompanyFile>";
}

struct HistoryFile : TempCompanyFile {
    HistoryFile() : TempCompanyFile("cindral-bench-history.xml", HistoryCompanyText()) {}
};

bool Import(const std::string& path, const Clock& clock, HistoryLists& lists, AccountRowTable& table) {
    LedgrinFacts facts;
    LedgrinSession session(LocalProcessorFactory(path), facts, clock, "Cindral");
    session.Open();
    std::string failure;
    const bool done = session.Opened() && ImportIncomeHistory(session, 1, lists, table, failure);
    session.Close();
    return done;
}

void BM_IncomeHistoryImport(benchmark::State& state) {
    const HistoryFile file;
    const FixedClock clock({2026, 1, 15});
    auto table = std::make_unique<AccountRowTable>();
    for (auto _ : state) {
        HistoryLists lists;
        if (!Import(file.path, clock, lists, *table)) state.SkipWithError("import failed");
        benchmark::DoNotOptimize(table->Rows[101].Amount[12]);
    }
}
BENCHMARK(BM_IncomeHistoryImport)->Unit(benchmark::kMillisecond);

void BM_IncomeHistoryStages(benchmark::State& state) {
    const HistoryFile file;
    const FixedClock clock({2026, 1, 15});
    auto table = std::make_unique<AccountRowTable>();
    HistoryLists read;
    if (!Import(file.path, clock, read, *table)) state.SkipWithError("import failed");
    for (auto _ : state) {
        HistoryLists lists = read;
        AssembleIncomeHistory(lists, *table);
        benchmark::DoNotOptimize(table->Rows[101].Amount[12]);
    }
}
BENCHMARK(BM_IncomeHistoryStages)->Unit(benchmark::kMillisecond);

void BM_WizardFinish(benchmark::State& state) {
    const HistoryFile file;
    const FixedClock clock({2026, 1, 15});
    auto plan = std::make_unique<PlanRecord>();
    auto accounts = std::make_unique<AccountRowTable>();
    HistoryLists lists;
    if (!Import(file.path, clock, lists, *accounts)) state.SkipWithError("import failed");
    for (auto _ : state) {
        auto workPlan = std::make_unique<PlanRecord>(*plan);
        auto workAccounts = std::make_unique<AccountRowTable>(*accounts);
        BuildWizardRows(*workPlan, *workAccounts, HistorySide::Income, kHistoryBasis, 10, lists.ImportedCostRatio);
        for (int r = 1; r <= kWizardRows; ++r) plan->SalesCategories[r] = workPlan->SalesCategories[r];
        *accounts = *workAccounts;
        benchmark::DoNotOptimize(plan->SalesCategories[20].Amount[36]);
    }
}
BENCHMARK(BM_WizardFinish)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cindral
