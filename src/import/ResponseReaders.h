#pragma once

#include "import/ImportLists.h"
#include "model/Clock.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace cindral {

// The largest response the import reads.
inline constexpr std::size_t kMaxResponseBytes = 64u << 20;

// The eight texts of the company data, UTF-8; a text no value arrives for keeps what it held.
struct CompanyInfo {
    std::string Name;
    std::string LegalName;
    std::string Address;  // lines joined by CR LF; the state and postal code after a blank
    std::string Phone;
    std::string Email;
    std::string FirstMonthFiscalYear;
    std::string FirstMonthIncomeTaxYear;
    std::string CompanyType;
};

// A status the package reported that the user is to see: its severity ("Warning" or "Error")
// and its message.
struct LedgrinStatus {
    std::string Severity;
    std::string Message;
};

// The readers of the LedgrinXML responses. A response that is empty, not well-formed, too
// large or carries a document type does not load. An error status ("statusCode" not "0",
// "statusSeverity" "Error") ends a reader with false and no flag; any other status reads on.
// A response that does not load, and a failure while reading (a missing attribute, a number
// that does not fit), set the reader's flag in `errors` (the number stays: 0, or that of the failed call that left
// the response empty) and give false; the
// list then holds what was read so far.

// The host's product name (the last one read), "" when there is none or on any failure.
std::string ReadHostProductName(const std::string& response);

// Replaces `accounts` with the response's accounts (flag 4).
bool ParseAccounts(const std::string& response, std::vector<LedgrinAccount>& accounts, ImportErrorState& errors);

// The monthly profit and loss (flag 2): the list is cut to its first entry, then every data
// row with a column 2 starts an entry, columns 2 to 13 being months 1 to 12; months from the
// balance-sheet month on repeat the last month before it, and each row is totalled. A row
// whose months add up beyond any amount throws AmountTooLarge.
bool ParseProfitAndLoss(const std::string& response, CalendarDate start, CalendarDate balanceSheetDate,
                        std::vector<HistoryRow>& rows, ImportErrorState& errors);

// The balance sheet (flag 64): as the profit and loss, with the amount of column 2 only.
bool ParseBalanceSheet(const std::string& response, std::vector<BalanceRow>& rows, ImportErrorState& errors);

// The date of the balance sheet's amount column (flag 64): sets `date` from the title of row 1
// of the second column description on, and `differs` when it is not today.
void ReadBalanceSheetDate(const std::string& response, CalendarDate today, CalendarDate& date, bool& differs,
                          ImportErrorState& errors);

// The company data (flag 8). A status with a message other than "0" is shown through `show`
// for "Warning" (reading goes on) and "Error" (false).
bool ParseCompanyInfo(const std::string& response, CompanyInfo& info, ImportErrorState& errors,
                      const std::function<void(const LedgrinStatus&)>& show);

}  // namespace cindral
