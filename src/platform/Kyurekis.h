#pragma once
// Day arithmetic for the calendar side: Modified Julian Day numbers and weekdays of calendar
// dates, and today's date recorded at start-up.

#include <cstdint>

namespace kbs {

struct CalendarDate {
    std::int32_t Year = 0;
    std::int32_t Month = 0;  // 1-12
    std::int32_t Day = 0;    // 1-31

    bool operator==(const CalendarDate&) const = default;
};

// The Modified Julian Day of `date` (Julian calendar up to 1582-10-04, Gregorian after), or 0
// when a field is below 1 or above 10000.
std::int32_t DateToDayNumber(const CalendarDate& date);

// 0 Sunday, 1 Monday, ... 6 Saturday. An out-of-range date gives 3, the weekday of day 0.
std::int32_t WeekdayOf(const CalendarDate& date);

// The start-up step: records today's local date with its weekday and day number.
void RecordToday();
// Today's date as recorded. Asked before start-up, these record it first.
const CalendarDate& Today();
std::int32_t TodayWeekday();
std::int32_t TodayDayNumber();

}  // namespace kbs
