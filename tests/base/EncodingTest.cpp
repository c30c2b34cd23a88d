/*
 * Pins down the CP932 conversions. Sj turns a UTF-8 literal into exact CP932 bytes and throws
 * std::logic_error for a character with no CP932 form. Cp932ToUtf8 and Utf8ToCp932 never fail on
 * bad input; they put U+FFFD or '?' where they cannot map.
 */
#include "base/Encoding.h"

#include <gtest/gtest.h>

namespace kbs {
namespace {

TEST(Encoding, LiteralsAreExactCp932Bytes) {
    EXPECT_EQ(Sj("－"), "\x81\x7C");
    const std::string name = Sj("標準スタイル");
    // Six double-byte characters give twelve bytes.
    ASSERT_EQ(name.size(), 12u);
    EXPECT_EQ(name.substr(0, 2), "\x95\x57");
    EXPECT_EQ(Sj("ＭＳ ゴシック"), "\x82\x6C\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4E");
    EXPECT_EQ(Sj("ﾞ"), "\xDE");  // half-width katakana are single bytes
    EXPECT_EQ(Sj("abc"), "abc");
}

TEST(Encoding, LiteralOutsideCp932IsAProgrammingError) {
    EXPECT_THROW(Sj("\xF0\x9F\x98\x80"), std::logic_error);
}

TEST(Encoding, RoundTripsJapaneseText) {
    const std::string utf8 = "縦書き「台本」①～③";
    EXPECT_EQ(Cp932ToUtf8(Utf8ToCp932(utf8)), utf8);
}

TEST(Encoding, BadBytesAreReplacedNotFatal) {
    EXPECT_EQ(Cp932ToUtf8("a\x81"), "a\xEF\xBF\xBD");     // lead byte without trail
    EXPECT_EQ(Cp932ToUtf8("\xA0z"), "\xEF\xBF\xBDz");     // unassigned byte
    EXPECT_EQ(Utf8ToCp932("x\xF0\x9F\x98\x80y"), "x?y");  // no CP932 form
    EXPECT_EQ(Utf8ToCp932("\xC3("), "?(");                // invalid UTF-8
    // Feeds all 256 byte values, so every lead, trail and unassigned byte must pass through
    // without an exception.
    std::string everyByte;
    for (int b = 0; b < 256; ++b) everyByte += static_cast<char>(b);
    EXPECT_FALSE(Cp932ToUtf8(everyByte).empty());
}

}  // namespace
}  // namespace kbs
