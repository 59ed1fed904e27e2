#pragma once

#include "model/Clock.h"
#include "model/Currency.h"
#include "model/PlanRecord.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace cindral {

// One account of the package's account list. Names are kept whole (UTF-8): matching the
// balance sheet's rows uses the full name.
struct LedgrinAccount {
    std::string AccountNumber;
    std::string ListID;
    std::string FullName;
    Integer AccountType = 0;  // 1 to 17, 0 for a type without a code
    Currency TotalBalance;
    bool IsActive = false;
    Integer Sublevel = 0;
};

// One data row of the monthly profit-and-loss report: month 1 is the report period's first.
struct HistoryRow {
    std::string Name;
    std::array<Currency, 12> Month{};  // Month[0] is month 1
    Currency Average;
    Currency Total;
    std::int32_t AccountIndex = -1;  // into the account list; -1 for none
    Integer AccountType = 0;
};

// One data row of the balance sheet, with the amount of its first amount column.
struct BalanceRow {
    std::string Name;
    Currency Amount;
    std::int32_t AccountIndex = -1;  // into the account list; -1 for none
    Integer AccountType = 0;
};

// The import's failure state. Flags: 1 the package's "company file not open" error, 2 the
// profit-and-loss report, 4 the account list, 8 the company data and 64 the balance sheet
// could not be read, 32 any other failed call; 70 as a whole when a response reported an
// error. Number is the failed call's error number (0 for a response that could not be read,
// 70 with flags 70); Text the description of the error that ended the opening.
struct ImportErrorState {
    std::int32_t Flags = 0;
    std::int64_t Number = 0;
    std::string Text;

    void Clear() { *this = ImportErrorState(); }
};

enum ImportErrorFlag : std::int32_t {
    kFlagCompanyNotOpen = 1,
    kFlagProfitAndLoss = 2,
    kFlagAccounts = 4,
    kFlagCompany = 8,
    kFlagOtherCall = 32,
    kFlagBalanceSheet = 64,
    kFlagErrorResponse = 70,
};

// The amount without its sign; the most negative amount gives the largest.
Currency AbsoluteAmount(Currency value);

// Months of a history row that the balance-sheet date has not completed (the month it falls in
// unless it is that month's last day, and every later month) repeat the last complete month;
// when even the first month is not complete, every month takes month 1's amount. Total := 0.
void FillFutureMonths(HistoryRow& row, CalendarDate start, CalendarDate balanceSheetDate);
// Total := the sum of the twelve months; throws cindral::Error when it does not fit.
void SumRowMonths(HistoryRow& row);

}  // namespace cindral
