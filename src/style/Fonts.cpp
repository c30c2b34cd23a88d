/*
 * Converts font sizes between points and pixel heights, and font styles to and from their text
 * names. It also parses the old comma-separated font spec into a TFont and turns a font for
 * vertical writing. StrToFont resets the font to fixed defaults before it reads the spec, so empty
 * pieces keep those defaults rather than the font's earlier values.
 */
#include "style/Fonts.h"

#include <algorithm>
#include <cmath>

#include "base/Cp932.h"
#include "base/Encoding.h"
#include "base/NumberText.h"
#include "platform/InstalledFonts.h"
#include "text/Strs.h"

namespace kbs {
namespace {

const std::string& SpecDefaultFace() {
    static const std::string face = Sj("ＭＳ Ｐゴシック");
    return face;
}

constexpr std::int32_t kSpecDefaultSize = 9;

// Rounds a * b / c to the nearest whole number, clamped to 32 bits.
std::int32_t MulDiv(std::int64_t a, std::int64_t b, std::int64_t c) {
    // Computed in double and rounded. Example: SetSize(9) at 96 pixels per inch gives 9 * 96 / 72
    // = 12, so the height is -12; SetHeight(-16) gives a size of 12.
    const double exact = static_cast<double>(a) * static_cast<double>(b) / static_cast<double>(c);
    return static_cast<std::int32_t>(std::clamp(std::round(exact), -2147483647.0, 2147483647.0));
}

}  // namespace

void TFont::SetSize(std::int32_t points) {
    size_ = points;
    height_ = -MulDiv(points, PixelsPerInch, 72);
}

void TFont::SetHeight(std::int32_t pixels) {
    height_ = pixels;
    size_ = -MulDiv(pixels, 72, PixelsPerInch);
}

std::string FontStyleToStr(TFontStyles style) {
    // Matches the exact value, so any set that includes underline or strike-out falls to the empty
    // default.
    switch (style) {
        case fsBold:
            return "Bold";
        case fsItalic:
            return "Italic";
        case fsBold | fsItalic:
            return "BoldItalic";
        default:
            return {};
    }
}

TFontStyles StrToFontStyle(std::string_view text) {
    const std::string upper = AnsiUpperAscii(text);
    TFontStyles style = 0;
    if (upper.find("BOLD") != std::string::npos)
        style |= fsBold;
    if (upper.find("ITALIC") != std::string::npos)
        style |= fsItalic;
    return style;
}

void StrToFont(std::string_view spec, TFont& font) {
    font.Name = SpecDefaultFace();
    font.SetSize(kSpecDefaultSize);
    font.Style = 0;
    font.Color = clBlack;
    if (spec.empty()) {
        return;
    }
    StringList pieces;
    SplitString(spec, ",", &pieces);
    // A missing piece reads as empty, so "Arial" alone keeps 9 pt, style 0 and black.
    auto piece = [&](std::size_t i) -> std::string_view {
        return i < pieces.Count() ? std::string_view(pieces[i]) : std::string_view();
    };
    if (!piece(0).empty())
        font.Name = piece(0);
    if (!piece(1).empty())
        font.SetSize(StrToIntDef(piece(1), kSpecDefaultSize));
    if (!piece(2).empty())
        font.Style = StrToFontStyle(piece(2));
    if (!piece(3).empty())
        font.Color = TextToColor(piece(3));
}

void MakeVerticalFont(TFont* font) {
    if (font == nullptr) {
        return;
    }
    // Adds "@" only once and only when that face is installed; the escapement is set either way.
    if (!font->Name.empty() && font->Name[0] != '@' &&
        InstalledFonts().IndexOf("@" + font->Name) >= 0) {
        font->Name = "@" + font->Name;
    }
    font->Escapement = 2700;
}

}  // namespace kbs
