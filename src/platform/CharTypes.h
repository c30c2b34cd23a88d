#pragma once
// Character types of CP932 characters: the third kind of the Windows string-type query
// (CT_CTYPE3 flags), derived here from each character's Unicode properties.

#include <cstdint>
#include <string_view>
#include <vector>

namespace kbs {

using CharType3 = std::uint16_t;

inline constexpr CharType3 kC3Symbol = 0x0008;
inline constexpr CharType3 kC3Katakana = 0x0010;
inline constexpr CharType3 kC3Hiragana = 0x0020;
inline constexpr CharType3 kC3HalfWidth = 0x0040;
inline constexpr CharType3 kC3FullWidth = 0x0080;
inline constexpr CharType3 kC3Ideograph = 0x0100;
inline constexpr CharType3 kC3Lexical = 0x0400;
inline constexpr CharType3 kC3Alpha = 0x8000;

// Builds the table of every CP932 character. Called by the start-up sequence; the queries
// below build it on first use when start-up has not.
void InitCharTypes();

// The flags of one Unicode code point, by the rules documented in CharTypes.cpp.
CharType3 CharTypeOfCodePoint(char32_t codePoint);

// The flags of each character of a CP932 text (double-byte characters read whole), one
// entry per character. Bytes that form no CP932 character have no flags.
std::vector<CharType3> CharTypes3(std::string_view text);

}  // namespace kbs
