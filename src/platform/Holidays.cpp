/*
 * Supplies the built-in holiday rules and the user's dated holidays. The rules are UTF-8 rows,
 * converted to RHoliday with CP932 names once, on the first BuiltInHolidays call. THoliday reads
 * the user file, by default Holiday.tkd from the program's folder, and turns every line into an
 * RUserHoliday through ParseHolidayLine, which reads fixed byte columns with Column and DecimalOr.
 * One THoliday for the whole process lives in holidayTable, which HolidayTable, CreateHolidayTable
 * and DestroyHolidayTable reach.
 */
#include "platform/Holidays.h"

#include <filesystem>
#include <string_view>

#include "base/Encoding.h"
#include "base/StringList.h"
#include "platform/FileReader.h"
#include "platform/ProcessObject.h"
#include "platform/ProgramPath.h"

namespace kbs {
namespace {

struct HolidayRow {
    std::string_view name;  // UTF-8; becomes CP932 once, on first use
    std::int32_t month, day, fromYear, fromMonth, fromDay, toYear, toMonth, toDay, rule;
};

// clang-format off
constexpr std::array<HolidayRow, kBuiltInHolidayCount> kHolidayRows{{
    {"振替休日", 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"国民の休日", 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"四方拝", 1, 1, 1878, 6, 1, 1948, 7, 19, 0},
    {"元始祭", 1, 3, 1873, 10, 14, 1948, 7, 19, 0},
    {"新年宴会", 1, 5, 1873, 10, 14, 1948, 7, 19, 0},
    {"神武天皇祭", 1, 29, 1873, 1, 29, 1873, 10, 13, 0},
    {"孝明天皇祭", 1, 30, 1873, 10, 14, 1912, 7, 29, 0},
    {"紀元節", 2, 11, 1873, 10, 14, 1948, 7, 19, 0},
    {"春季皇霊祭", 3, 0, 1878, 6, 1, 1948, 7, 19, 1},
    {"神武天皇祭", 4, 3, 1873, 10, 14, 1948, 7, 19, 0},
    {"天長節", 4, 29, 1927, 4, 29, 1948, 7, 18, 0},
    {"天皇誕生日", 4, 29, 1948, 7, 19, 1989, 2, 16, 0},
    {"明治天皇祭", 7, 30, 1912, 7, 30, 1926, 12, 24, 0},
    {"天長節", 8, 31, 1912, 7, 30, 1913, 10, 30, 0},
    {"神嘗祭", 9, 17, 1873, 10, 14, 1879, 10, 16, 0},
    {"秋期皇霊祭", 9, 0, 1878, 6, 1, 1948, 7, 19, 2},
    {"神嘗祭", 10, 17, 1879, 10, 17, 1948, 7, 19, 0},
    {"天長節", 10, 31, 1913, 10, 31, 1927, 4, 28, 0},
    {"新嘗祭", 11, 23, 1873, 10, 14, 1948, 7, 19, 0},
    {"天長節", 11, 3, 1873, 1, 4, 1912, 7, 29, 0},
    {"明治節", 11, 3, 1927, 10, 1, 1948, 7, 19, 0},
    {"大正天皇祭", 12, 25, 1926, 12, 25, 1948, 7, 19, 0},
    {"元日", 1, 1, 1948, 7, 20, 2150, 12, 31, 0},
    {"成人の日", 1, 15, 1948, 7, 20, 1999, 12, 31, 0},
    {"成人の日", 1, 0, 2000, 1, 1, 2150, 12, 31, 3},
    {"建国記念の日", 2, 11, 1966, 12, 9, 2150, 12, 31, 0},
    {"春分の日", 3, 0, 1948, 7, 20, 2150, 12, 31, 1},
    {"みどりの日", 4, 29, 1989, 2, 17, 2006, 12, 31, 0},
    {"昭和の日", 4, 29, 2007, 1, 1, 2150, 12, 31, 0},
    {"憲法記念日", 5, 3, 1948, 7, 20, 2150, 12, 31, 0},
    {"みどりの日", 5, 4, 2007, 1, 1, 2150, 12, 31, 0},
    {"こどもの日", 5, 5, 1948, 7, 20, 2150, 12, 31, 0},
    {"海の日", 7, 20, 1996, 7, 20, 2002, 12, 31, 0},
    {"海の日", 7, 0, 2003, 1, 1, 2150, 12, 31, 5},
    {"敬老の日", 9, 15, 1966, 6, 25, 2002, 12, 31, 0},
    {"敬老の日", 9, 0, 2003, 1, 1, 2150, 12, 31, 6},
    {"秋分の日", 9, 0, 1948, 7, 20, 2150, 12, 31, 2},
    {"体育の日", 10, 10, 1966, 6, 25, 1999, 12, 31, 0},
    {"体育の日", 10, 0, 2000, 1, 1, 2150, 12, 31, 4},
    {"文化の日", 11, 3, 1948, 7, 20, 2150, 12, 31, 0},
    {"勤労感謝の日", 11, 23, 1948, 7, 20, 2150, 12, 31, 0},
    {"天皇誕生日", 12, 23, 1989, 2, 17, 2150, 12, 31, 0},
    {"結婚の儀", 4, 10, 1959, 4, 10, 1959, 4, 10, 0},
    {"大喪の礼", 2, 24, 1989, 2, 24, 1989, 2, 24, 0},
    {"即位礼正殿の儀", 11, 12, 1990, 11, 12, 1990, 11, 12, 0},
    {"結婚の儀", 6, 9, 1993, 6, 9, 1993, 6, 9, 0},
}};
// clang-format on

constexpr std::size_t kNameLimit = 80;
constexpr std::int32_t kNoYear = 9999;
constexpr std::int32_t kNoMonthOrDay = 99;

std::array<RHoliday, kBuiltInHolidayCount> ConvertRows() {
    std::array<RHoliday, kBuiltInHolidayCount> holidays;
    for (std::size_t i = 0; i < kHolidayRows.size(); ++i) {
        const HolidayRow& row = kHolidayRows[i];
        holidays[i] = {Sj(row.name), row.month,  row.day,     row.fromYear, row.fromMonth,
                       row.fromDay,  row.toYear, row.toMonth, row.toDay,    row.rule};
    }
    return holidays;
}

// Bytes `first` to `last` (1-based) of `line`, as far as the line reaches.
std::string_view Column(std::string_view line, std::size_t first, std::size_t last) {
    // Columns are 1-based and inclusive, and substr clips a short line: for "2024 5", columns 6-7
    // give "5" and columns 9-10 give an empty view, which DecimalOr turns into its fallback.
    if (first > line.size()) {
        return {};
    }
    return line.substr(first - 1, last - first + 1);
}

// A whole decimal number with optional leading blanks and sign, or `fallback`.
std::int32_t DecimalOr(std::string_view field, std::int32_t fallback) {
    // Only leading blanks are skipped: " 5" gives 5, but "5 ", an empty field, a lone sign or any
    // other byte gives `fallback`.
    std::size_t i = field.find_first_not_of(' ');
    if (i == std::string_view::npos) {
        return fallback;
    }
    const bool negative = field[i] == '-';
    if (field[i] == '+' || field[i] == '-') {
        ++i;
    }
    if (i == field.size()) {
        return fallback;
    }
    std::int32_t value = 0;
    for (; i < field.size(); ++i) {
        if (field[i] < '0' || field[i] > '9') {
            return fallback;
        }
        value = value * 10 + (field[i] - '0');  // at most four digits: no overflow
    }
    return negative ? -value : value;
}

// Empty when the program's folder is unknown: the current folder is no stand-in for it.
std::string DefaultHolidayFile() {
    const std::string folder = ProgramFolder();
    // The file name is appended to the folder string as it stands, with no separator added here.
    return folder.empty() ? std::string() : folder + kHolidayFileName;
}

// constinit makes this static initialisation, done before any dynamic initialiser runs, so
// HolidayTable may be called from other start-up code; the lambda builds a THoliday from the
// default file.
constinit ProcessObject<THoliday> holidayTable([] { return std::make_unique<THoliday>(); });

}  // namespace

const std::array<RHoliday, kBuiltInHolidayCount>& BuiltInHolidays() {
    // A function-local static, so the conversion runs once, on the first call, and later calls
    // share the result.
    static const std::array<RHoliday, kBuiltInHolidayCount> holidays = ConvertRows();
    return holidays;
}

RUserHoliday ParseHolidayLine(const std::string& line) {
    RUserHoliday holiday;
    // A blank line gives year 9999, month 99, day 99 and an empty name, since every column lies
    // past its end.
    holiday.Year = DecimalOr(Column(line, 1, 4), kNoYear);
    // Month and day keep their low 8 bits, as the one-byte fields they are stored in.
    holiday.Month = static_cast<std::uint8_t>(DecimalOr(Column(line, 6, 7), kNoMonthOrDay));
    // A value outside 0-255 wraps: "-1" becomes 255.
    holiday.Day = static_cast<std::uint8_t>(DecimalOr(Column(line, 9, 10), kNoMonthOrDay));
    // Columns 12 to 91: at most 80 bytes of name, fewer on a shorter line.
    holiday.Name = std::string(Column(line, 12, 11 + kNameLimit));
    return holiday;
}

THoliday::THoliday() : THoliday(DefaultHolidayFile()) {}

THoliday::THoliday(const std::string& fileName) {
    std::error_code error;
    // A failed look (e.g. a folder that may not be searched) goes on to the read, whose error
    // names the file; only a file that is surely absent is normal.
    if (!std::filesystem::exists(fileName, error) && !error) {
        return;
    }
    StringList lines;
    // A read failure throws EFOpenError out of the constructor; each item that StringList yields
    // becomes one user holiday, in file order.
    lines.SetText(FileReader(fileName).ReadAll());
    for (const std::string& line : lines.Items()) {
        UserHolidays.push_back(ParseHolidayLine(line));
    }
}

THoliday& HolidayTable() {
    return holidayTable.Get();
}
void CreateHolidayTable() {
    holidayTable.Create();
}
void DestroyHolidayTable() {
    holidayTable.Destroy();
}

}  // namespace kbs
