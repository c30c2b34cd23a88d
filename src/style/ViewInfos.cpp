/*
 * Implements an element's display attributes: setters that notify only on a real change and leave
 * inapplicable attributes alone, the default records applied and compared, and the comma value
 * string. An attribute is marked not applicable in its own field (empty face, size 0 or less,
 * negative width, clDefault colour). ApplyDefaults writes the fields directly and so decides which
 * attributes are applicable. GetText writes the nine-field form; ParseText reads either form, as
 * the module-wide flag selects, and the old form passes through the work font made in Initialize.
 */
#include "style/ViewInfos.h"

#include <cmath>

#include "base/CommaText.h"
#include "base/Encoding.h"
#include "base/NumberText.h"

namespace kbs {
namespace {

// Shared by every TViewInfo; ParseText consults it on each call.
bool oldViewInfoFormat = false;

std::string RealText(double value) {
    return FloatToStr(value);
}

std::string ColorField(TColor color) {
    return color == clDefault || color == clNone ? std::string() : ColorToText(color);
}

}  // namespace

bool OldViewInfoFormat() {
    return oldViewInfoFormat;
}

void SetOldViewInfoFormat(bool value) {
    oldViewInfoFormat = value;
}

const std::string& DefaultViewFontName() {
    static const std::string name = Sj("ＭＳ ゴシック");
    return name;
}

void TViewInfo::Initialize() {
    TDataItem::Initialize();
    // SetDefaults and ParseOldForm dereference this font, so Initialize must come before them.
    workFont_ = std::make_unique<TFont>();
}

void TViewInfo::Finalize() {
    workFont_.reset();
    TDataItem::Finalize();
}

void TViewInfo::SetDefaults() {
    TDataItem::SetDefaults();
    mode_ = 1;
    workFont_->Name = DefaultViewFontName();
    workFont_->SetSize(static_cast<std::int32_t>(kDefaultViewFontSize));
    workFont_->Style = 0;
    workFont_->Color = clBlack;
    fontSize_ = kDefaultViewFontSize;
    lineStyle_ = 0;
    lineWidth_ = 0;
    backColor_ = clWhite;
    lineColor_ = clBlack;
}

void TViewInfo::AssignData(const TDataItem* source) {
    TDataItem::AssignData(source);
    // workFont_ is not copied and stays this item's own.
    if (const auto* other = dynamic_cast<const TViewInfo*>(source)) {
        mode_ = other->mode_;
        fontName_ = other->fontName_;
        fontSize_ = other->fontSize_;
        fontStyle_ = other->fontStyle_;
        lineStyle_ = other->lineStyle_;
        lineWidth_ = other->lineWidth_;
        fontColor_ = other->fontColor_;
        backColor_ = other->backColor_;
        lineColor_ = other->lineColor_;
    }
}

template <class T>
void TViewInfo::Store(T& field, const T& value, Kind kind) {
    // An equal value sends no Changing/Changed pair; otherwise Changing goes out before the write
    // and Changed after it.
    if (field == value) {
        return;
    }
    Changing(kind);
    field = value;
    Changed(kind);
}

void TViewInfo::SetMode(std::int32_t value) {
    Store(mode_, value, kMode);
}

void TViewInfo::SetFontName(const std::string& value) {
    if (!fontName_.empty())
        Store(fontName_, value, kFontName);
}

void TViewInfo::SetFontSize(double value) {
    // Both the current size and the new size must be positive, so a value of 0 is ignored.
    if (fontSize_ > 0 && value > 0)
        Store(fontSize_, value, kFontSize);
}

void TViewInfo::SetFontStyle(TFontStyles value) {
    Store(fontStyle_, value, kFontStyle);
}

void TViewInfo::SetFontColor(TColor value) {
    if (fontColor_ != clDefault)
        Store(fontColor_, value, kFontColor);
}

void TViewInfo::SetBackColor(TColor value) {
    if (backColor_ != clDefault)
        Store(backColor_, value, kBackColor);
}

void TViewInfo::SetLineStyle(std::int32_t value) {
    Store(lineStyle_, value, kLineStyle);
}

void TViewInfo::SetLineColor(TColor value) {
    if (lineColor_ != clDefault)
        Store(lineColor_, value, kLineColor);
}

void TViewInfo::SetLineWidth(double value) {
    if (lineWidth_ >= 0)
        Store(lineWidth_, value, kLineWidth);
}

void TViewInfo::SetColorByKind(std::int32_t kind, TColor value) {
    // The numbering matches TViewInfoDefault::ColorOfKind, which DoSetColors pairs with this call.
    switch (kind) {
        case 0:
            SetFontColor(value);
            break;
        case 1:
            SetBackColor(value);
            break;
        case 2:
            SetLineColor(value);
            break;
        default:
            break;
    }
}

void TViewInfo::ApplyDefaults(const TViewInfoDefault& d) {
    // Fields are written directly, so no change is notified. Example: a record with Mode -1,
    // LineWidth 0.5 and BackColor clDefault keeps mode 1, sets the width to 0.5 and marks the
    // background not applicable.
    SetDefaults();
    if (d.Mode >= 0)
        mode_ = d.Mode;
    if (!d.FontName.empty())
        fontName_ = d.FontName;
    if (d.FontSize > 0)
        fontSize_ = d.FontSize;
    if (d.FontStyle != 0)
        fontStyle_ = d.FontStyle;
    if (d.LineStyle >= 0)
        lineStyle_ = d.LineStyle;
    if (d.LineWidth >= 0)
        lineWidth_ = d.LineWidth;
    if (d.FontColor != clNone)
        fontColor_ = d.FontColor;
    if (d.BackColor != clNone)
        backColor_ = d.BackColor;
    if (d.LineColor != clNone)
        lineColor_ = d.LineColor;
}

bool TViewInfo::MatchesDefaults(const TViewInfoDefault& d) const {
    // Leave-as-is fields match any value, so a record that sets only LineWidth 1 matches every
    // item of width 1.
    return (d.Mode < 0 || d.Mode == mode_) && (d.FontName.empty() || d.FontName == fontName_) &&
           (d.FontSize <= 0 || d.FontSize == fontSize_) &&
           (d.FontStyle == 0 || d.FontStyle == fontStyle_) &&
           (d.LineStyle < 0 || d.LineStyle == lineStyle_) &&
           (d.LineWidth < 0 || d.LineWidth == lineWidth_) &&
           (d.FontColor == clNone || d.FontColor == fontColor_) &&
           (d.BackColor == clNone || d.BackColor == backColor_) &&
           (d.LineColor == clNone || d.LineColor == lineColor_);
}

std::string TViewInfo::GetText() {
    // The default face and 12 pt are written as empty fields, as are a line style or width of 0 or
    // less; ParseCurrentForm reads an empty face or size back as these defaults.
    const bool defaultFace = fontName_.empty() || fontName_ == DefaultViewFontName();
    const bool defaultSize = fontSize_ <= 0 || fontSize_ == kDefaultViewFontSize;
    return JoinCommaText({
        IntToStr(mode_),
        defaultFace ? std::string() : fontName_,
        defaultSize ? std::string() : RealText(fontSize_),
        FontStyleToStr(fontStyle_),
        lineStyle_ <= 0 ? std::string() : IntToStr(lineStyle_),
        lineWidth_ <= 0 ? std::string() : RealText(lineWidth_),
        ColorField(fontColor_),
        ColorField(backColor_),
        ColorField(lineColor_),
    });
}

void TViewInfo::ParseText(const std::string& text) {
    if (text.empty()) {
        // Empty text leaves every attribute unchanged.
        return;
    }
    const std::vector<std::string> fields = SplitCommaText(text);
    if (OldViewInfoFormat()) {
        ParseOldForm(fields);
    } else {
        ParseCurrentForm(fields);
    }
}

// Every field present sets its attribute; an empty field gives the attribute's default.
void TViewInfo::ParseCurrentForm(const std::vector<std::string>& f) {
    // Missing trailing fields leave their attributes unchanged, so "2,Arial" sets only the mode
    // and the face.
    const std::size_t n = f.size();
    if (n > 0)
        mode_ = StrToIntDef(f[0], 0);
    if (n > 1)
        fontName_ = f[1].empty() ? DefaultViewFontName() : f[1];
    if (n > 2)
        fontSize_ = StrToFloatDef(f[2], kDefaultViewFontSize);
    if (n > 3)
        fontStyle_ = StrToFontStyle(f[3]);
    if (n > 4)
        lineStyle_ = StrToIntDef(f[4], 0);
    if (n > 5)
        lineWidth_ = StrToFloatDef(f[5], 0);
    if (n > 6)
        fontColor_ = TextToColor(f[6]);
    if (n > 7)
        backColor_ = TextToColor(f[7]);
    if (n > 8)
        lineColor_ = TextToColor(f[8]);
}

// Every non-empty field present sets its attribute; field 1 is a font spec.
void TViewInfo::ParseOldForm(const std::vector<std::string>& f) {
    // Unlike the current form, empty fields here leave attributes unchanged. The font spec goes
    // through StrToFont, which may throw on a colour piece. Only its name, size and style are
    // taken, so a size in the spec must be a whole number of points.
    auto given = [&](std::size_t i) { return i < f.size() && !f[i].empty(); };
    if (given(0))
        mode_ = StrToIntDef(f[0], 0);
    if (given(1)) {
        StrToFont(f[1], *workFont_);
        fontName_ = workFont_->Name;
        fontSize_ = workFont_->Size();
        fontStyle_ = workFont_->Style;
    }
    if (given(2))
        lineStyle_ = StrToIntDef(f[2], 0);
    if (given(3))
        lineWidth_ = StrToFloatDef(f[3], 0);
    if (given(4))
        fontColor_ = TextToColor(f[4]);
    if (given(5))
        backColor_ = TextToColor(f[5]);
    if (given(6))
        lineColor_ = TextToColor(f[6]);
}

}  // namespace kbs
