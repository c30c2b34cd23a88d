#pragma once
// Fonts as the style model and the text drawing see them, and the font-spec helpers of the
// old element value form.

#include <cstdint>
#include <string>
#include <string_view>

#include "style/Colors.h"

namespace kbs {

// Bold, italic, underline and strike-out in bits 0 to 3.
using TFontStyles = std::uint8_t;
inline constexpr TFontStyles fsBold = 1;
inline constexpr TFontStyles fsItalic = 2;
inline constexpr TFontStyles fsUnderline = 4;
inline constexpr TFontStyles fsStrikeOut = 8;

// A logical font description that a canvas can draw with. Size (points) and Height (pixels,
// negative for the character height) follow each other through PixelsPerInch; the one set
// last is kept exactly.
class TFont {
  public:
    std::string Name;  // face name, CP932
    TFontStyles Style = 0;
    TColor Color = clBlack;
    std::int32_t PixelsPerInch = 96;
    std::uint8_t CharSet = 1;     // the default character set
    std::int32_t Escapement = 0;  // tenths of a degree; 2700 for vertical writing

    std::int32_t Size() const { return size_; }
    void SetSize(std::int32_t points);
    std::int32_t Height() const { return height_; }
    void SetHeight(std::int32_t pixels);

  private:
    std::int32_t size_ = 12;
    std::int32_t height_ = -16;
};

// "Bold", "Italic", "BoldItalic"; empty for every other set.
std::string FontStyleToStr(TFontStyles style);
// Bold when the text holds "BOLD", italic when it holds "ITALIC" (ASCII case ignored).
TFontStyles StrToFontStyle(std::string_view text);

// Parses "face,size,style,colour" into `font`, starting from ＭＳ Ｐゴシック 9 pt black.
// An invalid colour piece throws EConvertError.
void StrToFont(std::string_view spec, TFont& font);

// Turns `font` for vertical writing: the "@" face where one is installed, escapement 2700.
void MakeVerticalFont(TFont* font);

}  // namespace kbs
