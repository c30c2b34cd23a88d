#pragma once
// Rules of the CP932 (Japanese Shift JIS) code page that every scan in the system follows.

#include <cstddef>
#include <string>
#include <string_view>

namespace kbs {

enum class ByteKind { Single, Lead, Trail };

// 0x81-0x9F and 0xE0-0xFC start a double-byte character.
constexpr bool IsLeadByte(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}
inline bool IsLeadByte(char c) {
    return IsLeadByte(static_cast<unsigned char>(c));
}

// Bytes of the character starting at `index` (0-based): 2 for a lead byte followed by
// another byte, else 1. A lead byte at the very end counts as a single byte.
inline std::size_t CharLength(std::string_view text, std::size_t index) {
    return IsLeadByte(text[index]) && index + 1 < text.size() ? 2 : 1;
}

// Kind of byte `index` (0-based) when `text` is read as characters from its first byte.
ByteKind ByteKindAt(std::string_view text, std::size_t index);

// 1-based position of the first occurrence of `sub` in `text` that starts on a character
// boundary, or 0. An empty `sub` is never found.
std::size_t AnsiPos(std::string_view sub, std::string_view text);

// Upper-cases the ASCII letters and steps over double-byte characters whole, so that a
// trail byte that happens to be a letter is never changed. Used for INI name lookup.
std::string AnsiUpperAscii(std::string_view text);
// The same for lower case.
std::string AnsiLowerAscii(std::string_view text);

// Equal with ASCII letter case ignored and double-byte characters compared byte for byte:
// AnsiUpperAscii(a) == AnsiUpperAscii(b), without making either.
bool SameTextAscii(std::string_view a, std::string_view b);
// A hash that agrees with SameTextAscii.
std::size_t HashTextAscii(std::string_view text);

}  // namespace kbs
