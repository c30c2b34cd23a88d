#pragma once
// What the fuzz targets share: the input as text, and the way a broken property is reported.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "base/CommaText.h"
#include "base/Cp932.h"

namespace kbs::fuzz {

inline std::string Text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// Aborts, so that libFuzzer keeps the input as a crash and a replay of it fails.
[[noreturn]] inline void Fail(const std::string& what) {
    std::fprintf(stderr, "fuzz finding: %s\n", what.c_str());
    std::abort();
}

inline void Require(bool holds, const char* property) {
    if (!holds) {
        Fail(property);
    }
}

// A lead byte at the very end of a text, with no trail byte: malformed CP932 that no written
// form protects, because the quote or comma written after it is read as its trail byte.
inline bool EndsInLoneLeadByte(std::string_view text) {
    return !text.empty() && IsLeadByte(text.back()) &&
           ByteKindAt(text, text.size() - 1) != ByteKind::Trail;
}

// The same for the last field of a comma text: the only field that can end so.
inline bool LastFieldEndsInLoneLeadByte(std::string_view commaText) {
    const std::vector<std::string> fields = SplitCommaText(commaText);
    return !fields.empty() && EndsInLoneLeadByte(fields.back());
}

}  // namespace kbs::fuzz
