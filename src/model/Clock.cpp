/*
 * Turns the current system time into a local calendar date, adjusting tm's 1900-based year and
 * 0-based month.
 */
#include "model/Clock.h"

#include <ctime>

namespace cindral {

CalendarDate SystemClock::Today() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace cindral
