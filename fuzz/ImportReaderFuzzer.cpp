#include "import/BeginningBalances.h"
#include "import/CompanyFile.h"
#include "import/ResponseReaders.h"
#include "import/ResponseWriter.h"
#include "model/Error.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void ReadAsResponse(const std::string& input) {
    using namespace cindral;
    ImportErrorState errors;
    std::vector<LedgrinAccount> accounts;
    ParseAccounts(input, accounts, errors);
    std::vector<BalanceRow> rows;
    ParseBalanceSheet(input, rows, errors);
    std::vector<HistoryRow> history(1);
    try {
        ParseProfitAndLoss(input, {2003, 1, 1}, {2003, 6, 30}, history, errors);
    } catch (const AmountTooLarge&) {
        // months adding up beyond any amount stop the import with a message
    }
    if (history.empty()) std::abort();  // the list always keeps its first entry
    CalendarDate date{2003, 12, 31};
    bool differs = false;
    ReadBalanceSheetDate(input, {2004, 1, 1}, date, differs, errors);
    CompanyInfo info;
    ParseCompanyInfo(input, info, errors, {});
    ReadHostProductName(input);
    // The balance stages on whatever was read: indexes are never followed outside the list.
    AccountRowTable table;
    try {
        SortAccountsByBalance(accounts);
        CollapseBalanceRows(rows);
        MatchBalanceRows(rows, accounts);
        FillBalanceAccountRows(rows, accounts, table);
    } catch (const Error&) {
        // a balance no plan can hold: the import stops with a message
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    ReadAsResponse(input);
    if (const std::optional<cindral::CompanyFileData> file = cindral::ReadCompanyFile(input)) {
        // What our processor writes from a file it read must read back.
        for (const char* type : {"BalanceSheetStandard", "ProfitAndLossStandard"}) {
            cindral::LedgrinRequest request{"GeneralSummaryReportQueryRq", type, {2003, 1, 1}, {2003, 12, 31}};
            ReadAsResponse(cindral::WriteResponse(*file, request));
        }
        cindral::LedgrinRequest accounts{"AccountQueryRq", "", {}, {}};
        ReadAsResponse(cindral::WriteResponse(*file, accounts));
    }
    return 0;
}
