// The section "Style": keys, absent values, write conditions and order, the built-in gate,
// the "PaperDevide" migration, lists, and whole conversions of old files byte for byte.

#include <gtest/gtest.h>

#include <algorithm>

#include "base/Encoding.h"
#include "base/FileBytes.h"
#include "data/MemIniFile.h"
#include "style/EditorStyles.h"
#include "style/ViewFormat.h"

namespace kbs {
namespace {

using Style = TDataPtr<TEditorStyle>;

// Fills a fresh style from an in-memory ini holding the text, under an empty prefix. The return
// value of LoadFromStore is dropped, so callers only see the resulting fields.
Style Load(const std::string& text) {
    Style s = TDataItem::Create<TEditorStyle>();
    TMemIniFile ini("", text);
    s->LoadFromStore(ini, "");
    return s;
}

// Writes the style into an empty in-memory ini and returns that ini's whole text, which the byte
// comparisons below check.
std::string Save(TEditorStyle& s) {
    TMemIniFile ini("", "");
    s.SaveToStore(ini, "");
    return ini.GetText();
}

// Ends every '\n'-separated piece with "\r\n", including a last piece that has no newline.
// Example: "a\n\n" gives "a\r\n" and then an empty piece, so the result is "a\r\n\r\n", a line
// followed by a blank line.
std::string Lines(const std::string& body) {
    std::string text;
    std::size_t start = 0;
    while (start < body.size()) {
        std::size_t end = body.find('\n', start);
        if (end == std::string::npos)
            end = body.size();
        text += body.substr(start, end - start) + "\r\n";
        start = end + 1;
    }
    return text;
}

// A fresh style with only Version set is expected to write its counters and PaperTileVertical=0.
// The closing "\n\n" becomes the blank line that ends the section.
TEST(StyleFile, ANewStyleWritesItsBookkeepingAndTiling) {
    Style s = TDataItem::Create<TEditorStyle>();
    s->Version = 1.04;
    EXPECT_EQ(Save(*s), Lines("[Style]\nDefaultIndex=-1\nName=" + Sj("標準スタイル") +
                              "\nVersion=1.04\nUseCount=0\nPaperTileVertical=0\n\n"));
}

// DefaultIndex=5 marks a built-in style. The file's Vertical, MarginLeft and Category are expected
// to be ignored, leaving false, 20 and empty, and the save writes only four keys.
TEST(StyleFile, ABuiltInStyleKeepsOnlyItsFourKeys) {
    Style s = Load(Lines("[Style]\nDefaultIndex=5\nVertical=1\nMarginLeft=3\nCategory=c"));
    EXPECT_EQ(s->DefaultIndex, 5);
    EXPECT_EQ(s->Name, Sj("標準スタイル"));  // absent Name replaces the built-in name
    EXPECT_FALSE(s->Vertical);
    EXPECT_EQ(s->MarginLeft, 20.0);
    EXPECT_EQ(s->Category, "");
    EXPECT_EQ(Save(*s), Lines("[Style]\nDefaultIndex=5\nName=" + Sj("標準スタイル") +
                              "\nVersion=0\nUseCount=0\n\n"));
    // Index 3 with no Name is expected to give the same name that a fresh style has.
    Style named = Load(Lines("[Style]\nDefaultIndex=3"));
    EXPECT_EQ(named->Name, Sj("標準スタイル"));
}

TEST(StyleFile, EveryValueTypeReadsAndWritesBack) {
    // The guard fixes the current value form for reading, so Find's nine fields are read one by
    // one. The previous form comes back when the scope ends.
    testing::ViewFormat current(false);
    const std::string text = Lines(
        "[Style]\nDefaultIndex=-1\nName=n\nVersion=2.5\nUseCount=3\nPaperTileVReverse=1\n"
        "VScrollBarVisible=0\nBorderMargin=4\nCategory=cat\nPaperVisible=1\n"
        "PaperSize=256\nPaperWidth=210\nPaperHeight=297\nStartPageNo=3\nMarginTop=12.5\n"
        "HeaderStr=h\nPrintRange=1,,,,3,,,,clRed\nFreeCaret=1\nTailHang=0\nAntiArius=2\n"
        "LineSpace=7.25\nQuote=#\nBackBmp=b.jpg\nExts=a,b\nHeadingStrs=x\nKeyWordStrs=\"k w\"\n"
        "Find=2,,,,1,2,clRed,$00EFFCFC,$008866AA\n");
    Style s = Load(text);
    EXPECT_TRUE(s->PaperTileVReverse);
    EXPECT_FALSE(s->VScrollBarVisible);
    EXPECT_EQ(s->PaperWidth, 210);
    EXPECT_EQ(s->MarginTop, 12.5);
    EXPECT_EQ(s->KeyWordStrs().Count(), 1u);
    // The name clRed is expected to read as 0x0000FF, the same value ViewInfo reading gives.
    EXPECT_EQ(s->GetElement(kFind)->FontColor(), 0x0000FF);
    // The tiling rule ran when loading ended: horizontal writing on paper.
    EXPECT_TRUE(s->PaperTileVertical);
    EXPECT_FALSE(s->PaperTileHReverse);
    // The expected output is the input key for key and in the same order, plus the blank line that
    // closes the section. PaperTileVertical is true here and does not appear in it.
    EXPECT_EQ(Save(*s), text + "\r\n");
}

TEST(StyleFile, AbsentPaperTileVerticalMeansTrue) {
    Style s = Load(Lines("[Style]\nPaperVisible=1"));
    EXPECT_TRUE(s->PaperTileVertical);
}

// Each case gives the keys, the expected level and vertical divides, and whether PaperDevide is
// still in the ini after loading. For example, 4 with Orientation=1 gives 2 by 2, and 16 gives 4
// by 4. The values 1, 0 and x leave both divides at 1 and the key in place.
TEST(StyleFile, PaperDevideMigration) {
    struct Case {
        const char* keys;
        int level;
        int vertical;
        bool keyKept;
    };
    const Case cases[] = {
        {"PaperDevide=4\nOrientation=1", 2, 2, false},
        {"PaperDevide=2\nOrientation=1\nPaperLevelDivide=3", 3, 2, false},
        {"PaperDevide=2", 2, 1, false},
        {"PaperDevide=9\nPaperLevelDivide=2", 3, 3, false},
        {"PaperDevide=16", 4, 4, false},
        {"PaperDevide=3\nPaperVerticalDivide=5", 1, 5, false},
        {"PaperDevide=1", 1, 1, true},
        {"PaperDevide=0", 1, 1, true},
        {"PaperDevide=x", 1, 1, true},
    };
    for (const Case& c : cases) {
        Style s = TDataItem::Create<TEditorStyle>();
        TMemIniFile ini("", Lines(std::string("[Style]\n") + c.keys));
        s->LoadFromStore(ini, "");
        EXPECT_EQ(s->PaperLevelDivide, c.level) << c.keys;
        EXPECT_EQ(s->PaperVerticalDivide, c.vertical) << c.keys;
        // The fallback "-" marks the key as absent, so the comparison tells whether loading
        // removed PaperDevide from the store itself.
        EXPECT_EQ(ini.ReadString("Style", "PaperDevide", "-") != "-", c.keyKept) << c.keys;
        // Whatever case loaded, the saved text must not contain PaperDevide.
        EXPECT_EQ(Save(*s).find("PaperDevide"), std::string::npos);
    }
}

TEST(StyleFile, Lists) {
    Style s = TDataItem::Create<TEditorStyle>();
    s->Exts().SetItems({"a b", "c"});
    // A HeadingStrs equal to its default comma text is expected to produce no key at all.
    s->HeadingStrs().SetCommaText(TEditorStyleSettings::DefaultHeadingStrs());
    std::string saved = Save(*s);
    EXPECT_NE(saved.find("Exts=\"a b\",c\r\n"), std::string::npos);
    EXPECT_EQ(saved.find("HeadingStrs"), std::string::npos);
    s->HeadingStrs().SetCommaText(Sj("■,□,○,●,◎,△,▲,◇,◆,§"));  // same marks, new order
    saved = Save(*s);
    EXPECT_NE(saved.find("HeadingStrs=" + Sj("■,□,○,●,◎,△,▲,◇,◆,§") + "\r\n"), std::string::npos);

    // Reading "a b,c" splits at the blank as well as at the comma, giving three items. The quoted
    // form written above keeps "a b" as one item. An absent HeadingStrs reads as the ten default
    // marks.
    Style read = Load(Lines("[Style]\nExts=a b,c"));
    EXPECT_EQ(read->Exts().Items(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(read->HeadingStrs().Count(), 10u);
}

TEST(StyleFile, ElementsAreWrittenOnlyWhenTheyDifferFromTheirRecord) {
    Style s = TDataItem::Create<TEditorStyle>();
    // Attributes that Select's record leaves open (its size) do not count.
    s->GetElement(kSelect)->SetFontSize(30);
    EXPECT_EQ(Save(*s).find("Select"), std::string::npos);
    // Once a recorded attribute differs, the whole value is written, including the size 30 that
    // did not count on its own.
    s->GetElement(kSelect)->SetBackColor(0x010101);
    EXPECT_NE(Save(*s).find("Select=2,,30,,,,$00432518,$00010101,$00432518\r\n"),
              std::string::npos);
}

TEST(StyleFile, UnknownKeysAreDroppedAndTextIsTrimmed) {
    // Blanks around a value are trimmed, and a key the style does not know is gone after saving.
    Style s = Load(Lines("[Style]\nName=  spaced  \nUnknown=1"));
    EXPECT_EQ(s->Name, "spaced");
    EXPECT_EQ(Save(*s).find("Unknown"), std::string::npos);
}

TEST(StyleFile, SavedAndLoadedAgainKeepsTheSettings) {
    testing::ViewFormat current(false);
    Style s = TDataItem::Create<TEditorStyle>();
    s->Vertical = true;
    s->LineSpace = 3.3;
    s->KeyWordStrs().SetItems({"one", "two words"});
    s->GetElement(kBoten)->SetFontName("Face");
    s->GetElement(kMargin)->SetBackColor(0x102030);
    const std::string first = Save(*s);
    Style again = Load(first);
    // Saving the reloaded style must give exactly the first text, so save and load are each
    // other's inverse for these settings.
    EXPECT_EQ(Save(*again), first);
    EXPECT_EQ(again->KeyWordStrs().Items(), s->KeyWordStrs().Items());
    EXPECT_EQ(again->GetElement(kBoten)->FontName(), "Face");
}

// Old files converted as the programs convert them: read in the old form, upgrade, stamp
// the version, write the section alone.
class GoldenConversion : public ::testing::TestWithParam<const char*> {};

// The .expected file is compared whole, so any change in key order, value form or line ending
// fails the case. The ASSERT ends a case whose load reports failure before the upgrade runs.
TEST_P(GoldenConversion, MatchesByteForByte) {
    testing::ViewFormat old(true);
    const std::string dir = std::string(KBS_TEST_DATA_DIR) + "/golden/";
    const std::string name = GetParam();
    Style s = TDataItem::Create<TEditorStyle>();
    TMemIniFile in("", ReadFileBytes(dir + name + ".kbs"));
    ASSERT_TRUE(s->LoadFromStore(in, ""));
    s->UpgradeFormat();
    s->StampVersion();
    EXPECT_EQ(Save(*s), ReadFileBytes(dir + name + ".expected"));
}

// Hyphens in the file names become underscores because gtest parameter names may only hold
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Files, GoldenConversion,
                         ::testing::Values("user-vertical", "user-horizontal", "builtin-blackboard",
                                           "builtin-unnamed", "plain-defaults"),
                         [](const auto& param) {
                             std::string n = param.param;
                             std::replace(n.begin(), n.end(), '-', '_');
                             return n;
                         });

TEST(Upgrade, ClearsUnusedAttributesAndCopiesNormalToSerifu) {
    Style s = TDataItem::Create<TEditorStyle>();
    TViewInfo* range = s->GetElement(kPrintRange);
    // The record gives PrintRange a line width of 3.0 and a back colour of 0x123456. After the
    // upgrade, the width is expected to be -1 and the back colour clDefault, while the line colour
    // stays 0x654321.
    range->ApplyDefaults({2, "", 0, 0, 5, 3.0, clNone, 0x123456, 0x654321});
    TViewInfo* normal = s->GetElement(kNormal);
    normal->SetFontName(Sj("ＭＳ 明朝"));
    normal->SetFontSize(10.5);
    normal->SetFontColor(0x000000);
    s->UpgradeFormat();
    EXPECT_EQ(range->LineWidth(), -1.0);
    EXPECT_EQ(range->BackColor(), clDefault);
    EXPECT_EQ(range->LineColor(), 0x654321);
    TViewInfo* serifu = s->GetElement(kSerifu);
    EXPECT_EQ(serifu->FontName(), Sj("ＭＳ 明朝"));
    EXPECT_EQ(serifu->FontSize(), 10.5);
    EXPECT_EQ(serifu->FontColor(), 0x000000);
    // Serifu is expected to take Normal's face, size and colour but to end with mode 0.
    EXPECT_EQ(serifu->Mode(), 0);
    EXPECT_NE(Save(*s).find("Serifu="), std::string::npos);
}

TEST(Upgrade, AFreshStyleKeepsItsElements) {
    Style s = TDataItem::Create<TEditorStyle>();
    Style fresh = TDataItem::Create<TEditorStyle>();
    s->UpgradeFormat();
    // Every element's value string must match one from a style that never ran the upgrade.
    for (int number : EditorElementNumbers) {
        EXPECT_EQ(s->GetElement(number)->GetText(), fresh->GetElement(number)->GetText());
    }
    // The changes went out, so the tiling rule set the horizontal page tiling.
    EXPECT_TRUE(s->PaperTileVertical);
}

}  // namespace
}  // namespace kbs
