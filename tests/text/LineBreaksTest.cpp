/*
 * Tests BreakLines, which splits text with single- and double-byte characters into display lines
 * and reports each line's length in bytes. Settings holds the many positional arguments with their
 * defaults, and the fixture passes them in order together with a FixedCanvas 12 pixels high. On
 * that canvas a single-byte character counts 6 pixels and a double-byte one 12, so every
 * expectation can be counted by hand. SetUp clears the shared hidden-text caches before each test,
 * and the random test also clears one of them each round.
 */
#include "text/LineBreaks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FixedCanvas.h"
#include "RandomCp932.h"
#include "SoundLines.h"
#include "base/Cp932.h"
#include "base/Encoding.h"
#include "text/Strs.h"

namespace kbs {
namespace {

using ::testing::ElementsAre;

// The field order follows BreakLines' arguments. The defaults are a 120-pixel limit, pixel mode
// and wrapping on, no indent and no line-end rules.
struct Settings {
    std::int32_t pixelLimit = 120;
    bool indentFirst = false;
    std::int32_t indentCount = 0;
    bool pixelMode = true;
    bool wrap = true;
    std::int32_t columnLimit = 0;
    std::int32_t spacing = 0;
    bool tabExpand = false;
    std::int32_t tabWidth = 4;
    bool hideRuby = false;
    bool hideAnnotations = false;
    bool wordrap = false;
    bool tailHang = false;
    bool noEndRule = false;
    std::int8_t reserve = 0;
    std::string hangStr;
    std::string noEndChars;
    std::string noStartChars;
    bool leadMark = false;
    std::string leadMarks;
    bool quoteIndent = false;
    std::string quoteOpen;
};

class BreakLinesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        HiddenCacheText().clear();
        HiddenChars().clear();
    }

    TIntegers Break(std::string_view text, const Settings& s, TCanvas* canvas) {
        // The vector starts with two -1 entries. The expectations, such as a single 0 for empty
        // text, show that BreakLines replaces the contents and does not append to them.
        TIntegers lines{-1, -1};
        BreakLines(text, lines, s.pixelLimit, s.indentFirst, s.indentCount, canvas, s.pixelMode,
                   s.wrap, s.columnLimit, s.spacing, s.tabExpand, s.tabWidth, s.hideRuby,
                   s.hideAnnotations, s.wordrap, s.tailHang, s.noEndRule, s.reserve, s.hangStr,
                   s.noEndChars, s.noStartChars, s.leadMark, s.leadMarks, s.quoteIndent,
                   s.quoteOpen);
        return lines;
    }
    TIntegers Break(std::string_view text, const Settings& s) { return Break(text, s, &canvas_); }

    static std::string Repeat(const std::string& piece, int count) {
        std::string text;
        for (int i = 0; i < count; ++i) {
            text += piece;
        }
        return text;
    }

    test::FixedCanvas canvas_{12};  // single-byte 6 pixels, double-byte 12
};

TEST_F(BreakLinesTest, TextsThatStayOneLine) {
    EXPECT_THAT(Break("", Settings{}), ElementsAre(0));
    Settings none;
    none.pixelLimit = 0;
    // A limit of 0 means no breaking, so "abc\r\ndef" stays one line of 8 bytes with its CRLF
    // inside.
    EXPECT_THAT(Break("abc\r\ndef", none), ElementsAre(8));
    Settings noWrap;
    noWrap.pixelMode = false;
    noWrap.wrap = false;
    EXPECT_THAT(Break(Repeat("abc\r\n", 40), noWrap), ElementsAre(200));
    Settings columns;
    columns.pixelMode = false;
    columns.columnLimit = 10;
    EXPECT_THAT(Break("0123456789", columns), ElementsAre(10));
}

TEST_F(BreakLinesTest, ShortTextIsMeasuredOnce) {
    EXPECT_THAT(Break(Sj("短い文"), Settings{}), ElementsAre(6));
    // The counter shows that text already shorter than the limit is measured with a single
    // TextWidth call.
    EXPECT_EQ(canvas_.calls, 1);
}

TEST_F(BreakLinesTest, ColumnPath) {
    Settings s;
    s.pixelMode = false;
    s.columnLimit = 8;
    EXPECT_THAT(Break("abcdefghijklmnop", s), ElementsAre(8, 8));
    s.columnLimit = 5;  // raised to 8
    EXPECT_THAT(Break("abcdefghijklmnop", s), ElementsAre(8, 8));
    // "ab\r\n" ends a line of 4 bytes, and the rest splits into 8 and 2.
    EXPECT_THAT(Break("ab\r\ncdefghijkl", s), ElementsAre(4, 8, 2));
    // The fourth character あいうえ would be split after its lead byte.
    EXPECT_THAT(Break("a" + Sj("あいうえお"), s), ElementsAre(7, 4));
    s.indentCount = 2;
    s.indentFirst = true;
    // An indent of two columns on every line leaves 6 of the 8 columns: 16 bytes become 6, 6 and
    // 4.
    EXPECT_THAT(Break("abcdefghijklmnop", s), ElementsAre(6, 6, 4));
}

TEST_F(BreakLinesTest, PixelPathFillsEachLineByMeasuring) {
    // 120 pixels hold ten double-byte characters.
    EXPECT_THAT(Break(Repeat(Sj("あ"), 25), Settings{}), ElementsAre(20, 20, 10));
    // 120 / 6 gives 20 single-byte characters per line, so 45 bytes become 20, 20 and 5.
    EXPECT_THAT(Break(Repeat("a", 45), Settings{}), ElementsAre(20, 20, 5));
    Settings spaced;
    spaced.spacing = 2;  // two pixels more per byte: 16 per double-byte character
    // 120 / 16 leaves seven characters, 14 bytes, on the first line and 6 bytes on the second.
    EXPECT_THAT(Break(Repeat(Sj("あ"), 10), spaced), ElementsAre(14, 6));
}

TEST_F(BreakLinesTest, PixelPathIndentsByTheFirstCharacter) {
    Settings s;
    s.indentCount = 1;
    // Indenting by one 12-pixel character leaves nine characters, 18 bytes, on each later line.
    // Sixty bytes become 20, 18, 18 and 4, and with indentFirst the first line also holds 18.
    EXPECT_THAT(Break(Repeat(Sj("あ"), 30), s), ElementsAre(20, 18, 18, 4));
    s.indentFirst = true;
    EXPECT_THAT(Break(Repeat(Sj("あ"), 20), s), ElementsAre(18, 18, 4));
}

TEST_F(BreakLinesTest, PixelPathSkipsHiddenMarkup) {
    Settings s;
    s.hideRuby = true;
    // The reading takes no room: ten visible characters, the reading kept with its base.
    const std::string text = Sj("漢《かん》") + Repeat(Sj("あ"), 9) + Sj("い");
    // The last line holds only い, so the first line is the whole text minus its 2 bytes.
    EXPECT_THAT(Break(text, s), ElementsAre(static_cast<std::int32_t>(text.size()) - 2, 2));
}

TEST_F(BreakLinesTest, EstimatingPathCountsBytesFromTheFontHeight) {
    Settings s;
    s.pixelMode = false;
    s.pixelLimit = 60;  // 60 / 6 = 10 bytes
    EXPECT_THAT(Break(Repeat("a", 25), s), ElementsAre(10, 10, 5));
    s.tailHang = true;
    s.reserve = 2;
    // With tail hanging and a reserve of 2, lines are expected to shrink from 10 to 6 bytes, so 13
    // bytes become 6, 6 and 1.
    EXPECT_THAT(Break(Repeat("a", 13), s), ElementsAre(6, 6, 1));
    s.pixelLimit = 1;  // not even one character: each line still takes one
    s.tailHang = false;
    s.reserve = 0;
    EXPECT_THAT(Break(Sj("あ") + "a", s), ElementsAre(2, 1));
    Settings noCanvas;
    noCanvas.pixelMode = false;
    // The estimating path cannot work without a canvas and throws std::invalid_argument.
    EXPECT_THROW(Break("abc", noCanvas, nullptr), std::invalid_argument);
}

TEST_F(BreakLinesTest, NoWrapKeepsTheWholeText) {
    Settings s;
    s.wrap = false;
    EXPECT_THAT(Break(Repeat(Sj("あ"), 30), s), ElementsAre(60));
}

TEST_F(BreakLinesTest, HangingPunctuationJoinsTheLine) {
    Settings s;
    s.hangStr = Sj("、。");
    const std::string text = Repeat(Sj("あ"), 10) + Sj("。い");
    // Without tailHang, 。 would be the eleventh character and does not fit, so it starts the
    // second line (20, 4). With tailHang it hangs on the first line (22, 2).
    EXPECT_THAT(Break(text, s), ElementsAre(20, 4));
    s.tailHang = true;
    EXPECT_THAT(Break(text, s), ElementsAre(22, 2));
}

TEST_F(BreakLinesTest, WordWrapKeepsHalfWidthWordsWhole) {
    Settings s;
    s.pixelLimit = 54;  // nine single-byte characters
    EXPECT_THAT(Break("hello world", s), ElementsAre(9, 2));
    s.wordrap = true;
    // With word wrap the break falls after "hello " (6) rather than inside the word. A word longer
    // than the line, such as "abcdefghijkl", is still cut at nine.
    EXPECT_THAT(Break("hello world", s), ElementsAre(6, 5));
    EXPECT_THAT(Break("abcdefghijkl", s), ElementsAre(9, 3));
    s.pixelLimit = 30;
    // At 30 pixels, five characters, "abc123" is expected to break between the letters and the
    // digits.
    EXPECT_THAT(Break("abc123", s), ElementsAre(3, 3));
}

TEST_F(BreakLinesTest, LineEndRules) {
    Settings s;
    s.pixelMode = false;
    s.columnLimit = 8;
    s.noEndRule = true;
    s.noEndChars = Sj("（");
    s.noStartChars = Sj("）");
    // The line ends before （ so that （ does not end it (6, 6). h moves down with ） so that ） does
    // not start a line (7, 5).
    EXPECT_THAT(Break("abcdef" + Sj("（") + "ghij", s), ElementsAre(6, 6));
    EXPECT_THAT(Break("abcdefgh" + Sj("）") + "ij", s), ElementsAre(7, 5));
    // A line of one character that may not end a line keeps it and moves on.
    Settings tiny;
    tiny.pixelLimit = 5;
    tiny.noEndRule = true;
    tiny.noEndChars = Sj("（");
    EXPECT_THAT(Break(Sj("（（（"), tiny), ElementsAre(2, 2, 2));
}

TEST_F(BreakLinesTest, HardBreaksTravelWithTheirLine) {
    // Each CRLF stays at the end of its own line, so an empty line is the 2-byte pair alone. A
    // CRLF after a full line joins that line (22) instead of starting a new one.
    EXPECT_THAT(Break("ab\r\n\r\ncd", Settings{}), ElementsAre(4, 2, 2));
    EXPECT_THAT(Break(Repeat(Sj("あ"), 10) + "\r\nx", Settings{}), ElementsAre(22, 1));
}

TEST_F(BreakLinesTest, InvariantsOnRandomTexts) {
    // The fixed seed makes every round repeat the same way, so a failure can be replayed from its
    // round number. A few rounds append ruby, annotation, tab and hang marks.
    test::RandomCp932 random(4242);
    for (int round = 0; round < 3000; ++round) {
        std::string text = random.Text(60);
        if (random.Below(3) == 0) {
            text += Sj("｜字《じ》［＃注］\t。");
        }
        Settings s;
        s.pixelMode = random.Below(3) != 0;
        s.wrap = random.Below(6) != 0;
        s.columnLimit = random.Below(3) == 0 ? random.Below(20) : 0;
        s.pixelLimit = random.Below(200);
        s.indentFirst = random.Below(2) == 0;
        s.indentCount = random.Below(3);
        s.spacing = random.Below(3);
        s.tabExpand = random.Below(2) == 0;
        s.hideRuby = random.Below(2) == 0;
        s.hideAnnotations = random.Below(2) == 0;
        s.wordrap = random.Below(2) == 0;
        s.tailHang = random.Below(2) == 0;
        s.hangStr = Sj("。、") + "-";
        s.noEndRule = random.Below(2) == 0;
        s.noEndChars = "\\" + Sj("（");
        s.noStartChars = "1" + Sj("。");
        s.reserve = static_cast<std::int8_t>(random.Below(3));
        HiddenCacheText().clear();
        // LineFault returns an empty string when the line lengths fit the text. Any other string
        // describes the problem and is printed with the text and the round.
        const std::string fault = test::LineFault(text, Break(text, s));
        ASSERT_EQ(fault, "") << ::testing::PrintToString(text) << " round " << round;
    }
}

}  // namespace
}  // namespace kbs
