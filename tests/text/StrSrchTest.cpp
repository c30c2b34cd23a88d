/*
 * Tests for the string search. The first group covers TStringSearch's Boyer-Moore tables, its
 * case-insensitive automaton and its range-limited Find. The next covers FindAllPositions with its
 * options, IsWholeWord, and the StrSearchFirst, StrSearchNext and StrSearchDone iteration.
 * Double-byte texts are chosen so that a trail byte equals the pattern byte. The differential
 * tests feed seeded random CP932 texts and patterns through every mode and compare the results
 * with ReferenceSearch.
 */
#include "text/StrSrch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "RandomCp932.h"
#include "ReferenceSearch.h"
#include "base/Cp932.h"
#include "base/Encoding.h"

namespace kbs {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TIntegers FindAll(std::string_view pattern, std::string_view text, TFindOptions options = 0) {
    // Seeded with a stale entry, so the assertions fail if FindAllPositions appends rather than
    // replaces.
    TIntegers positions{99};
    FindAllPositions(pattern, text, options, positions);
    return positions;
}

TIntegers Iterate(std::string_view pattern, std::string_view text, TStringSearchOptions options) {
    TIntegers positions;
    // Positions come from the record after each successful step, and StrSearchDone runs once the
    // iteration has ended.
    TStringSearchRec rec;
    for (bool found = StrSearchFirst(text, pattern, options, rec); found;
         found = StrSearchNext(rec)) {
        positions.push_back(rec.Pos);
    }
    StrSearchDone(rec);
    return positions;
}

TEST(UpperTable, MapsOnlyTheLowerCaseAsciiLetters) {
    for (int b = 0; b < 256; ++b) {
        const int expected = b >= 'a' && b <= 'z' ? b - 32 : b;
        EXPECT_EQ(UpperTable()[static_cast<std::size_t>(b)], expected) << b;
    }
}

TEST(StringSearch, BoyerMooreTablesFollowTheirDefinition) {
    const TStringSearch search("ANPANMAN", 0);
    EXPECT_THAT(search.GoodSuffix(), ElementsAre(13, 12, 11, 10, 9, 5, 9, 1));
    // The skip is the pattern length minus one minus the last index of the byte, not counting the
    // final byte. In "ANPANMAN", 'A' last stands at 6, giving 8-1-6 = 1; 'N' stands at 4, giving
    // 3; 'P' at 2 gives 5; 'M' at 5 gives 2; an absent byte gives the full length of 8.
    EXPECT_EQ(search.SkipTable()['A'], 1);
    EXPECT_EQ(search.SkipTable()['N'], 3);
    EXPECT_EQ(search.SkipTable()['P'], 5);
    EXPECT_EQ(search.SkipTable()['M'], 2);
    EXPECT_EQ(search.SkipTable()['X'], 8);
    EXPECT_THAT(TStringSearch("abcab", 0).GoodSuffix(), ElementsAre(7, 6, 5, 6, 1));
    EXPECT_TRUE(search.Nodes().empty());
}

TEST(StringSearch, SingleByteCaseInsensitiveModeSearchesUpperCase) {
    const TStringSearch search("aBc", ssIgnoreCase);
    // In single-byte case-insensitive mode the pattern is kept upper-cased.
    EXPECT_EQ(search.Pattern(), "ABC");
    // Lower-case letters shift like their upper-case forms.
    EXPECT_EQ(search.SkipTable()['a'], search.SkipTable()['A']);
    // 'b' shifts like 'B' at index 1 of "ABC": 3-1-1 = 1.
    EXPECT_EQ(search.SkipTable()['b'], 1);
    const std::string text = "xxAbCx";
    EXPECT_EQ(search.Find(text.data(), text.data() + text.size()), text.data() + 2);
}

TEST(StringSearch, AutomatonHasTwoRowsPerPatternByte) {
    const TStringSearch search("aB", ssIgnoreCase | ssMultiByte);
    // With the automaton the pattern stays as given; case is handled by the two rows.
    EXPECT_EQ(search.Pattern(), "aB");
    ASSERT_EQ(search.Nodes().size(), 6u);
    const auto& last = search.Nodes()[0];  // node (0, 0): the last byte, lower row
    EXPECT_EQ(last.Char0, 'b');
    EXPECT_EQ(last.Char1, 'B');
    EXPECT_EQ(search.Nodes()[2].Next0, nullptr);  // the first byte ends the match
    // Both cases of the first byte share its skip: 2-1-0 = 1.
    EXPECT_EQ(search.SkipTable()['a'], 1);
    EXPECT_EQ(search.SkipTable()['A'], 1);
}

TEST(StringSearch, FindsWithinTheGivenRangeOnly) {
    const std::string text = "abcabc";
    const TStringSearch search("bc", 0);
    const char* begin = text.data();
    EXPECT_EQ(search.Find(begin, begin + 6), begin + 1);
    EXPECT_EQ(search.Find(begin + 2, begin + 6), begin + 4);
    // End is exclusive: a match must end at or before it.
    EXPECT_EQ(search.Find(begin + 2, begin + 5), nullptr);  // the match would end past End
    EXPECT_EQ(search.Find(begin + 4, begin + 4), nullptr);
    // An empty pattern finds nothing.
    EXPECT_EQ(TStringSearch("", 0).Find(begin, begin + 6), nullptr);
    EXPECT_EQ(TStringSearch("b", 0).Find(begin + 3, begin + 3), nullptr);
}

TEST(FindAllPositions, MatchesDoNotOverlap) {
    // After a match at 1, scanning resumes at 3, so the "aa" at 2 is never reported.
    EXPECT_THAT(FindAll("aa", "aaaa"), ElementsAre(1, 3));
    EXPECT_THAT(FindAll("a", "aaaa"), ElementsAre(1, 2, 3, 4));
}

TEST(FindAllPositions, EmptyPatternOrTextGivesNothing) {
    EXPECT_THAT(FindAll("", "abc"), IsEmpty());
    EXPECT_THAT(FindAll("a", ""), IsEmpty());
    EXPECT_THAT(FindAll("abcd", "abc"), IsEmpty());
}

TEST(FindAllPositions, NeverMatchesInsideADoubleByteCharacter) {
    // 表 is 0x95 0x5C: its trail byte is a backslash.
    EXPECT_THAT(FindAll("\\", "\x95\\"), IsEmpty());
    EXPECT_THAT(FindAll("\\", "\x95\\\\"), ElementsAre(3));
    // A pattern equal to a trail byte and the next character.
    EXPECT_THAT(FindAll("\\a", "\x95\\a\\a"), ElementsAre(4));
    // ア is 0x83 0x41; its trail byte is no 'A'.
    EXPECT_THAT(FindAll("A", Sj("アA")), ElementsAre(3));
    // A run of lead-valued bytes: ぁ is 0x82 0x9F, so the 0x9F 0x82 inside is no match.
    EXPECT_THAT(FindAll("\x9F\x82", Sj("ぁぁ") + "\x9F\x82"), ElementsAre(5));
}

TEST(FindAllPositions, IgnoreCaseAndWholeWordOptions) {
    // Positions are 1-based byte offsets of each match.
    EXPECT_THAT(FindAll("ab", "AB ab aB", fpIgnoreCase), ElementsAre(1, 4, 7));
    // "xab" fails as a whole word, while "ab." at 8 passes, because '.' counts as a separator.
    EXPECT_THAT(FindAll("ab", "ab xab ab.", fpWholeWord), ElementsAre(1, 8));
    EXPECT_THAT(FindAll("AB", "ab xAb", fpIgnoreCase | fpWholeWord), ElementsAre(1));
    // A one-byte pattern that is no letter is a plain byte scan even ignoring case.
    EXPECT_THAT(FindAll("1", "1a1", fpIgnoreCase), ElementsAre(1, 3));
}

TEST(IsWholeWord, LooksAtTheBytesAroundTheWord) {
    // The position is 1-based: "bar" begins at byte 4, position 5.
    EXPECT_TRUE(IsWholeWord("foo bar", "bar", 5));
    EXPECT_FALSE(IsWholeWord("foobar", "bar", 4));
    EXPECT_FALSE(IsWholeWord("bar", "bar", 0));
    // Position 2 would put the word at bytes 1 to 3 of a three-byte text.
    EXPECT_FALSE(IsWholeWord("bar", "bar", 2));  // runs past the end
    EXPECT_TRUE(IsWholeWord("(bar)", "bar", 2));
    EXPECT_FALSE(IsWholeWord("barn", "bar", 1));
    // Double-byte neighbours count as separators, on either side.
    EXPECT_TRUE(IsWholeWord(Sj("語bar語"), "bar", 3));
    // 表 ends in a backslash-valued trail byte, which is no separator but is no single byte.
    EXPECT_TRUE(IsWholeWord("\x95\\bar", "bar", 3));
}

TEST(StringSearchRec, IteratesAndEnds) {
    TStringSearchRec rec;
    ASSERT_TRUE(StrSearchFirst("xaxa", "a", 0, rec));
    EXPECT_EQ(rec.Pos, 2);
    ASSERT_TRUE(StrSearchNext(rec));
    EXPECT_EQ(rec.Pos, 4);
    // Running off the end zeroes Pos and releases the search, and a further StrSearchNext stays
    // false.
    EXPECT_FALSE(StrSearchNext(rec));
    EXPECT_EQ(rec.Pos, 0);
    EXPECT_EQ(rec.Search, nullptr);
    EXPECT_FALSE(StrSearchNext(rec));
    EXPECT_EQ(rec.Pos, 0);
    StrSearchDone(rec);
}

TEST(StringSearchRec, DoneReleasesAnOngoingSearch) {
    TStringSearchRec rec;
    // Done right after a successful first step must leave the record with no search.
    ASSERT_TRUE(StrSearchFirst("aa", "a", ssMultiByte, rec));
    StrSearchDone(rec);
    EXPECT_EQ(rec.Search, nullptr);
    EXPECT_FALSE(StrSearchNext(rec));
}

std::string Pattern(test::RandomCp932& random, const std::string& text) {
    // On an empty text, or a quarter of the time, the pattern is made up. Otherwise it is a cut of
    // 1 to 6 bytes from the text, which may start or end inside a double-byte character.
    if (text.empty() || random.Below(4) == 0) {
        // Often a lone trail-valued byte or a short run of characters.
        return random.Below(2) == 0 ? std::string(1, "\\aA\x82\x9F"[random.Below(5)])
                                    : random.Char() + random.Char();
    }
    const auto from = static_cast<std::size_t>(random.Below(static_cast<int>(text.size())));
    return text.substr(from, static_cast<std::size_t>(1 + random.Below(6)));
}

TEST(StringSearchDifferential, EveryModeAgreesWithThePlainDefinition) {
    test::RandomCp932 random(20261215);
    // ReferenceSearch ignores ssFileNameCase, so the last mode asserts that this flag leaves the
    // matches unchanged.
    const TStringSearchOptions modes[] = {0, ssMultiByte, ssIgnoreCase, ssIgnoreCase | ssMultiByte,
                                          ssIgnoreCase | ssMultiByte | ssFileNameCase};
    for (int round = 0; round < 4000; ++round) {
        const std::string text = random.Text(40);
        const std::string pattern = Pattern(random, text);
        for (const TStringSearchOptions mode : modes) {
            ASSERT_EQ(Iterate(pattern, text, mode), test::ReferenceSearch(pattern, mode).All(text))
                << "mode " << int{mode} << " pattern " << ::testing::PrintToString(pattern)
                << " text " << ::testing::PrintToString(text);
        }
    }
}

TEST(StringSearchDifferential, FindAllPositionsAgreesWithThePlainDefinition) {
    test::RandomCp932 random(7);
    for (int round = 0; round < 4000; ++round) {
        // Long enough texts for the vector scan, not only its scalar tail.
        const std::string text = random.Text(120);
        const std::string pattern = Pattern(random, text);
        // The reference is asked for multi-byte mode, since FindAllPositions never matches inside
        // a character.
        const TIntegers exact = test::ReferenceSearch(pattern, ssMultiByte).All(text);
        ASSERT_EQ(FindAll(pattern, text), exact)
            << ::testing::PrintToString(pattern) << " in " << ::testing::PrintToString(text);
        ASSERT_EQ(FindAll(pattern, text, fpIgnoreCase),
                  test::ReferenceSearch(pattern, ssMultiByte | ssIgnoreCase).All(text));
        // The whole-word result must be exactly the plain matches that IsWholeWord accepts at
        // their 1-based positions.
        TIntegers whole = exact;
        std::erase_if(whole, [&](std::int32_t p) { return !IsWholeWord(text, pattern, p); });
        ASSERT_EQ(FindAll(pattern, text, fpWholeWord), whole);
    }
}

}  // namespace
}  // namespace kbs
