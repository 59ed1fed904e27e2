/*
 * Runs the four data queries over an open session. Each builds its request with the session's
 * country prefix, sends it, and passes the response and the session's error state to a reader. It
 * returns true only when the reader succeeded and the session's flags are still clear. A failed
 * Send returns an empty response and sets the flags, so the result is false even if the reader
 * accepts the empty text.
 */
#include "import/LedgrinQueries.h"

#include "import/LedgrinRequests.h"

namespace cindral {

bool QueryAccounts(LedgrinSession& session, std::vector<LedgrinAccount>& accounts) {
    const std::string response = session.Send(AccountRequest(session.Facts().CountryCode));
    std::vector<LedgrinAccount> read;
    const bool ok = ParseAccounts(response, read, session.Errors());
    // The parsed list is moved in only on a successful read, so a failed read leaves the caller's
    // accounts as they were. A read that succeeds in a session whose flags are already set still
    // replaces them, yet returns false.
    if (ok) accounts = std::move(read);
    return ok && session.Opened();
}

bool QueryBalanceSheet(LedgrinSession& session, std::vector<BalanceRow>& rows) {
    rows.clear();
    const std::string response = session.Send(BalanceSheetRequest(session.Facts().CountryCode));
    const bool ok = ParseBalanceSheet(response, rows, session.Errors());
    return ok && session.Opened();
}

bool QueryProfitAndLoss(LedgrinSession& session, CalendarDate from, CalendarDate to, std::vector<HistoryRow>& rows) {
    // Rows from any earlier call are dropped, even when this query fails.
    rows.assign(1, HistoryRow());
    const std::string response = session.Send(ProfitAndLossRequest(session.Facts().CountryCode, from, to));
    // The balance-sheet date learnt when the session opened goes to the reader along with `from`.
    const bool ok = ParseProfitAndLoss(response, from, session.Facts().BalanceSheetDate, rows, session.Errors());
    return ok && session.Opened();
}

bool QueryCompanyInfo(LedgrinSession& session, CompanyInfo& info,
                      const std::function<void(const LedgrinStatus&)>& show) {
    const std::string response = session.Send(CompanyRequest(session.Facts().CountryCode));
    const bool ok = ParseCompanyInfo(response, info, session.Errors(), show);
    return ok && session.Opened();
}

}  // namespace cindral
