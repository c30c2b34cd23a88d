#pragma once
// What the text engine needs from a drawing surface. The window implements it on its
// toolkit; tests and benchmarks use fixed-width canvases of their own.

#include <cstdint>
#include <string_view>

namespace kbs {

class TCanvas {
  public:
    virtual ~TCanvas() = default;

    // Width in pixels of a CP932 text drawn in the current font.
    virtual std::int32_t TextWidth(std::string_view text) = 0;

    // The current font's height: negative for a character height, positive for a cell
    // height; its absolute value is the character height h that layouts work with.
    virtual std::int32_t FontHeight() const = 0;
};

}  // namespace kbs
