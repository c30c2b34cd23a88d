/*
 * Checks the text conversions for colours and fonts. Colours round-trip between TColor values and
 * either names or "$" hex text, and font styles map to and from words. StrToFont fills a TFont
 * from a comma-separated spec. The tests also check that a font's size and height track each
 * other, and that MakeVerticalFont turns the text by 2700. Each test builds its own values, so no
 * test depends on another's state.
 */
#include <gtest/gtest.h>

#include "base/Encoding.h"
#include "base/Exceptions.h"
#include "style/Colors.h"
#include "style/Fonts.h"

namespace kbs {
namespace {

// Each case is checked in both directions, so the text must be exactly what ColorToText writes.
// Known values give their name and the rest give "$" and eight hex digits. For example, 0x00EFE4DE
// has no name and is written "$00EFE4DE", and SystemColor(25) comes out as hex too.
TEST(Colors, NamesAndHexText) {
    struct Case {
        TColor color;
        const char* text;
    };
    const Case cases[] = {
        {0x000000, "clBlack"},
        {0x0000FF, "clRed"},
        {0xFF0000, "clBlue"},
        {0xF0CAA6, "clSkyBlue"},
        {0xA4A0A0, "clMedGray"},
        {0xF0FBFF, "clCream"},
        {0xC0DCC0, "clMoneyGreen"},
        {clWindow, "clWindow"},
        {clHighlight, "clHighlight"},
        {SystemColor(30), "clMenuBar"},
        {SystemColor(26), "clHotLight"},
        {clNone, "clNone"},
        {0x00EFE4DE, "$00EFE4DE"},
        {SystemColor(25), "$FF000019"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ColorToText(c.color), c.text);
        EXPECT_EQ(TextToColor(c.text), c.color) << c.text;
    }
    // clDefault is the only value here written as empty text, and empty text reads back as
    // clDefault.
    EXPECT_EQ(ColorToText(clDefault), "");
    EXPECT_EQ(TextToColor(""), clDefault);
    // Reading is looser than writing: names match in any case, and "$FF", "0xFF" and "255" all
    // give 0x0000FF.
    EXPECT_EQ(TextToColor("clwhite"), 0xFFFFFF);
    EXPECT_EQ(TextToColor("CLDEFAULT"), clDefault);
    EXPECT_EQ(TextToColor("$FF"), 0x0000FF);
    EXPECT_EQ(TextToColor("0xFF"), 0x0000FF);
    EXPECT_EQ(TextToColor("255"), 0x0000FF);
}

TEST(Colors, EveryNameOfTheTableIsKnown) {
    // 52 names: 20 plain colours, 30 system colours (index 25 has none), clNone, clDefault.
    int named = 0;
    // The first character tells a name ('c') from hex text ('$'), so counting 'c' over the 31
    // indices 0 to 30 gives 30.
    for (std::uint32_t index = 0; index <= 30; ++index) {
        named += ColorToText(SystemColor(index))[0] == 'c';
    }
    EXPECT_EQ(named, 30);
    // Each plain name must come back spelled exactly as listed after a read and a write.
    for (const char* name :
         {"clMaroon", "clGreen", "clOlive",      "clNavy",    "clPurple", "clTeal",   "clGray",
          "clSilver", "clLime",  "clYellow",     "clFuchsia", "clAqua",   "clWhite",  "clBlack",
          "clRed",    "clBlue",  "clMoneyGreen", "clSkyBlue", "clCream",  "clMedGray"}) {
        EXPECT_EQ(ColorToText(TextToColor(name)), name);
    }
}

TEST(Colors, AnythingElseIsAConversionError) {
    // Names without the cl prefix, near misses, bad hex, fractions, blanks and "#" notation all
    // throw EConvertError instead of giving a colour.
    for (const char* text : {"red", "clRedd", "$GG", "1.5", " ", "#FF0000"}) {
        EXPECT_THROW(TextToColor(text), EConvertError) << text;
    }
}

TEST(Fonts, StyleText) {
    EXPECT_EQ(FontStyleToStr(fsBold), "Bold");
    EXPECT_EQ(FontStyleToStr(fsItalic), "Italic");
    EXPECT_EQ(FontStyleToStr(fsBold | fsItalic), "BoldItalic");
    // Only bold, italic and the two together have text; any other mix, including underline, and an
    // empty style give "".
    EXPECT_EQ(FontStyleToStr(fsBold | fsUnderline), "");
    EXPECT_EQ(FontStyleToStr(0), "");
    EXPECT_EQ(StrToFontStyle("BoldItalic"), fsBold | fsItalic);
    EXPECT_EQ(StrToFontStyle("italic"), fsItalic);
    // The words are found anywhere in the text and in any case, so "xxBOLDxx" gives bold, while
    // "Underline" is not read and gives 0.
    EXPECT_EQ(StrToFontStyle("xxBOLDxx"), fsBold);
    EXPECT_EQ(StrToFontStyle("Underline"), 0);
}

TEST(Fonts, FontSpecs) {
    TFont font;
    // An empty spec gives the default face and size 9.
    StrToFont("", font);
    EXPECT_EQ(font.Name, Sj("ＭＳ Ｐゴシック"));
    EXPECT_EQ(font.Size(), 9);
    StrToFont(Sj("ＭＳ 明朝,10,Bold,clRed"), font);
    EXPECT_EQ(font.Name, Sj("ＭＳ 明朝"));
    EXPECT_EQ(font.Size(), 10);
    EXPECT_EQ(font.Style, fsBold);
    EXPECT_EQ(font.Color, 0x0000FF);
    StrToFont("Arial,big,,", font);  // a size that is no number gives 9
    EXPECT_EQ(font.Name, "Arial");
    EXPECT_EQ(font.Size(), 9);
    EXPECT_EQ(font.Style, 0);
    StrToFont(",14", font);  // an empty face keeps the parser's default
    EXPECT_EQ(font.Name, Sj("ＭＳ Ｐゴシック"));
    EXPECT_EQ(font.Size(), 14);
    // A bad colour field throws, unlike a bad size field, which falls back to 9.
    EXPECT_THROW(StrToFont("Arial,9,,nocolour", font), EConvertError);
}

TEST(Fonts, SizeAndHeightFollowEachOther) {
    TFont font;
    font.SetSize(12);
    // Both pairs fit a ratio of 96 to 72: 12 × 96 / 72 = 16, and 11 × 72 / 96 = 8.25, which gives
    // size 8.
    EXPECT_EQ(font.Height(), -16);
    font.SetHeight(-11);
    EXPECT_EQ(font.Size(), 8);
    font.SetSize(2000000000);  // no overflow, the size itself is kept
    EXPECT_EQ(font.Size(), 2000000000);
}

TEST(Fonts, VerticalFontTurnsTheText) {
    // A null font must be accepted without a crash.
    MakeVerticalFont(nullptr);
    TFont font;
    font.Name = Sj("ＭＳ 明朝");
    MakeVerticalFont(&font);
    EXPECT_EQ(font.Escapement, 2700);
    EXPECT_EQ(font.Name, Sj("ＭＳ 明朝"));  // no "@" faces are installed here
    // A face that already starts with "@" is kept as it is.
    font.Name = "@Face";
    MakeVerticalFont(&font);
    EXPECT_EQ(font.Name, "@Face");
}

}  // namespace
}  // namespace kbs
