// Calendar day counts of the local clock: days since 1970 and the day of the year, across
// month, year and leap-year ends, and a clock put in the device's place.

#include <gtest/gtest.h>

#include <string>

#include "platform/base/LocalTime.h"

using namespace platform;

namespace {

// One row of the date table: the name labels the generated test, sinceEpoch may be negative, and
// ofYear starts at 1.
struct DayCase {
    const char* name;
    int year, month, day;
    long long sinceEpoch;
    int ofYear;
};

class CalendarDays : public ::testing::TestWithParam<DayCase> {};

TEST_P(CalendarDays, CountFromTheDateAlone) {
    const DayCase& c = GetParam();
    LocalDateTime d;
    d.year = c.year;
    d.month = c.month;
    d.day = c.day;
    // A late hour must not push the count on to the next day.
    d.hour = 23;
    EXPECT_EQ(d.DaysSinceEpoch(), c.sinceEpoch);
    EXPECT_EQ(d.DayOfYear(), c.ofYear);
}

// 1 March shows the leap rule: 31 + 29 + 1 = 61 in 2000, but 31 + 28 + 1 = 60 in 2100, a century
// not divisible by 400.
INSTANTIATE_TEST_SUITE_P(Dates, CalendarDays,
                         ::testing::Values(DayCase{"TheEpoch", 1970, 1, 1, 0, 1}, DayCase{"TheDayBefore", 1969, 12, 31, -1, 365},
                                           DayCase{"TwentyThousand", 2024, 10, 4, 20000, 278},
                                           DayCase{"EndOfALeapYear", 2024, 12, 31, 20088, 366},
                                           DayCase{"TheNextNewYear", 2025, 1, 1, 20089, 1},
                                           DayCase{"LeapDay", 2024, 2, 29, 19782, 60},
                                           DayCase{"NoLeapDayIn1900sPlace", 2100, 3, 1, 47541, 60},
                                           DayCase{"LeapCentury", 2000, 3, 1, 11017, 61}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LocalClock, AnswersFromTheClockPutInPlaceUntilItIsTakenAway) {
    LocalDateTime fixed;
    fixed.year = 2030;
    // The lambda holds its own copy of the date. The clock is shared by the whole process, so it
    // has to be taken away again below.
    LocalTime::SetClock([fixed] { return fixed; });
    EXPECT_EQ(LocalTime::Now().year, 2030);
    LocalTime::SetClock(nullptr);
    const LocalDateTime now = LocalTime::Now();
    // The real date differs from run to run, so it is held to bounds rather than to a value.
    EXPECT_GE(now.year, 2024);
    EXPECT_GE(now.month, 1);
    EXPECT_LE(now.month, 12);
}

}  // namespace
