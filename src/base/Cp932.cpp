#include "base/Cp932.h"

namespace kbs {

ByteKind ByteKindAt(std::string_view text, std::size_t index) {
    std::size_t i = 0;
    while (i < index) {
        i += CharLength(text, i);
    }
    if (i > index) {
        return ByteKind::Trail;
    }
    return IsLeadByte(text[index]) && index + 1 < text.size() ? ByteKind::Lead : ByteKind::Single;
}

std::size_t AnsiPos(std::string_view sub, std::string_view text) {
    if (sub.empty() || sub.size() > text.size()) {
        return 0;
    }
    const std::size_t last = text.size() - sub.size();
    for (std::size_t i = 0; i <= last; i += CharLength(text, i)) {
        if (text.compare(i, sub.size(), sub) == 0) {
            return i + 1;
        }
    }
    return 0;
}

namespace {

// Maps the ASCII letters from `first` to `first` + 25 by `offset`, stepping over double-byte
// characters whole.
std::string ShiftAsciiLetters(std::string_view text, char first, int offset) {
    std::string result(text);
    for (std::size_t i = 0; i < result.size(); i += CharLength(result, i)) {
        char& c = result[i];
        if (c >= first && c <= first + 25) {
            c = static_cast<char>(c + offset);
        }
    }
    return result;
}

}  // namespace

std::string AnsiUpperAscii(std::string_view text) {
    return ShiftAsciiLetters(text, 'a', 'A' - 'a');
}

std::string AnsiLowerAscii(std::string_view text) {
    return ShiftAsciiLetters(text, 'A', 'a' - 'A');
}

}  // namespace kbs
