/*
 * Converts colours to and from their style-file text through one table of 52 value and name pairs.
 * ColorToText searches the table by value and TextToColor searches it by name. Each falls back to
 * a "$" number, and TextToColor reads that number through ParseInt. ColorToText writes clDefault
 * as empty text before it looks at the table, so the table's clDefault entry only serves reading
 * the name back.
 */
#include "style/Colors.h"

#include <array>
#include <cstdio>

#include "base/Cp932.h"
#include "base/Encoding.h"
#include "base/Exceptions.h"
#include "base/NumberText.h"

namespace kbs {
namespace {

struct NamedColor {
    TColor value;
    std::string_view name;
};

// Looked up in this order; the first name of a value is the one written.
constexpr std::array<NamedColor, 52> kColorNames = {{
    {0x000000, "clBlack"},
    {0x000080, "clMaroon"},
    {0x008000, "clGreen"},
    {0x008080, "clOlive"},
    {0x800000, "clNavy"},
    {0x800080, "clPurple"},
    {0x808000, "clTeal"},
    {0x808080, "clGray"},
    {0xC0C0C0, "clSilver"},
    {0x0000FF, "clRed"},
    {0x00FF00, "clLime"},
    {0x00FFFF, "clYellow"},
    {0xFF0000, "clBlue"},
    {0xFF00FF, "clFuchsia"},
    {0xFFFF00, "clAqua"},
    {0xFFFFFF, "clWhite"},
    {0xC0DCC0, "clMoneyGreen"},
    {0xF0CAA6, "clSkyBlue"},
    {0xF0FBFF, "clCream"},
    {0xA4A0A0, "clMedGray"},
    {SystemColor(0), "clScrollBar"},
    {SystemColor(1), "clBackground"},
    {SystemColor(2), "clActiveCaption"},
    {SystemColor(3), "clInactiveCaption"},
    {SystemColor(4), "clMenu"},
    {SystemColor(5), "clWindow"},
    {SystemColor(6), "clWindowFrame"},
    {SystemColor(7), "clMenuText"},
    {SystemColor(8), "clWindowText"},
    {SystemColor(9), "clCaptionText"},
    {SystemColor(10), "clActiveBorder"},
    {SystemColor(11), "clInactiveBorder"},
    {SystemColor(12), "clAppWorkSpace"},
    {SystemColor(13), "clHighlight"},
    {SystemColor(14), "clHighlightText"},
    {SystemColor(15), "clBtnFace"},
    {SystemColor(16), "clBtnShadow"},
    {SystemColor(17), "clGrayText"},
    {SystemColor(18), "clBtnText"},
    {SystemColor(19), "clInactiveCaptionText"},
    {SystemColor(20), "clBtnHighlight"},
    {SystemColor(21), "cl3DDkShadow"},
    {SystemColor(22), "cl3DLight"},
    {SystemColor(23), "clInfoText"},
    {SystemColor(24), "clInfoBk"},
    {SystemColor(26), "clHotLight"},
    {SystemColor(27), "clGradientActiveCaption"},
    {SystemColor(28), "clGradientInactiveCaption"},
    {SystemColor(29), "clMenuHighlight"},
    {SystemColor(30), "clMenuBar"},
    {clNone, "clNone"},
    {clDefault, "clDefault"},
}};

}  // namespace

std::string ColorToText(TColor color) {
    if (color == clDefault) {
        return {};
    }
    for (const NamedColor& entry : kColorNames) {
        if (entry.value == color) {
            return std::string(entry.name);
        }
    }
    // Sixteen bytes hold "$", eight digits and the terminator. The unsigned cast makes a system
    // colour such as SystemColor(5) print as $FF000005 rather than as a negative number.
    char text[16];
    std::snprintf(text, sizeof text, "$%08X", static_cast<std::uint32_t>(color));
    return text;
}

TColor TextToColor(std::string_view text) {
    if (text.empty()) {
        return clDefault;
    }
    // Every name starts with "cl"; most values in files are "$" numbers.
    if (text.size() > 2 && (text[0] | 0x20) == 'c' && (text[1] | 0x20) == 'l') {
        for (const NamedColor& entry : kColorNames) {
            // Comparing sizes first skips the letter-by-letter comparison for names of another
            // length.
            if (entry.name.size() == text.size() && SameTextAscii(entry.name, text)) {
                return entry.value;
            }
        }
    }
    // A text that is neither a name nor an integer, an unknown "cl" word included, falls through
    // to the throw.
    if (const auto value = ParseInt(text)) {
        return *value;
    }
    throw EConvertError("'" + Cp932ToUtf8(text) + "' is not a valid colour value");
}

}  // namespace kbs
