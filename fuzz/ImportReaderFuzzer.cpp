#include "import/BeginningBalances.h"
#include "import/CompanyFile.h"
#include "import/ResponseReaders.h"
#include "import/ResponseWriter.h"
#include "import/XmlPlainReader.h"
#include "model/Error.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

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

bool SameTree(const cindral::XmlElement& a, const cindral::XmlElement& b) {
    if (a.Name != b.Name || a.Line != b.Line || a.Attributes != b.Attributes || a.OwnText != b.OwnText ||
        a.Children.size() != b.Children.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.Children.size(); ++i) {
        if (!SameTree(a.Children[i], b.Children[i])) return false;
    }
    return true;
}

// What the plain reader reads, Qt's reader must read the same, whole and up to a stop.
void CompareReaders(const std::string& input) {
    for (const std::string_view stop : {std::string_view(), std::string_view("ReportData")}) {
        std::size_t rest = 0;
        const std::optional<cindral::XmlElement> plain = cindral::ReadPlainXml(input, nullptr, stop, rest);
        if (!plain) continue;
        cindral::XmlReadFailure failure;
        const std::optional<cindral::XmlElement> general =
            cindral::ReadGeneralXml(input, cindral::kMaxResponseBytes, &failure, nullptr, stop);
        // Qt's reader refuses a text with a start tag of too many attributes wherever it lies,
        // beyond the stop too, where the plain reader does not look (a document read up to a
        // stop is refused for it all the same: see ReadDocument).
        if (!general && !stop.empty() && failure.What.find("attributes") != std::string::npos) continue;
        if (!general || !SameTree(*plain, *general)) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    CompareReaders(input);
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
