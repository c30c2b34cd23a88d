#include "base/Cp932.h"

#include <gtest/gtest.h>

#include "base/Encoding.h"

namespace kbs {
namespace {

TEST(Cp932, LeadByteRanges) {
    for (int b = 0; b < 256; ++b) {
        const bool expected = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
        EXPECT_EQ(IsLeadByte(static_cast<unsigned char>(b)), expected) << b;
    }
}

TEST(Cp932, ByteKindCountsFromTheStart) {
    // "a" + 表 (0x95 0x5C) + "\" : the second 0x5C is a character of its own.
    const std::string text = "a\x95\x5C\x5C";
    EXPECT_EQ(ByteKindAt(text, 0), ByteKind::Single);
    EXPECT_EQ(ByteKindAt(text, 1), ByteKind::Lead);
    EXPECT_EQ(ByteKindAt(text, 2), ByteKind::Trail);
    EXPECT_EQ(ByteKindAt(text, 3), ByteKind::Single);
    // A lead byte with nothing after it is no lead.
    EXPECT_EQ(ByteKindAt(std::string("a\x95"), 1), ByteKind::Single);
}

TEST(Cp932, AnsiPosNeverMatchesInsideACharacter) {
    const std::string text = "\x95\x5C\x5C";
    EXPECT_EQ(AnsiPos("\x5C", text), 3u);
    EXPECT_EQ(AnsiPos("\x95\x5C", text), 1u);
    EXPECT_EQ(AnsiPos("", text), 0u);
    EXPECT_EQ(AnsiPos("x", ""), 0u);
    EXPECT_EQ(AnsiPos("bc", "abc"), 2u);
    // The trail byte of ア (0x83 0x41) is 'A' but is not an 'A'.
    EXPECT_EQ(AnsiPos("A", Sj("ア")), 0u);
}

TEST(Cp932, UpperCasingStepsOverDoubleByteCharacters) {
    // Ｂ is 0x82 0x61: its trail byte is 'a' and must stay so.
    const std::string wide = Sj("Ｂ");
    ASSERT_EQ(wide, "\x82\x61");
    EXPECT_EQ(AnsiUpperAscii("style" + wide + "key"), "STYLE" + wide + "KEY");
    EXPECT_EQ(AnsiUpperAscii("Mixed_123"), "MIXED_123");
    // ア is 0x83 0x41: its trail byte 'A' must stay so.
    EXPECT_EQ(AnsiLowerAscii("KEY" + Sj("ア") + "Z"), "key" + Sj("ア") + "z");
}

}  // namespace
}  // namespace kbs
