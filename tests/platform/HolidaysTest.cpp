/*
 * Tests the holiday data in three parts. The first is the built-in table of named holidays, with
 * their month, day, rule and validity range. The second is ParseHolidayLine, which reads the
 * fixed-column user format, and the third is THoliday, which turns each line of a user holiday
 * file into one entry. File tests run in a temporary folder. The last test uses the global table,
 * which reads the file beside the program, and it creates and destroys that table around its
 * check.
 */
#include "platform/Holidays.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "base/Encoding.h"
#include "base/Exceptions.h"
#include "platform/ProgramPath.h"
#include "platform/TempFolder.h"

namespace kbs {
namespace {

TEST(BuiltInHolidays, NameOnlyRowsComeFirst) {
    const auto& table = BuiltInHolidays();
    EXPECT_EQ(table[0].Name, Sj("振替休日"));
    EXPECT_EQ(table[1].Name, Sj("国民の休日"));
    for (const RHoliday& row : {table[0], table[1]}) {
        // Name-only rows carry no month, rule or start year.
        EXPECT_EQ(row.Month, 0);
        EXPECT_EQ(row.Rule, 0);
        EXPECT_EQ(row.FromYear, 0);
    }
}

TEST(BuiltInHolidays, RowsAreConsistent) {
    const auto& table = BuiltInHolidays();
    for (std::size_t i = 2; i < table.size(); ++i) {
        const RHoliday& row = table[i];
        SCOPED_TRACE(i);
        EXPECT_FALSE(row.Name.empty());
        EXPECT_GE(row.Month, 1);
        EXPECT_LE(row.Month, 12);
        // A fixed date names its day; a computed one leaves it to the rule.
        EXPECT_EQ(row.Day == 0, row.Rule != 0);
        // Packing a date as year*10000 + month*100 + day lets dates compare as integers, so a
        // row's start can be checked against its end. For example, 1993, 6, 9 becomes 19930609.
        EXPECT_LE(row.FromYear * 10000 + row.FromMonth * 100 + row.FromDay,
                  row.ToYear * 10000 + row.ToMonth * 100 + row.ToDay);
    }
}

TEST(BuiltInHolidays, RuleRowsMatchTheirMonths) {
    const auto& table = BuiltInHolidays();
    struct Case {
        std::size_t row;
        const char* name;
        std::int32_t month;
        std::int32_t rule;
        std::int32_t fromYear;
    };
    // Rows are checked by fixed index, so inserting or reordering table rows changes these
    // expectations.
    for (const Case& c : std::initializer_list<Case>{
             {8, "春季皇霊祭", 3, 1, 1878},
             {15, "秋期皇霊祭", 9, 2, 1878},
             {24, "成人の日", 1, 3, 2000},
             {26, "春分の日", 3, 1, 1948},
             {33, "海の日", 7, 5, 2003},
             {35, "敬老の日", 9, 6, 2003},
             {36, "秋分の日", 9, 2, 1948},
             {38, "体育の日", 10, 4, 2000},
         }) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(table[c.row].Name, Sj(c.name));
        EXPECT_EQ(table[c.row].Month, c.month);
        EXPECT_EQ(table[c.row].Rule, c.rule);
        EXPECT_EQ(table[c.row].FromYear, c.fromYear);
    }
    // The final row is a one-day entry, with the same date as its start and its end.
    const RHoliday& last = table[45];
    EXPECT_EQ(last.Name, Sj("結婚の儀"));
    EXPECT_EQ(std::vector<std::int32_t>({last.Month, last.Day, last.FromYear, last.FromMonth,
                                         last.FromDay, last.ToYear, last.ToMonth, last.ToDay}),
              std::vector<std::int32_t>({6, 9, 1993, 6, 9, 1993, 6, 9}));
}

void ExpectHoliday(const RUserHoliday& holiday, std::int32_t year, int month, int day,
                   const std::string& name) {
    EXPECT_EQ(holiday.Year, year);
    EXPECT_EQ(holiday.Month, month);
    EXPECT_EQ(holiday.Day, day);
    EXPECT_EQ(holiday.Name, name);
}

TEST(ParseHolidayLine, ReadsFixedColumnsWithFallbacks) {
    struct Case {
        std::string line;
        std::int32_t year;
        int month;
        int day;
        std::string name;
    };
    // The year sits in columns 1-4, the month in 6-7, the day in 9-10 and the name from column 12.
    // Each numeric field that does not parse falls back to 9999, 99 or 99. Leading blanks and a
    // plus sign are accepted but trailing blanks are not, and a short line still yields the fields
    // it covers.
    for (const Case& c : std::initializer_list<Case>{
             {"2009/05/06 " + Sj("振替休日"), 2009, 5, 6, Sj("振替休日")},
             {"2009/5/6 x", 2009, 99, 99, ""},  // columns 6-7 "5/", 9-10 " x"
             {"", 9999, 99, 99, ""},
             {"  12- 1-+3 ", 12, 1, 3, ""},
             {"-999 -1 07", -999, 255, 7, ""},  // month and day keep 8 bits
             {"$7D0/x5/0A", 9999, 99, 99, ""},  // decimal only
             {"2009/12/2", 2009, 12, 2, ""},
             {"20O9/1 /  ", 9999, 99, 99, ""},  // a blank after the digits is no number
             {"2009/01/01", 2009, 1, 1, ""},
             {"2009/01/01?", 2009, 1, 1, ""},
         }) {
        SCOPED_TRACE(c.line);
        ExpectHoliday(ParseHolidayLine(c.line), c.year, c.month, c.day, c.name);
    }
}

TEST(ParseHolidayLine, KeepsEightyBytesOfTheName) {
    const std::string name(79, 'a');
    // 79 bytes of a come before a double-byte character. The 80-byte limit keeps only the first
    // byte of that character, cutting it in half.
    const std::string line = "2000/01/01 " + name + Sj("祝") + "tail";
    EXPECT_EQ(ParseHolidayLine(line).Name, name + Sj("祝").substr(0, 1));
}

class HolidayFile : public ::testing::Test {
  protected:
    test::TempFolder folder_;
};

TEST_F(HolidayFile, MissingFileGivesNoHolidays) {
    EXPECT_TRUE(THoliday(folder_.Path("Holiday.tkd")).UserHolidays.empty());
}

TEST_F(HolidayFile, EveryLineIsAnEntry) {
    // CR, LF and CR LF each end a line, and every line, empty or not, becomes an entry, so the
    // empty line and the line x both get the fallback values.
    const THoliday table(folder_.Write("Holiday.tkd", "2009/05/06 a\r\n\n2010/01/02 b\rx\r\n"));
    ASSERT_EQ(table.UserHolidays.size(), 4u);
    ExpectHoliday(table.UserHolidays[0], 2009, 5, 6, "a");
    ExpectHoliday(table.UserHolidays[1], 9999, 99, 99, "");
    ExpectHoliday(table.UserHolidays[2], 2010, 1, 2, "b");
    ExpectHoliday(table.UserHolidays[3], 9999, 99, 99, "");
    // DateTables stays empty after loading a file.
    EXPECT_TRUE(table.DateTables.empty());
}

TEST_F(HolidayFile, EmptyFileGivesNoHolidays) {
    EXPECT_TRUE(THoliday(folder_.Write("Holiday.tkd", "")).UserHolidays.empty());
}

TEST_F(HolidayFile, FolderOfThatNameIsAnErrorNamingTheFile) {
    const std::string path = folder_.Path("Holiday.tkd");
    // A directory at the file's path must raise EFOpenError, and its message must name the path.
    std::filesystem::create_directory(path);
    try {
        THoliday table(path);
        FAIL() << "no error";
    } catch (const EFOpenError& error) {
        EXPECT_EQ(error.FileName(), path);
        EXPECT_NE(std::string(error.what()).find(path), std::string::npos);
    }
}

TEST_F(HolidayFile, FifoOfThatNameIsAnErrorNotAWait) {
    const std::string path = folder_.Path("Holiday.tkd");
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    // Opening a FIFO for reading would block until a writer appears, so the constructor must throw
    // instead.
    EXPECT_THROW(THoliday table(path), EFOpenError);
}

TEST(HolidayTable, ReadsTheFileBesideTheProgram) {
    const std::string path = ProgramFolder() + "Holiday.tkd";
    // The test refuses to run if a file is already there, so it never overwrites or deletes a file
    // it did not make.
    ASSERT_FALSE(std::filesystem::exists(path)) << "left over: " << path;
    { std::ofstream(path, std::ios::binary) << "2031/02/03 kbs-test\n"; }
    DestroyHolidayTable();
    CreateHolidayTable();
    const THoliday& table = HolidayTable();
    // The file is removed right after loading and before any ASSERT, so a failing check cannot
    // leave it beside the program.
    std::filesystem::remove(path);
    ASSERT_EQ(table.UserHolidays.size(), 1u);
    ExpectHoliday(table.UserHolidays[0], 2031, 2, 3, "kbs-test");
    DestroyHolidayTable();
}

}  // namespace
}  // namespace kbs
