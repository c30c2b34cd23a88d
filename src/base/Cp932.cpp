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

char UpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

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

// Equal lead bytes keep both texts on the same character boundaries.
bool SameTextAscii(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    if (a == b) {
        return true;  // the usual case, and a fast one
    }
    for (std::size_t i = 0; i < a.size();) {
        const std::size_t n = CharLength(a, i);
        if (n == 2 ? a.compare(i, 2, b.substr(i, 2)) != 0 : UpperAscii(a[i]) != UpperAscii(b[i])) {
            return false;
        }
        i += n;
    }
    return true;
}

std::size_t HashTextAscii(std::string_view text) {
    // Folding bit 5 of every byte maps each ASCII letter to one value; texts that
    // SameTextAscii calls equal differ in nothing else, so they hash alike.
    std::size_t hash = 14695981039346656037ull;  // FNV-1a
    for (const char c : text) {
        hash = (hash ^ (static_cast<unsigned char>(c) | 0x20u)) * 1099511628211ull;
    }
    return hash;
}

}  // namespace kbs
