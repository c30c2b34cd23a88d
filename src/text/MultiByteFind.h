#pragma once
// The exact multibyte search that the text helpers run on every marker, done with vector
// compares instead of a byte-at-a-time scan. It gives the positions that the Boyer-Moore
// search object with its multibyte guard gives, iterated without overlap.

#include <string_view>

#include "text/StrSrch.h"

namespace kbs {

// Whether the byte at `at` is a trail byte when the bytes from `start` (a character
// boundary) are read as characters. Looks back only over the run of lead-valued bytes
// before `at`: the byte after any other byte starts a character.
bool IsTrailByte(const char* start, const char* at);

// Whether byte `index` of `text` is a single-byte character (no lead, no trail byte).
bool IsSingleByteChar(std::string_view text, std::size_t index);

// Appends the 1-based positions of the non-overlapping matches of `pattern`, each on a
// character boundary counted from the end of the previous match.
void FindAllMultiByte(std::string_view pattern, std::string_view text, TIntegers& positions);

}  // namespace kbs
