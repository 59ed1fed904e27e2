#pragma once

namespace cindral {

struct CalendarDate {
    int Year = 0;
    int Month = 0;  // 1 to 12
    int Day = 0;    // 1 to 31
};

// Today's date, injectable so that tests can fix it.
class Clock {
public:
    virtual ~Clock() = default;
    virtual CalendarDate Today() const = 0;
};

// The local date of the system clock.
class SystemClock final : public Clock {
public:
    CalendarDate Today() const override;
};

// A clock that always answers the same date.
class FixedClock final : public Clock {
public:
    explicit FixedClock(CalendarDate date) : date_(date) {}
    CalendarDate Today() const override { return date_; }
    void Set(CalendarDate date) { date_ = date; }

private:
    CalendarDate date_;
};

}  // namespace cindral
