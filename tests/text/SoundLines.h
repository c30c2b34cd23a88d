#pragma once
// What every result of the line breaker must satisfy, for the invariant tests and the
// fuzz target: the lines cover the text, each is at least one byte, none ends inside a
// double-byte character and none separates a CR from its LF.

#include <cstdint>
#include <numeric>
#include <string>
#include <string_view>

#include "base/Cp932.h"
#include "text/StrSrch.h"

namespace kbs::test {

// Empty when the lines are sound, else what is wrong.
inline std::string LineFault(std::string_view text, const TIntegers& lines) {
    const auto total = std::accumulate(lines.begin(), lines.end(), std::int64_t{0});
    if (total != static_cast<std::int64_t>(text.size())) {
        return "the lines cover " + std::to_string(total) + " bytes";
    }
    std::size_t end = 0;
    for (const std::int32_t n : lines) {
        if (n <= 0 && !text.empty()) {
            return "a line of " + std::to_string(n) + " bytes";
        }
        end += static_cast<std::size_t>(n);
        if (end >= text.size()) {
            continue;
        }
        if (ByteKindAt(text, end) == ByteKind::Trail) {
            return "a line ends inside a character at " + std::to_string(end);
        }
        if (text[end - 1] == '\r' && text[end] == '\n') {
            return "CR LF split at " + std::to_string(end);
        }
    }
    return {};
}

}  // namespace kbs::test
