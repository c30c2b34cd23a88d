/*
 * Tests for the string helpers: number formatting, splitting into a StringList, replacing, tab
 * expansion, removing and marking enclosed spans such as ruby and annotations, character classes,
 * lead marks, hidden-character flags, quote lines and FitColumns. Several cases put a trail byte
 * equal to a delimiter, so that the helpers are shown to step over double-byte characters.
 * HiddenChars and HiddenCacheText are shared state that MarkHiddenChars keeps between calls. The
 * two fixtures that depend on them clear both in SetUp, so that each test starts from nothing.
 */
#include "text/Strs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Encoding.h"

namespace kbs {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(FormatNumber, PaddingSeparatorsAndSign) {
    struct Case {
        std::int32_t value, width;
        bool zeroPad, padRight, separators, plusSign;
        const char* expected;
    };
    // With plusSign, the sign goes before a field of the full width: 7 in width 3 gives "+  7". A
    // zero-padded negative keeps its minus after the zeros, as in "00-5". A value wider than the
    // width is never cut.
    const Case cases[] = {
        {5, 2, true, false, false, false, "05"},
        {1234567, 0, false, false, true, false, "1,234,567"},
        {-1234, 0, false, false, true, false, "-1,234"},
        {123, 0, false, false, true, false, "123"},
        {-123, 0, false, false, true, false, "-123"},
        {7, 3, false, false, false, true, "+  7"},
        {-5, 4, true, false, false, false, "00-5"},
        {42, 5, false, true, false, false, "42   "},
        {-3, 0, false, false, false, true, "-3"},
        {12345, 2, true, false, false, false, "12345"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatNumber(c.value, c.width, c.zeroPad, c.padRight, c.separators, c.plusSign),
                  c.expected)
            << c.value;
    }
}

std::vector<std::string> Split(std::string_view text, std::string_view delimiter) {
    StringList list;
    // The stale entry must be gone afterwards, so SplitString replaces the list's contents.
    list.Add("old");
    SplitString(text, delimiter, &list);
    return list.Items();
}

TEST(SplitString, PiecesBetweenDelimiters) {
    EXPECT_THAT(Split("", ","), IsEmpty());
    EXPECT_THAT(Split("abc", ","), ElementsAre("abc"));
    EXPECT_THAT(Split("a,b,c", ","), ElementsAre("a", "b", "c"));
    // The empty piece between two delimiters is kept, but a trailing delimiter adds no final empty
    // piece.
    EXPECT_THAT(Split("a,,", ","), ElementsAre("a", ""));
    // A leading delimiter does give an empty first piece.
    EXPECT_THAT(Split(",a", ","), ElementsAre("", "a"));
    EXPECT_THAT(Split("a::b", "::"), ElementsAre("a", "b"));
    // A delimiter is never found inside a double-byte character (表 ends in '\').
    EXPECT_THAT(Split("\x95\\\\x", "\\"), ElementsAre("\x95\\", "x"));
    SplitString("a,b", ",", nullptr);  // no list: nothing to do
}

TEST(SplitString, NotifiesTheListOnce) {
    StringList list;
    int changes = 0;
    // One notification for the whole split, not one per piece.
    list.OnChange = [&] { ++changes; };
    SplitString("a,b,c", ",", &list);
    EXPECT_EQ(changes, 1);
}

TEST(ReplaceAll, LeftToRightWithoutOverlapOrSplitCharacters) {
    EXPECT_EQ(ReplaceAll("aaaa", "aa", "b"), "bb");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
    // Inserted text is not scanned again, so "--" never grows.
    EXPECT_EQ(ReplaceAll("a-b-c", "-", "--"), "a--b--c");
    EXPECT_EQ(ReplaceAll("\x95\\\\", "\\", "/"), "\x95\\/");
    EXPECT_EQ(ReplaceAll(Sj("改行\r\n次"), "\r\n", ""), Sj("改行次"));
}

TEST(ExpandTabs, FillsUpToTheNextTabStop) {
    EXPECT_EQ(ExpandTabs("\tx", 4, ' '), "    x");
    EXPECT_EQ(ExpandTabs("ab\tx", 4, ' '), "ab  x");
    // "abcd" fills the first stop of 4, so each tab fills a whole stop: 8 dots.
    EXPECT_EQ(ExpandTabs("abcd\t\tx", 4, '.'), "abcd........x");
    EXPECT_EQ(ExpandTabs("a\tb", 1, ' '), "a b");
    // A tab width of 0 is rejected.
    EXPECT_THROW(ExpandTabs("a\tb", 0, ' '), std::invalid_argument);
}

TEST(RemoveEnclosed, RubyAndAnnotations) {
    EXPECT_EQ(StripRuby(Sj("｜漢字《かんじ》です")), Sj("漢字です"));
    EXPECT_EQ(StripRuby(Sj("漢字《かんじ》と｜字")), Sj("漢字と字"));
    // An opening with no closing stays as it is.
    EXPECT_EQ(StripRuby(Sj("閉じない《かっこ")), Sj("閉じない《かっこ"));
    EXPECT_EQ(StripAnnotations(Sj("前［＃ここで改行］後")), Sj("前後"));
    // A closing before any opening and an unclosed opening both stay.
    EXPECT_EQ(StripAnnotations(Sj("前］後［＃注")), Sj("前］後［＃注"));
    EXPECT_EQ(RemoveEnclosed("a(b)c(d)e", "(", ")"), "ace");
    EXPECT_EQ(RemoveEnclosed("abc", "", ")"), "abc");
    EXPECT_EQ(RemoveEnclosed("a(b", "(", ")"), "a(b");
}

TEST(RemoveEnclosed, NestedOpeningsRemoveOnlyWhatTheyEnclose) {
    // Both openings end at the one closing mark; the text after it stays.
    EXPECT_EQ(RemoveEnclosed("x(a(b)cdef", "(", ")"), "xcdef");
    // Both openings end at the first closing mark; the text after it, including the second closing
    // mark, stays.
    EXPECT_EQ(StripRuby(Sj("《あ《い》う》え")), Sj("う》え"));
}

TEST(MarkEnclosed, FlagsTheSpansWithTheirMarks) {
    const std::string text = "a(b)c(d";
    TBooleans flags(text.size() + 1, false);
    MarkEnclosed(text, "(", ")", flags);
    // Flags are indexed by 1-based position, so the vector needs the text size plus one. Here
    // positions 2 to 4, "(b)", are set, both marks included; the unclosed "(d" is left unset.
    EXPECT_EQ(flags, (TBooleans{false, false, true, true, true, false, false, false}));
    TBooleans bars(text.size() + 1, false);
    MarkEnclosed(text, "(", "", bars);
    // With an empty closing mark, only the openings are flagged: positions 2 and 6.
    EXPECT_EQ(bars, (TBooleans{false, false, true, false, false, false, true, false}));
    TBooleans tooShort(text.size(), false);
    // A flag vector shorter than the text size plus one is rejected.
    EXPECT_THROW(MarkEnclosed(text, "(", ")", tooShort), std::invalid_argument);
}

TEST(CharClass, ClassesOfTheCharacterKinds) {
    struct Case {
        const char* utf8;
        int plain;
        int digitsAsLetters;
    };
    // Digits, half-width or full-width, change class when digits count as letters; the other kinds
    // keep theirs, and an empty text gives 0.
    const Case cases[] = {
        {"a", 2, 2},  {"5", 1, 2},  {" ", 12, 12}, {"　", 13, 13}, {"漢", 10, 10},
        {"あ", 9, 9}, {"ア", 8, 8}, {"ｱ", 4, 4},   {"０", 5, 6},   {"Ａ", 6, 6},
        {"。", 7, 7}, {"、", 7, 7}, {"＿", 7, 7},  {"々", 10, 10}, {"!", 3, 3},
        {"ｰ", 4, 4},  {"α", 6, 6},  {"ー", 8, 8},  {"ゝ", 9, 9},   {"", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CharClass(Sj(c.utf8), false), c.plain) << c.utf8;
        EXPECT_EQ(CharClass(Sj(c.utf8), true), c.digitsAsLetters) << c.utf8;
    }
    // The class of the last character that has one.
    EXPECT_EQ(CharClass(Sj("あa"), false), 2);
    // The tab has no class, so the class of the 'a' before it is used.
    EXPECT_EQ(CharClass("a\t", false), 2);
}

TEST(LeadMarkIndex, FirstMarkTheTextBeginsWith) {
    const std::string marks = Sj("○●◎□■△▲◇◆");
    EXPECT_EQ(LeadMarkIndex(Sj("○項目"), marks), 0);
    EXPECT_EQ(LeadMarkIndex(Sj("■項目"), marks), 4);
    EXPECT_EQ(LeadMarkIndex(Sj("△項目"), marks), 5);
    EXPECT_EQ(LeadMarkIndex(Sj("▲項目"), marks), 30);
    EXPECT_EQ(LeadMarkIndex(Sj("◆"), marks), 30);
    // A mark anywhere but at the very start gives -1, as does an empty mark list.
    EXPECT_EQ(LeadMarkIndex(Sj("項目○"), marks), -1);
    EXPECT_EQ(LeadMarkIndex(Sj("○"), ""), -1);
}

class HiddenCharsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        HiddenCacheText().clear();
        HiddenChars().clear();
    }
    std::string marks_ = Sj("○●");
};

TEST_F(HiddenCharsTest, MarksRubyAnnotationsAndTheBullet) {
    // ○ + ｜ + 字 + 《 + じ + 》 + ［＃ + 注 + ］ : two bytes each
    const std::string text = Sj("○｜字《じ》［＃注］");
    MarkHiddenChars(text, marks_, true, true, true);
    ASSERT_EQ(HiddenChars().size(), text.size() + 2);
    // Positions 1-based with a pad at each end: ○ at 1-2 and ｜ at 3-4 are hidden, 字 at 5-6 shows,
    // and everything from 《 onward is hidden. Index 0 and the last index lie outside the text.
    TBooleans expected(text.size() + 2, true);
    expected[0] = expected[5] = expected[6] = expected.back() = false;
    EXPECT_EQ(HiddenChars(), expected);
    EXPECT_EQ(HiddenCacheText(), text);
}

TEST_F(HiddenCharsTest, TheSameTextKeepsTheFirstResult) {
    const std::string text = Sj("○字");
    MarkHiddenChars(text, marks_, false, false, true);
    const TBooleans first = HiddenChars();
    // The cache is keyed on the text alone, so new options on the same text keep the bullet
    // hidden.
    MarkHiddenChars(text, marks_, false, false, false);
    EXPECT_EQ(HiddenChars(), first);
    EXPECT_TRUE(HiddenChars()[1]);
}

TEST_F(HiddenCharsTest, NoFeatureEmptiesTheFlagsAndKeepsTheCacheText) {
    MarkHiddenChars("abc", marks_, true, false, false);
    // With every feature off, the flags are emptied, but the cached text is left at "abc".
    MarkHiddenChars("xyz", marks_, false, false, false);
    EXPECT_THAT(HiddenChars(), IsEmpty());
    EXPECT_EQ(HiddenCacheText(), "abc");
    MarkHiddenChars("", marks_, true, false, false);
    // Only the two pad flags for an empty text, while the cached text stays at "abc".
    EXPECT_EQ(HiddenChars().size(), 2u);
    EXPECT_EQ(HiddenCacheText(), "abc");
}

TEST(IsQuoteLine, OpeningAndClosingQuotes) {
    const std::string open = Sj("「");
    const std::string close = Sj("」");
    EXPECT_FALSE(IsQuoteLine(Sj("地の文"), open, close));
    EXPECT_TRUE(IsQuoteLine(Sj("「続く"), open, close));
    EXPECT_TRUE(IsQuoteLine(Sj("「台詞」"), open, close));
    EXPECT_FALSE(IsQuoteLine(Sj("「台詞」と言った"), open, close));
    // An empty closing mark means only the opening quote is checked.
    EXPECT_TRUE(IsQuoteLine(Sj("「台詞」と言った"), open, ""));
}

class FitColumnsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        HiddenCacheText().clear();
        HiddenChars().clear();
    }
    std::int32_t Fit(std::string_view text, std::int32_t start, std::int32_t columns,
                     std::int32_t startColumn, bool tabs = false, bool ruby = false,
                     bool quote = false) {
        // The tab width is fixed at 4 and the quote marks are 「 and 」.
        return FitColumns(text, start, columns, startColumn, tabs, 4, ruby, false, false, "", quote,
                          Sj("「"), Sj("」"));
    }
};

TEST_F(FitColumnsTest, PlainCountingNeedsNoLook) {
    EXPECT_EQ(Fit("", 1, 5, 0), 0);
    // With no tabs, ruby or quotes, the result is start plus columns minus one: 1+10-1 = 10, and
    // 3+4-1 = 6.
    EXPECT_EQ(Fit("abc", 1, 10, 0), 10);  // not looked at
    EXPECT_EQ(Fit("abcdefgh", 3, 4, 0), 6);
}

TEST_F(FitColumnsTest, CountsFromTheStartColumn) {
    // One column is already used, so 4 columns from position 1 end at 3.
    EXPECT_EQ(Fit("abcdefgh", 1, 4, 1), 3);
    EXPECT_EQ(Fit("abc", 1, 10, 1), 4);  // the text ends first
}

TEST_F(FitColumnsTest, TabsCountUpToTheNextStop) {
    EXPECT_EQ(Fit("a\tbcdef", 1, 6, 0, true), 4);  // a, tab to column 4, b at 5, c at 6
    // The tab alone fills columns 1 to 4.
    EXPECT_EQ(Fit("\tabc", 1, 4, 0, true), 1);
}

TEST_F(FitColumnsTest, RubyReadingsStayWithTheirBase) {
    const std::string text = Sj("字《じ》あい");
    // 字 takes columns 1-2 and swallows its reading; あ takes 3-4.
    EXPECT_EQ(Fit(text, 1, 2, 0, false, true), 8);
    EXPECT_EQ(Fit(text, 1, 4, 0, false, true), 10);
    // A line starting at a hidden run skips it.
    const std::string bar = Sj("｜字");
    // The bar takes no column, so 字 ends at byte 4.
    EXPECT_EQ(Fit(bar, 1, 2, 0, false, true), 4);
}

TEST_F(FitColumnsTest, QuoteJumpMovesTheColumns) {
    // 「 at position 1: the jump is 6, so the first column becomes 7.
    const std::string text = Sj("「ああああ」");
    EXPECT_EQ(Fit(text, 1, 8, 0, false, false, true), 2);
    // At position 3 the jump is 4: column 1 becomes 3, column 4 becomes 6.
    const std::string later = "ab" + text;
    EXPECT_EQ(Fit(later, 1, 6, 0, false, false, true), 2);
}

}  // namespace
}  // namespace kbs
