// The beginning-balance import as a click on the interview's link runs it, without the boxes:
// a session opened on a company file of 500 accounts (250 on the balance sheet, 250 income and
// expense accounts with twelve months each), the account list and the balance sheet queried,
// read and turned into the balance rows, the session closed. Also its parts: reading the file,
// and the account and balance-sheet responses alone.
#include "import/BeginningBalances.h"
#include "import/CompanyFile.h"
#include "import/LedgrinRequests.h"
#include "import/LocalProcessor.h"
#include "import/ResponseReaders.h"
#include "import/ResponseWriter.h"

#include "TempCompanyFile.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace cindral {
namespace {

std::string CompanyText() {
    static const char* kBalanceTypes[] = {
        "Bank",       "AccountsReceivable",    "OtherCurrentAsset", "FixedAsset", "OtherAsset", "AccountsPayable",
        "CreditCard", "OtherCurrentLiability", "LongTermLiability", "Equity"};
    static const char* kFlowTypes[] = {"Income", "OtherIncome", "CostOfGoodsSold", "Expense", "OtherExpense"};
    std::string text =
        "<CompanyFile asOf=\"2025-12-31\" product=\"Ledgrin Pro 2025\" versions=\"2.0\">"
        "<Company><CompanyName>Bench Co</CompanyName></Company>";
    for (int i = 0; i < 250; ++i) {
        const std::string name =
            (i % 5 == 4 ? "Group " + std::to_string(i / 5) + ":Account " : "Account ") + std::to_string(i);
        text += "<Account name=\"" + name + "\" number=\"" + std::to_string(1000 + i) + "\" type=\"" +
                kBalanceTypes[i % 10] + "\" balance=\"" + std::to_string(1000 + 37 * i) + ".50\"/>";
    }
    for (int i = 0; i < 250; ++i) {
        text += "<Account name=\"Flow " + std::to_string(i) + "\" number=\"" + std::to_string(4000 + i) + "\" type=\"" +
                kFlowTypes[i % 5] + "\">";
        for (int m = 1; m <= 12; ++m) {
            text += "<Month of=\"2025-" + std::string(m < 10 ? "0" : "") + std::to_string(m) + "\" amount=\"" +
                    std::to_string(100 * m + i) + ".25\"/>";
        }
        text += "</Account>";
    }
    return text + "</CompanyFile>";
}

struct BenchFile : TempCompanyFile {
    BenchFile() : TempCompanyFile("cindral-bench-company.xml", CompanyText()) {}
};

void BM_BeginningBalanceImport(benchmark::State& state) {
    const BenchFile file;
    const FixedClock clock({2026, 1, 15});
    for (auto _ : state) {
        LedgrinFacts facts;
        LedgrinSession session(LocalProcessorFactory(file.path), facts, clock, "Cindral");
        session.Open();
        auto table = std::make_unique<AccountRowTable>();
        std::string failure;
        if (!session.Opened() || !FetchBeginningBalances(session, *table, failure))
            state.SkipWithError("import failed");
        session.Close();
        benchmark::DoNotOptimize(table->Rows[1].Amount[1]);
    }
}
BENCHMARK(BM_BeginningBalanceImport)->Unit(benchmark::kMillisecond);

void BM_ReadCompanyFile(benchmark::State& state) {
    const std::string text = CompanyText();
    for (auto _ : state) benchmark::DoNotOptimize(ReadCompanyFile(text));
}
BENCHMARK(BM_ReadCompanyFile)->Unit(benchmark::kMillisecond);

void BM_ReadResponses(benchmark::State& state) {
    const std::optional<CompanyFileData> file = ReadCompanyFile(CompanyText());
    const std::string accounts = WriteResponse(*file, LedgrinRequest{"AccountQueryRq", "", {}, {}});
    const std::string balance =
        WriteResponse(*file, LedgrinRequest{"GeneralSummaryReportQueryRq", "BalanceSheetStandard", {}, {}});
    for (auto _ : state) {
        ImportErrorState errors;
        std::vector<LedgrinAccount> list;
        std::vector<BalanceRow> rows;
        ParseAccounts(accounts, list, errors);
        ParseBalanceSheet(balance, rows, errors);
        benchmark::DoNotOptimize(rows.size());
    }
}
BENCHMARK(BM_ReadResponses)->Unit(benchmark::kMillisecond);

void BM_WriteResponses(benchmark::State& state) {
    const std::optional<CompanyFileData> file = ReadCompanyFile(CompanyText());
    for (auto _ : state) {
        benchmark::DoNotOptimize(WriteResponse(*file, LedgrinRequest{"AccountQueryRq", "", {}, {}}));
        benchmark::DoNotOptimize(
            WriteResponse(*file, LedgrinRequest{"GeneralSummaryReportQueryRq", "BalanceSheetStandard", {}, {}}));
    }
}
BENCHMARK(BM_WriteResponses)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cindral
