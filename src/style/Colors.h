#pragma once
// Colour values as the style files know them: 0x00BBGGRR for a plain colour, 0xFF000000 plus
// an index for a system colour, and two markers.

#include <cstdint>
#include <string>
#include <string_view>

namespace kbs {

using TColor = std::int32_t;

constexpr TColor SystemColor(std::uint32_t index) {
    return static_cast<TColor>(0xFF000000u | index);
}

inline constexpr TColor clNone = 0x1FFFFFFF;
// Marks a colour attribute that an element does not use.
inline constexpr TColor clDefault = 0x20000000;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clWindow = SystemColor(5);
inline constexpr TColor clWindowText = SystemColor(8);
inline constexpr TColor clHighlight = SystemColor(13);
inline constexpr TColor clHighlightText = SystemColor(14);
inline constexpr TColor clBtnFace = SystemColor(15);

// Empty for clDefault; a table name where the colour has one; else "$" and 8 upper-case
// hexadecimal digits.
std::string ColorToText(TColor color);

// clDefault for an empty text; a table name (ASCII letter case ignored); else an integer in
// the integer text syntax. Any other text throws EConvertError.
TColor TextToColor(std::string_view text);

}  // namespace kbs
