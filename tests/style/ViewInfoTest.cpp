/*
 * Tests TViewInfo: one element's nine attributes (mode, face, size, style, line style, line width
 * and three colours) and the comma-separated value string they are read from and written to.
 * Reading takes either the current field-by-field form or the old form with a quoted font spec,
 * and each test picks one through ViewFormat. Default records go in through ApplyDefaults and are
 * compared with MatchesDefaults. OnChange records show which setter calls report a change. Inside
 * a test the order matters: the record applied first decides which attributes apply, and later
 * setters respect that.
 */
#include "style/ViewInfos.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Encoding.h"
#include "base/Exceptions.h"
#include "style/ViewFormat.h"

namespace kbs {
namespace {

using ::testing::ElementsAre;

// A record that sets every attribute: mode 1, a face, size 12, style and line fields 0, and three
// colours.
TViewInfoDefault LineInfoDefaults() {
    return {1, Sj("ＭＳ Ｐゴシック"), 12.0, 0, 0, 0.0, 0xEFE4DE, 0x512D1E, 0xEFE4DE};
}

// Its -1, empty and clNone fields are expected to leave the matching attributes open. A fresh item
// matches it.
TViewInfoDefault LeaveAll() {
    return {-1, "", 0, 0, -1, -1.0, clNone, clNone, clNone};
}

TEST(ViewInfo, ValueStringOfNewAndDefaultedItems) {
    auto info = TDataItem::Create<TViewInfo>();
    EXPECT_EQ(info->GetText(), "1,,,,,,clBlack,clWhite,clBlack");
    info->ApplyDefaults(LineInfoDefaults());
    // Size 12 from the record appears as an empty field, and an empty size reads back as 12
    // further down.
    EXPECT_EQ(info->GetText(),
              "1,\"" + Sj("ＭＳ Ｐゴシック") + "\",,,,,$00EFE4DE,$00512D1E,$00EFE4DE");
}

TEST(ViewInfo, CurrentFormReadsFieldByField) {
    testing::ViewFormat current(false);
    auto info = TDataItem::Create<TViewInfo>();
    info->ApplyDefaults(LineInfoDefaults());
    const std::string before = info->GetText();
    // Empty text changes nothing, which the compare against the saved string proves.
    info->SetText("");
    EXPECT_EQ(info->GetText(), before);
    info->SetText("3");  // one field: only the mode
    EXPECT_EQ(info->Mode(), 3);
    EXPECT_EQ(info->FontName(), Sj("ＭＳ Ｐゴシック"));
    EXPECT_EQ(info->BackColor(), 0x512D1E);

    // Unlike the single field above, nine empty fields reset every attribute: the default face,
    // size 12, zero style and lines, and clDefault colours.
    info->SetText(",,,,,,,,");  // nine empty fields: every attribute's empty value
    EXPECT_EQ(info->Mode(), 0);
    EXPECT_EQ(info->FontName(), DefaultViewFontName());
    EXPECT_EQ(info->FontSize(), 12);
    EXPECT_EQ(info->FontStyle(), 0);
    EXPECT_EQ(info->LineStyle(), 0);
    EXPECT_EQ(info->LineWidth(), 0);
    EXPECT_EQ(info->FontColor(), clDefault);
    EXPECT_EQ(info->BackColor(), clDefault);
    EXPECT_EQ(info->LineColor(), clDefault);

    // Mode and line fields that are not numbers read as 0 without throwing. Colours accept names,
    // $-hex and plain decimal.
    info->SetText("x,\"Times New Roman\",10.5,Italic,y,z,clRed,$00112233,255");
    EXPECT_EQ(info->Mode(), 0);  // not a number
    EXPECT_EQ(info->FontName(), "Times New Roman");
    EXPECT_EQ(info->FontSize(), 10.5);
    EXPECT_EQ(info->FontStyle(), fsItalic);
    EXPECT_EQ(info->LineStyle(), 0);
    EXPECT_EQ(info->LineWidth(), 0);
    EXPECT_EQ(info->FontColor(), 0x0000FF);
    EXPECT_EQ(info->BackColor(), 0x112233);
    EXPECT_EQ(info->LineColor(), 255);
    // A size that is not a number reads as 12 instead of keeping 10.5.
    info->SetText("1,,big");
    EXPECT_EQ(info->FontSize(), 12);
}

TEST(ViewInfo, OldFormReadsAFontSpecAndKeepsWhatIsEmpty) {
    testing::ViewFormat old(true);
    auto info = TDataItem::Create<TViewInfo>();
    info->ApplyDefaults(LineInfoDefaults());
    const std::string before = info->GetText();
    // In the old form empty fields keep the current values, so the text is unchanged.
    info->SetText(",,,,,,");
    EXPECT_EQ(info->GetText(), before);

    info->SetText("1,\"" + Sj("ＭＳ Ｐゴシック") + ",9,Bold\",0,0,clBlack,clWhite,clBlack");
    EXPECT_EQ(info->Mode(), 1);
    EXPECT_EQ(info->FontName(), Sj("ＭＳ Ｐゴシック"));
    EXPECT_EQ(info->FontSize(), 9);
    EXPECT_EQ(info->FontStyle(), fsBold);
    // Writing always uses the current form: the face quoted on its own, size and style in separate
    // fields, and zero line fields left empty.
    EXPECT_EQ(info->GetText(),
              "1,\"" + Sj("ＭＳ Ｐゴシック") + "\",9,Bold,,,clBlack,clWhite,clBlack");

    info->SetText("2,Arial");  // a spec with a face only: the parser's size, no style
    EXPECT_EQ(info->FontName(), "Arial");
    EXPECT_EQ(info->FontSize(), 9);
    EXPECT_EQ(info->FontStyle(), 0);
    // Fields after the face are missing, so the back colour read just before stays white.
    EXPECT_EQ(info->BackColor(), 0xFFFFFF);
}

TEST(ViewInfo, ABadColourStopsReadingButKeepsEarlierFields) {
    testing::ViewFormat current(false);
    auto info = TDataItem::Create<TViewInfo>();
    std::vector<int> changed;
    info->OnChange = [&](TDataItem&, std::int32_t kind) { changed.push_back(kind); };
    // Reading stops at "puce" with EConvertError. Mode and font colour before it are kept, while
    // the back and line colours keep their fresh values.
    EXPECT_THROW(info->SetText("2,Face,9,,3,1.5,clRed,puce,clBlue"), EConvertError);
    EXPECT_EQ(info->Mode(), 2);
    EXPECT_EQ(info->FontColor(), 0x0000FF);
    EXPECT_EQ(info->BackColor(), 0xFFFFFF);  // the bad field and what follows are not taken
    EXPECT_EQ(info->LineColor(), 0x000000);
    // The change count is back at zero after the throw, and OnChange received a single notice of
    // kind -1.
    EXPECT_EQ(info->ChangeCount(), 0);
    EXPECT_THAT(changed, ElementsAre(-1));
}

TEST(ViewInfo, MarkersDoNotSurviveAWriteAndRead) {
    testing::ViewFormat current(false);
    auto info = TDataItem::Create<TViewInfo>();
    // Markers are -1 line fields, an empty face and clDefault. They are written as empty fields,
    // which read back as plain values: the default face, 0 and clDefault.
    info->ApplyDefaults({2, "", 0, fsBold | fsUnderline, -1, -1.0, clNone, clDefault, clNone});
    auto back = TDataItem::Create<TViewInfo>();
    back->SetText(info->GetText());
    EXPECT_EQ(back->FontName(), DefaultViewFontName());
    EXPECT_EQ(back->LineStyle(), 0);
    EXPECT_EQ(back->LineWidth(), 0);
    EXPECT_EQ(back->BackColor(), clDefault);
    EXPECT_EQ(back->FontStyle(), 0);  // bold with underline has no text
    info->SetFontName("With Blank");
    info->SetFontStyle(fsBold);
    back->SetText(info->GetText());
    // Bold alone has a text and survives the round trip, unlike bold with underline.
    EXPECT_EQ(back->FontStyle(), fsBold);
}

// Each setter call that takes effect is expected to report one change kind, while refused or
// unchanged calls report none. That is why the list holds nine kinds for fourteen calls.
TEST(ViewInfo, SettersGuardAttributesThatDoNotApply) {
    auto info = TDataItem::Create<TViewInfo>();
    std::vector<int> kinds;
    info->OnChange = [&](TDataItem&, std::int32_t kind) { kinds.push_back(kind); };
    info->SetFontName("Face");  // empty face: not applicable
    info->SetFontSize(0);       // never to 0 or less
    info->SetFontSize(9);
    info->SetMode(1);  // unchanged
    info->SetMode(2);
    info->SetFontStyle(fsItalic);
    info->SetLineStyle(4);
    // Width -1 makes the width not applicable, so the later 2 is refused. In the same way,
    // clDefault makes the back colour refuse 0x444444.
    info->SetLineWidth(-1);
    info->SetLineWidth(2);  // now not applicable
    info->SetFontColor(0x123456);
    info->SetColorByKind(1, 0x111111);
    info->SetColorByKind(2, 0x222222);
    info->SetColorByKind(3, 0x333333);
    info->SetBackColor(clDefault);
    info->SetBackColor(0x444444);
    EXPECT_THAT(kinds, ElementsAre(3, 0, 4, 7, 9, 5, 6, 8, 6));
    EXPECT_EQ(info->FontName(), "");
    EXPECT_EQ(info->FontSize(), 9);
    EXPECT_EQ(info->LineWidth(), -1);
    EXPECT_EQ(info->BackColor(), clDefault);

    // A record that gives a face makes the face applicable, and after that even "" can be set.
    info->ApplyDefaults({1, "Face", 0, 0, 0, 0, clNone, clNone, clNone});
    info->SetFontName("");  // a face can be made not applicable
    EXPECT_EQ(info->FontName(), "");
}

TEST(ViewInfo, DefaultsRecords) {
    auto info = TDataItem::Create<TViewInfo>();
    const TViewInfoDefault lineInfo = LineInfoDefaults();
    EXPECT_TRUE(info->MatchesDefaults(LeaveAll()));
    EXPECT_FALSE(info->MatchesDefaults(lineInfo));
    info->ApplyDefaults(lineInfo);
    EXPECT_TRUE(info->MatchesDefaults(lineInfo));
    // The line-info record fixes the size, so any other size breaks the match.
    info->SetFontSize(10);  // the record sets the size, so it must match
    EXPECT_FALSE(info->MatchesDefaults(lineInfo));
    // Applying LeaveAll still brings the size back from 10 to 12 and the back colour to white,
    // while the face from the earlier record stays.
    info->ApplyDefaults(LeaveAll());  // leaves everything as SetDefaults made it
    EXPECT_EQ(info->FontName(), Sj("ＭＳ Ｐゴシック"));
    EXPECT_EQ(info->FontSize(), 12);
    EXPECT_EQ(info->BackColor(), 0xFFFFFF);
}

TEST(ViewInfo, AssignCopiesTheNineAttributes) {
    testing::ViewFormat current(false);
    auto source = TDataItem::Create<TViewInfo>();
    source->SetText("2,Face,9,Bold,3,1.5,clRed,clLime,clBlue");
    auto copy = TDataItem::Create<TViewInfo>();
    copy->Assign(source.get());
    // After Assign the two items compare equal and write the same string.
    EXPECT_TRUE(copy->Equals(source.get()));
    EXPECT_EQ(copy->GetText(), "2,Face,9,Bold,3,1.5,clRed,clLime,clBlue");
}

}  // namespace
}  // namespace kbs
