#include "import/ImportLists.h"

#include "import/ImportText.h"

#include <cstdint>
#include <limits>

namespace cindral {

Currency AbsoluteAmount(Currency value) {
    if (value.Raw() == std::numeric_limits<std::int64_t>::min())
        return Currency::FromRaw(std::numeric_limits<std::int64_t>::max());
    return value < Currency() ? -value : value;
}

void FillFutureMonths(HistoryRow& row, CalendarDate start, CalendarDate balanceSheetDate) {
    row.Total = Currency();
    // A month is history when the balance-sheet date is on or after its last day; the month the
    // books are still open in, and any later one, repeats the last complete month.
    std::size_t last = 0;
    CalendarDate d = start;
    for (std::size_t i = 0; i < row.Month.size(); ++i) {
        const CalendarDate lastDay = MakeDateWithCarry(d.Year, static_cast<long long>(d.Month) + 1, 0);
        if (!IsBefore(balanceSheetDate, lastDay)) {
            last = i;
        } else {
            row.Month[i] = row.Month[last];
        }
        d = AddMonths(d, 1);
    }
}

void SumRowMonths(HistoryRow& row) {
    Currency total;
    for (const Currency& month : row.Month) total += month;
    row.Total = total;
}

}  // namespace cindral
