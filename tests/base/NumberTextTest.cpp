/*
 * Tests number text that does not depend on the locale. ParseInt takes leading blanks, a sign, and
 * decimal or hex with a $, x, X or 0x prefix; it rejects trailing text and values outside int32.
 * ParseReal takes decimal and exponent forms only. FloatToStr writes the shortest form with an
 * upper-case E. The Def variants return the given default for bad text.
 */
#include "base/NumberText.h"

#include <gtest/gtest.h>

#include <clocale>

namespace kbs {
namespace {

TEST(NumberText, IntegerSyntax) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    // Hex text is taken as 32 bits, so "$FFFFFFFF" wraps to -1, while "$100000000" needs 33 bits
    // and is rejected. Decimal text past the int32 range is rejected rather than wrapped.
    const Case cases[] = {
        {"0x1F", 31},
        {"1F", std::nullopt},
        {"-5", -5},
        {"  +12", 12},
        {"$ff", 255},
        {"X10", 16},
        {"x10", 16},
        {"0X10", 16},
        {"-$10", -16},
        {"$FFFFFFFF", -1},
        {"$100000000", std::nullopt},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"-2147483648", INT32_MIN},
        {"-2147483649", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"-", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"12 ", std::nullopt},
        {"1.5", std::nullopt},
        {"007", 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseInt(c.text), c.value) << c.text;
    }
    EXPECT_EQ(StrToIntDef("junk", 42), 42);
}

TEST(NumberText, RealSyntax) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"2.5", 2.5},          {"20", 20.0},          {"-0.3", -0.3},        {" 1e3 ", 1000.0},
        {".5", 0.5},           {"5.", 5.0},           {"1E-5", 1e-5},        {"", std::nullopt},
        {"1,5", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt}, {"0x10", std::nullopt},
        {"1e", std::nullopt},  {".", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseReal(c.text), c.value) << c.text;
    }
    EXPECT_EQ(StrToFloatDef("x", 12.0), 12.0);
}

TEST(NumberText, ShortestGeneralRealForm) {
    struct Case {
        double value;
        const char* text;
    };
    // 0.1 + 0.2 is slightly above 0.3 as a double, yet it must print as "0.3". The exponent form
    // appears for 1e-5 and 1e20 but not for 0.0001 or the 15-digit whole number.
    const Case cases[] = {
        {2.5, "2.5"},
        {20, "20"},
        {0, "0"},
        {-1.25, "-1.25"},
        {0.3, "0.3"},
        {1.04, "1.04"},
        {16.2, "16.2"},
        {0.1 + 0.2, "0.3"},
        {1e-5, "1E-5"},
        {1e20, "1E20"},
        {123456789012345.0, "123456789012345"},
        {0.0001, "0.0001"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FloatToStr(c.value), c.text) << c.value;
    }
}

TEST(NumberText, RealsRoundTripAtFifteenDigits) {
    for (double v : {25.4, 7.62, 0.254, 3.0 * 0.3, 100.0 / 3.0}) {
        // value() throws if the parse fails, so this also checks that FloatToStr output is always
        // readable by ParseReal.
        const double back = ParseReal(FloatToStr(v)).value();
        EXPECT_EQ(FloatToStr(back), FloatToStr(v));
    }
}

TEST(NumberText, DecimalPointIgnoresTheLocale) {
    // Whatever locale the process runs in, "." stays the separator.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // setlocale with nullptr returns storage that a later call may overwrite, so the name is
    // copied before the loop switches locales.
    const std::string saved = previous ? previous : "C";
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "C.UTF-8"}) {
        // A locale not installed on the machine is skipped rather than counted as a failure.
        if (std::setlocale(LC_NUMERIC, name) == nullptr)
            continue;
        EXPECT_EQ(FloatToStr(2.5), "2.5") << name;
        EXPECT_EQ(ParseReal("2.5"), 2.5) << name;
    }
    // Restores the saved locale so later tests in the same process run with the original numeric
    // locale.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

}  // namespace
}  // namespace kbs
