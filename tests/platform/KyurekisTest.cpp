/*
 * Tests the calendar helpers. DateToDayNumber maps a year, month and day to a day count that is 0
 * at the first case below. It uses the Julian calendar up to the 1582 changeover and the Gregorian
 * one after it. WeekdayOf numbers weekdays with Sunday as 0, and RecordToday stores the local date
 * along with its day number and weekday.
 */
#include "platform/Kyurekis.h"

#include <gtest/gtest.h>

#include <ctime>

namespace kbs {
namespace {

TEST(DateToDayNumber, CountsModifiedJulianDaysAcrossBothCalendars) {
    struct Case {
        CalendarDate date;
        std::int32_t day;
    };
    // The two 1582 rows are eleven calendar days apart but only one day number apart, which is
    // where the calendars switch.
    for (const Case& c : std::initializer_list<Case>{
             {{1858, 11, 17}, 0},
             {{2000, 1, 1}, 51544},
             {{2000, 2, 29}, 51603},
             {{2000, 3, 1}, 51604},
             {{1900, 2, 28}, 15078},
             {{1900, 3, 1}, 15079},  // 1900 has no 29 February in the Gregorian calendar
             {{1582, 10, 4}, -100841},
             {{1582, 10, 15}, -100840},
             {{1500, 3, 1}, -131008},  // Julian: 1500 is a leap year there
             {{1500, 2, 29}, -131009},
             {{1, 1, 1}, -678577},
             {{10000, 12, 31}, 2973849},
         }) {
        SCOPED_TRACE(std::to_string(c.date.Year) + "-" + std::to_string(c.date.Month) + "-" +
                     std::to_string(c.date.Day));
        EXPECT_EQ(DateToDayNumber(c.date), c.day);
    }
}

TEST(DateToDayNumber, FieldsOutOfRangeGiveZero) {
    for (const CalendarDate& date :
         {CalendarDate{0, 1, 1}, CalendarDate{2000, 0, 1}, CalendarDate{2000, 1, 0},
          CalendarDate{-5, 1, 1}, CalendarDate{10001, 1, 1}, CalendarDate{2000, 10001, 1},
          CalendarDate{2000, 1, 10001}}) {
        // An out-of-range field gives 0, and therefore the weekday of day 0, which is 3.
        EXPECT_EQ(DateToDayNumber(date), 0);
        EXPECT_EQ(WeekdayOf(date), 3);
    }
}

TEST(WeekdayOf, CountsFromSunday) {
    EXPECT_EQ(WeekdayOf({2000, 1, 1}), 6);    // Saturday
    EXPECT_EQ(WeekdayOf({1858, 11, 17}), 3);  // Wednesday
    EXPECT_EQ(WeekdayOf({2024, 6, 9}), 0);    // Sunday
    EXPECT_EQ(WeekdayOf({1582, 10, 4}), 4);   // Thursday, followed by Friday 15 October
    EXPECT_EQ(WeekdayOf({1582, 10, 15}), 5);
}

CalendarDate LocalToday() {
    const std::time_t now = std::time(nullptr);
    // localtime_r fills a local struct, so the helper does not rely on the shared static buffer
    // that localtime uses.
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

TEST(Today, RecordsTheLocalDateWithItsNumbers) {
    const CalendarDate before = LocalToday();
    RecordToday();
    const CalendarDate after = LocalToday();
    // If the date changed between the two samples, RecordToday may have seen either day, so the
    // test is skipped.
    if (before != after) {
        GTEST_SKIP() << "midnight passed while recording";
    }
    EXPECT_EQ(Today(), before);
    EXPECT_EQ(TodayDayNumber(), DateToDayNumber(before));
    EXPECT_EQ(TodayWeekday(), WeekdayOf(before));
    EXPECT_GT(TodayDayNumber(), 60000);  // after 2022-02-25
}

}  // namespace
}  // namespace kbs
