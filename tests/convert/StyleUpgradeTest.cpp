/*
 * Tests UpgradeStyleFile, which rewrites the "[Style]" section of an old style file into the
 * current layout. Its Transformed result tells whether the file should be converted or skipped,
 * and why. The cases cover the full rewrite, independence between files, what counts as a style
 * file, files already in the current layout and values that cannot be converted.
 */
#include "convert/StyleUpgrade.h"

#include <gtest/gtest.h>

#include "base/Encoding.h"
#include "base/Exceptions.h"
#include "style/ViewInfos.h"

namespace kbs {
namespace {

// Test text is written in UTF-8 after the "[Style]" header and passed through Sj, which gives the
// bytes UpgradeStyleFile reads.
std::string StyleFile(const std::string& utf8Lines) {
    std::string text = "[Style]\r\n" + utf8Lines;
    return Sj(text);
}

class StyleUpgradeTest : public ::testing::Test {
  protected:
    // Every test starts from SetOldViewInfoFormat(true), so results do not depend on the order in
    // which tests run.
    void SetUp() override { SetOldViewInfoFormat(true); }

    static std::string Upgraded(const std::string& bytes) {
        const Transformed result = UpgradeStyleFile("test.sty", bytes);
        EXPECT_TRUE(result.convert) << result.skipReason;
        return result.bytes;
    }
};

TEST_F(StyleUpgradeTest, WritesTheUpgradedStyleAloneInTheCurrentForm) {
    const std::string upgraded =
        Upgraded(StyleFile("Name=縦書き\r\nVertical=1\r\nPaperDevide=4\r\n"
                           "Normal=1,\"ＭＳ 明朝,10,Bold\",0,0,clBlack,clWhite,clBlack\r\n") +
                 "[Other]\r\na=1\r\n");

    // The expected output shows the font field split into name, size and style, PaperDevide=4
    // split into PaperLevelDivide=2 and PaperVerticalDivide=2, a Serifu element added, and the
    // [Other] section dropped.
    EXPECT_EQ(upgraded, Sj("[Style]\r\nDefaultIndex=-1\r\nName=縦書き\r\nVersion=1.04\r\n"
                           "UseCount=0\r\nPaperTileHReverse=1\r\nPaperTileVertical=0\r\n"
                           "PaperLevelDivide=2\r\n"
                           "PaperVerticalDivide=2\r\nVertical=1\r\n"
                           "Normal=1,\"ＭＳ 明朝\",10,Bold,,,clBlack,clWhite,clBlack\r\n"
                           "Serifu=0,\"ＭＳ 明朝\",10,Bold,,,clBlack,clWhite,clBlack\r\n\r\n"));
}

TEST_F(StyleUpgradeTest, EachFileStartsFromAFreshStyle) {
    // A style section with no element and no setting must come out as the defaults,
    // whatever was converted before it.
    const std::string plain = StyleFile("Name=plain\r\n");
    const std::string alone = Upgraded(plain);
    // This result is thrown away; only its effect on the next conversion of plain matters.
    Upgraded(
        StyleFile("Vertical=1\r\nTabLength=8\r\nKeyWordStrs=a,b\r\n"
                  "Normal=1,\"ＭＳ 明朝,10,BoldItalic\",0,0,clRed,clWhite,clBlack\r\n"));
    EXPECT_EQ(Upgraded(plain), alone);
}

TEST_F(StyleUpgradeTest, FileWithoutAStyleLineIsNoStyleFile) {
    for (const std::string& bytes :
         {std::string(), std::string("just text\r\n"), std::string("[Other]\r\nName=x\r\n"),
          std::string("[Style]\r\n; a comment only\r\n\r\n[Other]\r\na=1\r\n"),
          std::string("\0[Style]\r\nName=x\r\n", 18)}) {
        const Transformed result = UpgradeStyleFile("x", bytes);
        EXPECT_FALSE(result.convert) << bytes;
        EXPECT_NE(result.skipReason.find("no \"Style\" section"), std::string::npos);
    }
}

TEST_F(StyleUpgradeTest, ALineWithoutAnEqualsSignMakesTheSectionAStyle) {
    // A line without '=' that is not a comment still counts as content, so the section is treated
    // as a style.
    EXPECT_TRUE(UpgradeStyleFile("x", "[Style]\r\nnot a key\r\n").convert);
}

TEST_F(StyleUpgradeTest, FileInTheCurrentLayoutIsLeftAlone) {
    // Upgrading once gives a file in the current layout, which then serves as the input.
    const std::string current = Upgraded(
        StyleFile("Name=a\r\nHeading=1,\"ＭＳ ゴシック,10,Bold\",0,0,clNavy,clWhite,clBlack\r\n"));

    const Transformed again = UpgradeStyleFile("x", current);

    EXPECT_FALSE(again.convert);
    EXPECT_EQ(again.skipReason, "already in the current layout");
}

TEST_F(StyleUpgradeTest, AnyElementKeyInTheCurrentFormCounts) {
    // Keys are found without regard to letter case, base and editor elements alike.
    for (const char* line :
         {"printrange=1,,,,2,,,,clRed", "EOF=1,,,,,,,,$0063AAB4", "PaperMargin=1,,,,,,,,"}) {
        // Lowercase "printrange" is still found, and nine comma fields mark the current form; an
        // unknown key with nine fields is not an element, so that file is still converted.
        EXPECT_FALSE(UpgradeStyleFile("x", StyleFile(std::string(line) + "\r\n")).convert) << line;
    }
    EXPECT_TRUE(UpgradeStyleFile("x", StyleFile("Unknown=1,2,3,4,5,6,7,8,9\r\n")).convert);
}

TEST_F(StyleUpgradeTest, ValueThatCannotBeConvertedThrows) {
    // "notacolour" sits where the old form has its first colour, so conversion throws
    // EConvertError instead of returning a result.
    EXPECT_THROW(UpgradeStyleFile("x", StyleFile("Normal=1,,0,0,notacolour,,\r\n")), EConvertError);
}

}  // namespace
}  // namespace kbs
