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

#include <filesystem>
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

// Opens a session on the company file, imports its beginning balances and closes it, once an
// iteration.
void ImportBeginningBalances(benchmark::State& state, const std::string& companyFile) {
    const FixedClock clock({2026, 1, 15});
    for (auto _ : state) {
        LedgrinFacts facts;
        LedgrinSession session(LocalProcessorFactory(companyFile), facts, clock, "Cindral");
        session.Open();
        auto table = std::make_unique<AccountRowTable>();
        std::string failure;
        if (!session.Opened() || !FetchBeginningBalances(session, *table, failure))
            state.SkipWithError("import failed");
        session.Close();
        benchmark::DoNotOptimize(table->Rows[1].Amount[1]);
    }
}

void BM_BeginningBalanceImport(benchmark::State& state) {
    const BenchFile file;
    ImportBeginningBalances(state, file.path);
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

// A company file of 100,000 balance-sheet accounts (14 MB, under the 16 MiB cap): every fifth
// a sub-account, whose balance the import adds into its parent's, and many balances equal.
std::string ManyAccountsText() {
    static const char* kTypes[] = {"Bank",
                                   "AccountsReceivable",
                                   "OtherCurrentAsset",
                                   "FixedAsset",
                                   "AccountsPayable",
                                   "CreditCard",
                                   "LongTermLiability",
                                   "Equity"};
    std::string text = "<CompanyFile asOf=\"2025-12-31\" versions=\"2.0\">";
    text.reserve(15u << 20);
    for (int i = 0; i < 100000; ++i) {
        const std::string name = i % 5 == 4 ? "Holding account number " + std::to_string(i - 1) +
                                                  ":Sub-account of the holding account " + std::to_string(i)
                                            : "Holding account number " + std::to_string(i);
        text += "<Account name=\"" + name + "\" number=\"" + std::to_string(100000 + i) + "\" type=\"" + kTypes[i % 8] +
                "\" balance=\"" + std::to_string(1000 + i % 997) + ".25\"/>\n";
    }
    return text + "</CompanyFile>";
}

// A beginning-balance import of 100,000 accounts, as BM_BeginningBalanceImport.
void BM_BeginningBalanceImportOf100000Accounts(benchmark::State& state) {
    const TempCompanyFile file("cindral-bench-many-accounts.xml", ManyAccountsText());
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(file.path)) / (1 << 20);
    ImportBeginningBalances(state, file.path);
}
BENCHMARK(BM_BeginningBalanceImportOf100000Accounts)->Unit(benchmark::kMillisecond)->Iterations(3);

// Files that fill the 16 MiB cap with attributes: elements with as many attributes as one may
// have (read), and one element with 100,000 (refused before the XML reader sees it).
std::string AttributesText(int perElement, std::size_t bytes) {
    std::string text = "<CompanyFile asOf=\"2025-12-31\">";
    text.reserve(bytes + 1024);
    for (int element = 0; text.size() < bytes - 4096; ++element) {
        text += "<Company";
        for (int a = 0; a < perElement && text.size() < bytes - 4096; ++a) {
            text += " attribute" + std::to_string(a) + "=\"value " + std::to_string(element) + "\"";
        }
        text += "/>\n";
    }
    return text + "</CompanyFile>";
}

void BM_ReadFileOfMostAttributes(benchmark::State& state) {
    const std::string text = AttributesText(static_cast<int>(kMaxXmlAttributes), kMaxCompanyFileBytes);
    state.counters["MB"] = static_cast<double>(text.size()) / (1 << 20);
    for (auto _ : state) {
        if (!ReadCompanyFile(text)) state.SkipWithError("refused");
    }
}
BENCHMARK(BM_ReadFileOfMostAttributes)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same 16 MiB as the smallest elements there can be: the most elements a file can hold.
void BM_ReadFileOfMostElements(benchmark::State& state) {
    std::string text = "<CompanyFile asOf=\"2025-12-31\">";
    while (text.size() < kMaxCompanyFileBytes - 64) text += "<a/>";
    text += "</CompanyFile>";
    state.counters["MB"] = static_cast<double>(text.size()) / (1 << 20);
    for (auto _ : state) {
        if (!ReadCompanyFile(text)) state.SkipWithError("refused");
    }
}
BENCHMARK(BM_ReadFileOfMostElements)->Unit(benchmark::kMillisecond)->Iterations(3);

// The shapes that cost a reading the most under the cap: the most accounts a file can hold,
// each read into an account, and the most elements inside the Company, all kept.
void ReadFileOfShape(benchmark::State& state, const std::string& text) {
    state.counters["MB"] = static_cast<double>(text.size()) / (1 << 20);
    for (auto _ : state) {
        if (!ReadCompanyFile(text)) state.SkipWithError("refused");
    }
}

void BM_ReadFileOfMostAccounts(benchmark::State& state) {
    std::string text = "<CompanyFile asOf=\"2025-12-31\">";
    text.reserve(kMaxCompanyFileBytes);
    while (text.size() < kMaxCompanyFileBytes - 64) text += "<Account name=\"a\"/>";
    ReadFileOfShape(state, text + "</CompanyFile>");
}
BENCHMARK(BM_ReadFileOfMostAccounts)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReadFileOfMostCompanyElements(benchmark::State& state) {
    std::string text = "<CompanyFile asOf=\"2025-12-31\"><Company>";
    text.reserve(kMaxCompanyFileBytes);
    while (text.size() < kMaxCompanyFileBytes - 64) text += "<a/>";
    ReadFileOfShape(state, text + "</Company></CompanyFile>");
}
BENCHMARK(BM_ReadFileOfMostCompanyElements)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RefuseElementOf100000Attributes(benchmark::State& state) {
    const std::string text = AttributesText(100000, 2u << 20);
    state.counters["MB"] = static_cast<double>(text.size()) / (1 << 20);
    for (auto _ : state) {
        XmlReadFailure failure;
        if (ReadCompanyFile(text, &failure)) state.SkipWithError("read");
    }
}
BENCHMARK(BM_RefuseElementOf100000Attributes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cindral
