#pragma once
// The device's local date and time (the calendar the player sees), with a clock tests can put in
// its place. Day counts are taken from the calendar date alone, so two dates a day apart always
// count one apart, across month and year ends, whatever the time of day.

#include <cstdint>
#include <functional>

namespace platform {

struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;

    // 1 for 1 January, up to 366 on 31 December of a leap year.
    int DayOfYear() const;
    // Days from 1970-01-01 to this date (negative before it).
    std::int64_t DaysSinceEpoch() const;
};

class LocalTime {
public:
    static LocalDateTime Now();
    // Makes Now() answer from `clock`; an empty function goes back to the device's clock.
    static void SetClock(std::function<LocalDateTime()> clock);
};

}  // namespace platform
