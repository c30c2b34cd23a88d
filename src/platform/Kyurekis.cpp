/*
 * Turns calendar dates into Modified Julian Day numbers and weekdays. Today's local date is kept
 * in `today`, filled by RecordToday at start-up or by the first query that finds it empty; a later
 * RecordToday call overwrites it.
 */
#include "platform/Kyurekis.h"

#include <ctime>
#include <optional>

namespace kbs {
namespace {

constexpr std::int32_t kLastJulianDate = 15821004;

struct TodayRecord {
    CalendarDate date;
    std::int32_t weekday = 0;
    std::int32_t dayNumber = 0;
};

constinit std::optional<TodayRecord> today;

const TodayRecord& Recorded() {
    if (!today) {
        RecordToday();
    }
    return *today;
}

CalendarDate LocalDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace

std::int32_t DateToDayNumber(const CalendarDate& date) {
    std::int32_t y = date.Year;
    std::int32_t m = date.Month;
    const std::int32_t d = date.Day;
    if (y < 1 || m < 1 || d < 1 || y > 10000 || m > 10000 || d > 10000) {
        return 0;
    }
    // January and February count as months 13 and 14 of the year before.
    if (m <= 2) {
        m += 12;
        y -= 1;
    }
    // For 2000-01-01: m = 13, y = 1999, t = 730134 + 336 + 1 = 730471, and the Gregorian branch
    // gives 730471 + 4 - 19 - 678912 = 51544.
    const std::int32_t t = y * 36525 / 100 + (m - 2) * 3059 / 100 + d;
    // Compared as yyyymmdd, using the shifted year and month.
    if (y * 10000 + m * 100 + d <= kLastJulianDate) {
        return t - 678914;
    }
    return t + y / 400 - y / 100 - 678912;
}

std::int32_t WeekdayOf(const CalendarDate& date) {
    // 2000-01-01 gives (51544 + 2400002) % 7 = 6, a Saturday.
    return (DateToDayNumber(date) + 2400002) % 7;
}

void RecordToday() {
    const CalendarDate date = LocalDate();
    today = TodayRecord{date, WeekdayOf(date), DateToDayNumber(date)};
}

const CalendarDate& Today() {
    return Recorded().date;
}
std::int32_t TodayWeekday() {
    return Recorded().weekday;
}
std::int32_t TodayDayNumber() {
    return Recorded().dayNumber;
}

}  // namespace kbs
