#pragma once
// Numbers as text, always with "." as the decimal separator whatever the user's locale, so
// that style files stay portable and element value strings keep their comma structure.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kbs {

// Integer syntax: leading blanks, optional sign, then decimal digits or hexadecimal digits
// after "$", "0x", "0X", "x" or "X". Decimal values must fit 32 signed bits; hexadecimal
// values may use all 32 bits and wrap (so "$FFFFFFFF" is -1, as colour values need).
std::optional<std::int32_t> ParseInt(std::string_view text);
std::int32_t StrToIntDef(std::string_view text, std::int32_t fallback);

// Real syntax: optional blanks, sign, digits with an optional "." fraction and an optional
// exponent. Anything else (an empty text included) is not a number.
std::optional<double> ParseReal(std::string_view text);
double StrToFloatDef(std::string_view text, double fallback);

std::string IntToStr(std::int64_t value);

// Shortest general form with at most 15 significant digits: 20 -> "20", 2.5 -> "2.5",
// 1e-5 -> "1E-5".
std::string FloatToStr(double value);

}  // namespace kbs
