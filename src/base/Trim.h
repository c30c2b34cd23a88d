#pragma once
// Trimming as the platform's own text routines trim: every byte of 0x20 and below goes.

#include <string_view>

namespace kbs {

// `text` without bytes 0x00-0x20 at both ends.
constexpr std::string_view TrimControls(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= 0x20) {
        text.remove_prefix(1);
    }
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= 0x20) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace kbs
