#pragma once
// Japanese public holidays for the calendar side: the built-in holiday rules, and the dated
// holidays that the user may list in "Holiday.tkd" beside the program.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kbs {

// One rule of the built-in table.
struct RHoliday {
    std::string Name;  // CP932
    std::int32_t Month = 0;
    std::int32_t Day = 0;  // 0 when Rule computes the day
    std::int32_t FromYear = 0;
    std::int32_t FromMonth = 0;
    std::int32_t FromDay = 0;
    std::int32_t ToYear = 0;  // 2150-12-31 stands for an open end
    std::int32_t ToMonth = 0;
    std::int32_t ToDay = 0;
    // 0 fixed date; 1 vernal equinox day in Month; 2 autumnal equinox day in Month; 3 second
    // Monday of January; 4 second Monday of October; 5 third Monday of July; 6 third Monday
    // of September.
    std::int32_t Rule = 0;
};

inline constexpr std::size_t kBuiltInHolidayCount = 46;

// The built-in rules. Rows 0 and 1 carry only the names of the substitute holiday and of the
// day between two holidays, which follow from the others.
const std::array<RHoliday, kBuiltInHolidayCount>& BuiltInHolidays();

// One line of the holiday file.
struct RUserHoliday {
    std::int32_t Year = 0;   // 9999 when the line's year is no number
    std::uint8_t Month = 0;  // 99 when no number
    std::uint8_t Day = 0;    // 99 when no number
    std::string Name;        // CP932, at most 80 bytes
};

// One year table of the calendar side, which fills it.
using TDateTable = std::array<std::uint8_t, 744>;

inline constexpr const char* kHolidayFileName = "Holiday.tkd";

class THoliday {
  public:
    // Reads "Holiday.tkd" from the folder of the running program.
    THoliday();
    // Reads the holiday file `fileName` (UTF-8). A missing file gives no user holidays; a file
    // that exists but cannot be read (a folder, no permission) throws EFOpenError.
    explicit THoliday(const std::string& fileName);

    std::vector<RUserHoliday> UserHolidays;
    std::vector<TDateTable> DateTables;
};

// The user holiday of one line, in fixed byte columns: year 1-4, month 6-7, day 9-10, name
// from 12 on.
RUserHoliday ParseHolidayLine(const std::string& line);

// The program's holiday table. Created and destroyed by the start-up object in the program's
// start-up order; used before start-up or after shutdown, it is created on first use and
// lives until DestroyHolidayTable or exit.
THoliday& HolidayTable();
void CreateHolidayTable();
void DestroyHolidayTable();

}  // namespace kbs
