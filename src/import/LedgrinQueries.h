#pragma once

#include "import/ImportLists.h"
#include "import/LedgrinSession.h"
#include "import/ResponseReaders.h"

#include <functional>
#include <vector>

namespace cindral {

// The queries of an open session. Each sends its request, reads the response into the list
// given and returns whether the session's error state is still clear, so that an import can
// keep its lists to itself until every query has succeeded.

// The account list replaces `accounts`; it is left as it was when the response is not read.
bool QueryAccounts(LedgrinSession& session, std::vector<LedgrinAccount>& accounts);
// The balance sheet's rows; `rows` is emptied first.
bool QueryBalanceSheet(LedgrinSession& session, std::vector<BalanceRow>& rows);
// The monthly profit and loss from `from` to `to`, months from the balance-sheet month on
// repeating the last month before it; `rows` is reset to one empty row first.
bool QueryProfitAndLoss(LedgrinSession& session, CalendarDate from, CalendarDate to, std::vector<HistoryRow>& rows);
// The company data into `info`; warnings and errors the package reports go to `show`.
bool QueryCompanyInfo(LedgrinSession& session, CompanyInfo& info,
                      const std::function<void(const LedgrinStatus&)>& show);

}  // namespace cindral
