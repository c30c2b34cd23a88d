/*
 * Checks the character type flags that CharTypes3 reports for an encoded string, one entry per
 * character, and CharTypeOfCodePoint for single code points. Each flag set combines a class
 * (alpha, symbol, lexical), a script (hiragana, katakana, ideograph) and a width. Digits carry
 * only a width.
 */
#include "platform/CharTypes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Encoding.h"

namespace kbs {
namespace {

using ::testing::ElementsAre;

// Expects exactly one entry and returns 0 when there is none, so a wrong size is reported without
// indexing an empty vector.
CharType3 TypeOf(const char* utf8) {
    const std::vector<CharType3> types = CharTypes3(Sj(utf8));
    EXPECT_EQ(types.size(), 1u) << utf8;
    return types.empty() ? 0 : types[0];
}

TEST(CharTypes, FlagsFollowTheUnicodeProperties) {
    struct Case {
        const char* utf8;
        CharType3 flags;
    };
    const Case cases[] = {
        {"a", kC3Alpha | kC3HalfWidth},
        {"Z", kC3Alpha | kC3HalfWidth},
        {"5", kC3HalfWidth},
        {"!", kC3Symbol | kC3HalfWidth},
        {" ", kC3Symbol | kC3HalfWidth},
        {"^", kC3Lexical | kC3Symbol | kC3HalfWidth},
        {"ｱ", kC3Alpha | kC3Katakana | kC3HalfWidth},
        {"｡", kC3Symbol | kC3HalfWidth},
        {"あ", kC3Alpha | kC3Hiragana | kC3FullWidth},
        {"ア", kC3Alpha | kC3Katakana | kC3FullWidth},
        {"ー", kC3Alpha | kC3Katakana | kC3FullWidth},
        {"漢", kC3Alpha | kC3Ideograph | kC3FullWidth},
        {"々", kC3Alpha | kC3Ideograph | kC3FullWidth},
        {"０", kC3FullWidth},
        {"Ａ", kC3Alpha | kC3FullWidth},
        {"Ω", kC3Alpha | kC3FullWidth},
        {"。", kC3Symbol | kC3FullWidth},
        {"・", kC3Symbol | kC3FullWidth},
        {"゛", kC3Lexical | kC3Symbol | kC3FullWidth},
        {"　", kC3Symbol | kC3FullWidth},
        {"─", kC3Symbol | kC3FullWidth},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TypeOf(c.utf8), c.flags) << c.utf8;
    }
}

TEST(CharTypes, OneEntryPerCharacter) {
    InitCharTypes();
    // Mixed single- and double-byte input still yields one flag set per character, and the tab, a
    // control byte, gets 0.
    EXPECT_THAT(CharTypes3(Sj("aあ") + "\t"),
                ElementsAre(kC3Alpha | kC3HalfWidth, kC3Alpha | kC3Hiragana | kC3FullWidth, 0));
    // A lead byte without its trail, and a double-byte code with no character, have none.
    EXPECT_THAT(CharTypes3("\x82"), ElementsAre(0));
    EXPECT_THAT(CharTypes3("\x85\x40"), ElementsAre(0));
    // Empty input gives an empty vector, not a single 0 entry.
    EXPECT_TRUE(CharTypes3("").empty());
}

TEST(CharTypes, CodePointRules) {
    // A control code point has no flags at all.
    EXPECT_EQ(CharTypeOfCodePoint(0x0A), 0);
    EXPECT_EQ(CharTypeOfCodePoint(0xFF9E), kC3Alpha | kC3Katakana | kC3HalfWidth);  // ﾞ
    EXPECT_EQ(CharTypeOfCodePoint(0x3041), kC3Alpha | kC3Hiragana | kC3FullWidth);
}

}  // namespace
}  // namespace kbs
