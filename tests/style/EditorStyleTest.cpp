// Operations of the page-layout and editor styles (every style here is an editor style, the
// only kind the system makes; base-only behaviour is checked through its six elements).

#include "style/EditorStyles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Encoding.h"
#include "style/ViewFormat.h"
#include "support/ScratchDir.h"

namespace kbs {
namespace {

using Style = TDataPtr<TEditorStyle>;

// Each test starts from a fresh style made through TDataItem::Create, so no settings carry over
// between tests.
Style NewStyle() {
    return TDataItem::Create<TEditorStyle>();
}

TEST(EditorStyle, FreshDefaults) {
    Style s = NewStyle();
    EXPECT_EQ(s->DefaultIndex, -1);
    EXPECT_EQ(s->Name, Sj("標準スタイル"));
    EXPECT_EQ(s->FooterStr, Sj("&b－ &p －&b"));
    // The substr check pins two raw bytes of the footer text, so a change in how the text is
    // encoded is caught.
    EXPECT_EQ(s->FooterStr.substr(2, 2), "\x81\x7C");
    EXPECT_EQ(s->MarginLeft, 20.0);
    EXPECT_EQ(s->MarginBottom, 20.0);
    EXPECT_EQ(s->HeaderDistanceX, 5.0);
    EXPECT_EQ(s->FooterDistanceY, 15.0);
    EXPECT_EQ(s->PaperSize, 9);
    EXPECT_FALSE(s->PaperTileVertical);
    EXPECT_EQ(s->LineSpace, 10.0);
    EXPECT_EQ(s->TextLeftMargin, 8.0);
    EXPECT_EQ(s->PartationMargin, 12.0);
    EXPECT_EQ(s->TabLength, 4);
    EXPECT_EQ(s->SerifuIndentCount, 2);
    EXPECT_EQ(s->HeadingStrs().Count(), 10u);
    EXPECT_EQ(s->HeadingStrs()[9], Sj("§"));
    EXPECT_EQ(s->Exts().Count(), 0u);
    EXPECT_EQ(s->HangStr, Sj(";.､｡、。，．｣」』）〕］｝〉》】"));
    EXPECT_EQ(s->ProhibitTopStr, Sj("]}):;?!ﾞﾟ･~・：；？！゛゜‐’”）〕］｝〉》】"));
    EXPECT_EQ(s->ProhibitBottomStr, Sj("[{(‘“（〔［｛〈《「『【"));
    EXPECT_EQ(s->ViewIndentStr, Sj("※・□■◇◆○●◎§①②③④⑤⑥⑦⑧⑨⑩"));
    EXPECT_EQ(s->Quote, ">");
    EXPECT_EQ(s->SectionName, "Style");
    EXPECT_EQ(s->GetElement(kNormal)->FontName(), Sj("ＭＳ ゴシック"));
    EXPECT_EQ(s->GetElement(kNormal)->FontSize(), 12.0);
    EXPECT_EQ(s->GetElement(kHeader)->FontSize(), 9.0);
}

// SetDefaults resets layout values such as MarginTop to 20 but leaves DefaultIndex and Category
// untouched.
TEST(EditorStyle, SetDefaultsKeepsBookkeeping) {
    Style s = NewStyle();
    s->DefaultIndex = 4;
    s->Category = "mine";
    s->MarginTop = 1;
    s->SetDefaults();
    EXPECT_EQ(s->DefaultIndex, 4);
    EXPECT_EQ(s->Category, "mine");
    EXPECT_EQ(s->MarginTop, 20.0);
}

TEST(EditorStyle, ElementsByNumber) {
    Style s = NewStyle();
    // Numbers with no element, such as 12 and 88, give null. Element 33 writes its settings as one
    // comma-separated record.
    EXPECT_EQ(s->GetElement(12), nullptr);
    EXPECT_EQ(s->GetElement(88), nullptr);
    EXPECT_EQ(s->GetElement(33)->GetText(), "2,,,,5,,,,clSkyBlue");
    EXPECT_EQ(s->GetElement(87)->LineColor(), 0x63AAB4);
}

TEST(EditorStyle, ElementChangesAreReportedByTheStyle) {
    Style s = NewStyle();
    std::vector<int> kinds;
    s->OnChange = [&](TDataItem&, std::int32_t kind) { kinds.push_back(kind); };
    s->GetElement(kFind)->SetLineColor(0x123456);
    s->SetMarginLeft(10);
    s->SetMarginLeft(10);
    s->HeadingStrs().Add("x");
    s->Exts().Add("y");  // a plain list
    // The element's line colour change reaches the style's OnChange as kind 8. The first
    // SetMarginLeft(10) reports -1, and the repeat with the same value reports nothing. The
    // heading list reports -1, while the plain Exts list reports nothing, which gives exactly
    // three entries.
    EXPECT_THAT(kinds, ::testing::ElementsAre(8, -1, -1));
}

TEST(EditorStyle, FontNamesGoToElementsWithFaces) {
    Style s = NewStyle();
    // With size 0 no sizes change. Header and footer get the face without its leading "@", text
    // elements such as kNormal keep it, and elements without a face stay empty.
    s->SetFontNames(Sj("@ＭＳ 明朝"), 0);
    EXPECT_EQ(s->GetElement(kHeader)->FontName(), Sj("ＭＳ 明朝"));
    EXPECT_EQ(s->GetElement(kFooter)->FontName(), Sj("ＭＳ 明朝"));
    EXPECT_EQ(s->GetElement(kNormal)->FontName(), Sj("@ＭＳ 明朝"));
    EXPECT_EQ(s->GetElement(kLineInfo)->FontName(), Sj("@ＭＳ 明朝"));
    EXPECT_EQ(s->GetElement(kUnfilled)->FontName(), "");
    EXPECT_EQ(s->GetElement(kPaperMargin)->FontName(), "");
    EXPECT_EQ(s->GetElement(kNormal)->FontSize(), 12.0);
    // A nonzero size goes only to elements whose record carries a size, so kSelect and kHeader
    // keep theirs.
    s->SetFontNames("Face", 14);
    EXPECT_EQ(s->GetElement(kNormal)->FontSize(), 14.0);
    EXPECT_EQ(s->GetElement(kRubi)->FontSize(), 14.0);
    EXPECT_EQ(s->GetElement(kSelect)->FontSize(), 12.0);  // its record gives no size
    EXPECT_EQ(s->GetElement(kHeader)->FontSize(), 9.0);
}

TEST(EditorStyle, ColoursOfAKindSkipTheirExceptions) {
    Style s = NewStyle();
    int changing = 0;
    s->OnChanging = [&](TDataItem&, std::int32_t) { ++changing; };
    // Kind 0 sets font colours, 1 back colours and 2 line colours. Elements such as kSelect,
    // kUnfilled and kPrintRange keep their own values.
    s->SetColors(0, 0x010203);
    EXPECT_EQ(changing, 1);  // one bracket around the whole operation
    EXPECT_EQ(s->GetElement(kHeader)->FontColor(), 0x010203);
    EXPECT_EQ(s->GetElement(kNormal)->FontColor(), 0x010203);
    EXPECT_EQ(s->GetElement(kSelect)->FontColor(), 0x432518);
    EXPECT_EQ(s->GetElement(kFootNote)->FontColor(), 0x432518);
    EXPECT_EQ(s->GetElement(kUnfilled)->FontColor(), clDefault);
    EXPECT_EQ(s->GetElement(kPaperMargin)->FontColor(), clDefault);
    s->SetColors(1, 0x0A0B0C);
    EXPECT_EQ(s->GetElement(kPaperMargin)->BackColor(), 0x0A0B0C);
    EXPECT_EQ(s->GetElement(kPrintRange)->BackColor(), clDefault);
    s->SetColors(2, 0x0D0E0F);
    EXPECT_EQ(s->GetElement(kPrintRange)->LineColor(), 0xF0CAA6);
    EXPECT_EQ(s->GetElement(kPaperDivideLine)->LineColor(), 0x0D0E0F);
}

TEST(EditorStyle, PaperSizeSetterAdjustsDimensions) {
    Style s = NewStyle();
    // Size 256 fills a zero width with 100 and a zero height with 148, and size 9 sets both to 0.
    // Trace: with the width set to 210, only the height becomes 148.
    s->SetPaperSize(256);
    EXPECT_EQ(s->PaperWidth, 100);
    EXPECT_EQ(s->PaperHeight, 148);
    s->SetPaperSize(9);
    EXPECT_EQ(s->PaperWidth, 0);
    EXPECT_EQ(s->PaperHeight, 0);
    s->PaperWidth = 210;
    s->SetPaperSize(256);
    EXPECT_EQ(s->PaperWidth, 210);
    EXPECT_EQ(s->PaperHeight, 148);
}

TEST(EditorStyle, DefaultIndexNamesTheStyle) {
    Style s = NewStyle();
    // The name changes only when the index changes. The call with 28 renamed the style, but
    // neither 29 nor -1 gave a new name, and -1 is still stored.
    s->SetDefaultIndex(28);
    EXPECT_EQ(s->Name, "KOTABIR");
    s->Name = "own";
    s->SetDefaultIndex(28);  // unchanged index: no renaming
    EXPECT_EQ(s->Name, "own");
    s->SetDefaultIndex(29);
    s->SetDefaultIndex(-1);
    EXPECT_EQ(s->Name, "own");
    EXPECT_EQ(s->DefaultIndex, -1);
}

TEST(EditorStyle, MatchingAndNaming) {
    Style s = NewStyle();
    s->SetText("Mine");
    EXPECT_EQ(s->GetName(), "Mine");
    // Matches needs the whole name with the same case.
    EXPECT_TRUE(s->Matches("Mine"));
    EXPECT_FALSE(s->Matches("Min"));
    EXPECT_FALSE(s->Matches("mine"));
}

TEST(EditorStyle, PixelsToMillimetres) {
    // The printer dpi is a shared setting, so it is saved and put back. Conversion uses 96 pixels
    // per inch whatever the dpi, rounded to 1/100 mm: 10 × 25.4 / 96 = 2.6458, which gives 2.65.
    const std::int32_t saved = PrinterDpi();
    SetPrinterDpi(360);
    EXPECT_EQ(PixelsToMillimetres(96), 25.4);
    EXPECT_EQ(PixelsToMillimetres(10), 2.65);  // 2.6458.. to 1/100 mm
    EXPECT_EQ(PixelsToMillimetres(0), 0.0);
    SetPrinterDpi(saved);
}

TEST(EditorStyle, SwitchToPaperConvertsOnce) {
    Style s = NewStyle();
    s->AntiArius = 3;
    // The same conversion applies to the pixel lengths: 10 gives 2.65 and 8 gives 2.1167, so 2.12.
    // AntiArius becomes 1, normal text becomes black on white, and the caret line and Eof modes
    // become -1.
    s->SwitchToPaper();
    EXPECT_TRUE(s->PaperVisible);
    EXPECT_EQ(s->LineSpace, 2.65);
    EXPECT_EQ(s->TextLeftMargin, 2.12);
    EXPECT_EQ(s->PartationMargin, 3.17);  // 3.175 is just below the half as a double
    EXPECT_EQ(s->AntiArius, 1);
    EXPECT_EQ(s->GetElement(kFind)->LineWidth(), 0.53);  // 2 pixels
    EXPECT_EQ(s->GetElement(kNormal)->FontColor(), 0x000000);
    EXPECT_EQ(s->GetElement(kNormal)->BackColor(), 0xFFFFFF);
    EXPECT_EQ(s->GetElement(kCaretLine)->Mode(), -1);
    EXPECT_EQ(s->GetElement(kEof)->Mode(), -1);
    EXPECT_EQ(s->GetElement(kSelect)->Mode(), 2);

    // On the second call PaperVisible is already set, so lengths stay as they are, but AntiArius
    // and the kTab mode are still reset.
    s->AntiArius = 3;
    s->GetElement(kTab)->SetMode(2);
    s->SwitchToPaper();  // already on paper: converts nothing more
    EXPECT_EQ(s->LineSpace, 2.65);
    EXPECT_EQ(s->AntiArius, 1);
    EXPECT_EQ(s->GetElement(kTab)->Mode(), -1);
}

TEST(EditorStyle, BaseLineWidthsAreRoundedFirst) {
    Style s = NewStyle();
    s->GetElement(kPaperDivideLine)->SetLineWidth(2.5);
    s->GetElement(kFind)->SetLineWidth(2.5);
    std::vector<double> seen;
    // The callback returns its input, so any change comes from the style itself: the
    // kPaperDivideLine width is rounded, while the kFind width stays 2.5.
    s->ConvertLineWidths([&](double w) {
        seen.push_back(w);
        return w;
    });
    EXPECT_EQ(s->GetElement(kPaperDivideLine)->LineWidth(), 2.0);  // halves to even
    EXPECT_EQ(s->GetElement(kFind)->LineWidth(), 2.5);
}

TEST(EditorStyle, AssignResetsWhatElementsDoNotUse) {
    Style source = NewStyle();
    source->Vertical = true;
    source->DefaultIndex = 7;
    source->Exts().SetCommaText("a,b");
    TViewInfo* range = source->GetElement(kPrintRange);
    range->ApplyDefaults({2, "", 0, 0, 5, 3.0, clNone, 0x123456, clNone});
    Style copy = NewStyle();
    // Style fields and lists are copied, but kPrintRange's line width and back colour return to -1
    // and clDefault, and SectionName stays "Style".
    copy->Assign(source.get());
    EXPECT_TRUE(copy->Vertical);
    EXPECT_EQ(copy->DefaultIndex, 7);
    EXPECT_EQ(copy->Exts().CommaText(), "a,b");
    EXPECT_EQ(copy->GetElement(kPrintRange)->LineWidth(), -1.0);
    EXPECT_EQ(copy->GetElement(kPrintRange)->BackColor(), clDefault);
    EXPECT_EQ(copy->SectionName, "Style");
}

TEST(EditorStyle, SavedCopyRestores) {
    Style s = NewStyle();
    // Restoring with nothing saved must do nothing. SaveCopy also captures element settings, such
    // as the kNormal font size.
    s->RestoreCopy();  // nothing saved yet
    s->MarginLeft = 11;
    s->GetElement(kNormal)->SetFontSize(20);
    s->SaveCopy();
    ASSERT_NE(s->SavedCopy(), nullptr);
    s->MarginLeft = 12;
    s->GetElement(kNormal)->SetFontSize(30);
    s->RestoreCopy();
    EXPECT_EQ(s->MarginLeft, 11);
    EXPECT_EQ(s->GetElement(kNormal)->FontSize(), 20);
}

TEST(EditorStyle, TilingFollowsTheWritingDirection) {
    testing::ScratchDir dir;
    const std::string path = dir.Write("v.kbs",
                                       "[Style]\r\nVertical=1\r\nPaperTileVertical=1\r\n"
                                       "PaperTileHReverse=0\r\n");
    Style s = NewStyle();
    // For a vertical style without PaperVisible, loading turns PaperTileVertical off and
    // PaperTileHReverse on, whatever the file says.
    ASSERT_TRUE(s->LoadFromFile(path, ""));
    EXPECT_FALSE(s->PaperTileVertical);
    EXPECT_TRUE(s->PaperTileHReverse);

    const std::string paper = dir.Write("p.kbs",
                                        "[Style]\r\nVertical=1\r\nPaperVisible=1\r\n"
                                        "PaperTileVertical=1\r\n");
    // With PaperVisible set, the file's PaperTileVertical is kept, and PaperTileHReverse stays
    // true.
    ASSERT_TRUE(s->LoadFromFile(paper, ""));
    EXPECT_TRUE(s->PaperTileVertical);
    EXPECT_TRUE(s->PaperTileHReverse);
}

TEST(EditorStyle, SortValue) {
    Style s = NewStyle();
    s->DefaultIndex = 6;
    // The sort value is DefaultIndex as a long double.
    EXPECT_EQ(s->GetSortValue(), 6.0L);
}

}  // namespace
}  // namespace kbs
