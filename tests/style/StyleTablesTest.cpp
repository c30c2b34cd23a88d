// The default tables, checked through what a fresh style shows: each element's value string
// and its not-applicable markers, written out independently of the tables.

#include <gtest/gtest.h>

#include <set>

#include "base/Encoding.h"
#include "style/EditorStyles.h"

namespace kbs {
namespace {

// One expected row: the element's property number, its key in the file, and the value string.
struct ElementCase {
    int number;
    const char* key;
    std::string text;  // value string of a fresh style's element
};

// Puts double quotes around Sj of a face, the form the expected strings show for these faces.
std::string Q(const char* face) {
    return "\"" + Sj(face) + "\"";
}

// Fields in each string are, in order: mode, face, size, style, line style, line width, font
// colour, back colour and line colour. An empty field means the element writes nothing for that
// attribute. Colours appear either as names or as $00 followed by six hex digits.
std::vector<ElementCase> ExpectedElements() {
    const std::string pg = Q("ＭＳ Ｐゴシック");
    const std::string m = Q("ＭＳ 明朝");
    return {
        {11, "PaperMargin", "2,,,,,,,clWhite,"},
        {16, "Margin", "2,,,,,,,clWhite,"},
        {22, "Header", "1," + pg + ",9,,,,clBlack,clWhite,clBlack"},
        {26, "Footer", "1," + pg + ",9,,,,clBlack,clWhite,clBlack"},
        {32, "PaperDivideLine", "2,,,,1,,,clWhite,$00AAAAAA"},
        {33, "PrintRange", "2,,,,5,,,,clSkyBlue"},
        {56, "Normal", "1,,,,,,$00432518,$00EFFCFC,$00432518"},
        {57, "CaretLine", "2,,,,2,,$00432518,$00EFFCFC,$000D85F2"},
        {58, "Select", "2,,,,,,$00432518,$008DC5F1,$00432518"},
        {59, "Find", "2,,,,1,2,$00432518,$00EFFCFC,$008866AA"},
        {60, "Heading", "1,,,Bold,,,$00432518,$00E0DCDA,$00432518"},
        {61, "Serifu", "0,,,,,,$00432518,$00EFFCFC,$00432518"},
        {62, "Url", "1,,,,1,,clBlue,$00EFFCFC,clBlue"},
        {63, "Mail", "1,,,,1,,clGreen,$00EFFCFC,clGreen"},
        {64, "KeyWord", "1,,,Bold,,,clRed,$00EFFCFC,clRed"},
        {65, "VerticalRow", "0,,,,,,$00432518,,"},
        {66, "LineInfo", "1," + pg + ",,,,,$00EFE4DE,$00512D1E,$00EFE4DE"},
        {67, "CaretLineInfo", "2," + pg + ",,,,,$00E1EFFD,$000D85F2,$00E1EFFD"},
        {68, "MarkLineInfo", "2," + pg + ",,,,,$00EFE4DE,$00AF6241,$00EFE4DE"},
        {69, "ShootedLineInfo", "0," + pg + ",,,,,clWhite,$006666FF,"},
        {70, "DontShootLineInfo", "0," + pg + ",,,,,clWhite,$00666666,"},
        {71, "Rubi", "0,,8,,,,$00432518,,"},
        {72, "Boten", "0," + m + ",14,,,,$00432518,,"},
        {73, "FootNote", "0," + pg + ",9,,,,$00432518,$00EAE5D8,"},
        {74, "FootNoteMark", "0," + m + ",9,,,,$00B37855,,"},
        {75, "Unfilled", "2,,,,,,,$00B9E1E3,"},
        {76, "Caret", "0,,,,,,,,clRed"},
        {77, "GapLine", "0,,,,1,,,,$00B9E1E3"},
        {78, "PageDivideLine", "0,,,,1,,,,$00B9E1E3"},
        {79, "MaxPageDivideLine", "0,,,,2,4,,,clRed"},
        {80, "PartationDivideLine", "0,,,,1,,,,$0063AAB4"},
        {81, "LineInfoTailLine", "0,,,,1,,,,$0063AAB4"},
        {82, "ColumnTailLine", "0,,,,1,,,,$0063AAB4"},
        {83, "ZenkakuSpace", "0,,,,1,,,$00EFFCFC,$0063AAB4"},
        {84, "HankakuSpace", "0,,,,1,,,$00EFFCFC,$0063AAB4"},
        {85, "Return", "2,,,,,,,,$0063AAB4"},
        {86, "Tab", "2,,,,,,,,$0063AAB4"},
        {87, "Eof", "2,,,,,,,,$0063AAB4"},
    };
}

TEST(StyleTables, EveryElementOfAFreshStyle) {
    auto style = TDataItem::Create<TEditorStyle>();
    // The second style has run the upgrade. Its value strings must stay the same while its line
    // style and width become -1 exactly for the sets below.
    auto cleared = TDataItem::Create<TEditorStyle>();
    // The records leave unused line styles and widths to the clearing, which the upgrade
    // (like every load) applies.
    cleared->UpgradeFormat();
    // These numbers have no face at all: their font name is expected to be empty, while every
    // other element has a face.
    const std::set<int> noFace = {11, 16, 32, 33, 75, 76, 77, 78, 79,
                                  80, 81, 82, 83, 84, 85, 86, 87};
    const std::set<int> noLineStyle = {11, 16, 65, 71, 72, 73, 74, 75, 76, 85, 86, 87};
    // This set equals the line-style set plus 33. PrintRange's string "2,,,,5,,,,clSkyBlue" keeps
    // line style 5 but has an empty width field, so only the width is cleared.
    const std::set<int> noLineWidth = {11, 16, 33, 65, 71, 72, 73, 74, 75, 76, 85, 86, 87};
    for (const ElementCase& c : ExpectedElements()) {
        TViewInfo* element = style->GetElement(c.number);
        ASSERT_NE(element, nullptr) << c.key;
        // Each element's number must map to the key the file uses.
        EXPECT_STREQ(KeyNameOf(c.number), c.key);
        EXPECT_EQ(element->GetText(), c.text) << c.key;
        EXPECT_EQ(element->FontName().empty(), noFace.count(c.number) == 1) << c.key;
        TViewInfo* clearedElement = cleared->GetElement(c.number);
        EXPECT_EQ(clearedElement->GetText(), c.text) << c.key;
        EXPECT_EQ(clearedElement->LineStyle() == -1, noLineStyle.count(c.number) == 1) << c.key;
        EXPECT_EQ(clearedElement->LineWidth() == -1.0, noLineWidth.count(c.number) == 1) << c.key;
    }
}

TEST(StyleTables, KeyNamesByPropertyNumber) {
    const std::pair<int, const char*> samples[] = {
        {0, "Name"},
        {5, "PaperTileVertical"},
        {10, "PaperVerticalDivide"},
        {23, "HeaderStr"},
        {30, "HeaderFooterViewPageCount"},
        {36, "HScrollBarVisible"},
        {37, "PartationCount"},
        {51, "PartationMargin"},
        {55, "TextRightMargin"},
        {88, "Vertical"},
        {103, "AntiArius"},
        {113, "HeadingStrs"},
        {118, "ConnectTatesen"},
        {121, "BackBmpPosition"},
    };
    for (const auto& [number, key] : samples) {
        EXPECT_STREQ(KeyNameOf(number), key) << number;
    }
    // Numbers outside the table, such as -1 and 122, are expected to give a null pointer. Among
    // the samples, 121 is the highest number with a name.
    EXPECT_EQ(KeyNameOf(-1), nullptr);
    EXPECT_EQ(KeyNameOf(122), nullptr);
}

TEST(StyleTables, BuiltInStyleNames) {
    // The list holds 29 names. Index 0 is the name that absent-Name styles take, and the last
    // entry is written as plain ASCII.
    ASSERT_EQ(BuiltInStyleNames().size(), 29u);
    EXPECT_EQ(BuiltInStyleNames()[0], Sj("標準スタイル"));
    EXPECT_EQ(BuiltInStyleNames()[15], Sj("Ａ４横（横書き二段組）"));
    EXPECT_EQ(BuiltInStyleNames()[22], Sj("台本印刷（Ａ４４分割）"));
    EXPECT_EQ(BuiltInStyleNames()[28], "KOTABIR");
}

}  // namespace
}  // namespace kbs
