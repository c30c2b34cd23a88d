#pragma once
// A canvas with figures that tests can check by hand: a single-byte character is h/2
// pixels wide, a double-byte character h pixels.

#include <cstdint>
#include <string_view>

#include "base/Cp932.h"
#include "text/Canvas.h"

namespace kbs::test {

class FixedCanvas : public TCanvas {
  public:
    explicit FixedCanvas(std::int32_t height) : height_(height) {}

    std::int32_t TextWidth(std::string_view text) override {
        ++calls;
        std::int32_t width = 0;
        for (std::size_t i = 0; i < text.size(); i += CharLength(text, i)) {
            width += CharLength(text, i) == 2 ? height_ : height_ / 2;
        }
        return width;
    }
    std::int32_t FontHeight() const override { return -height_; }

    int calls = 0;

  private:
    std::int32_t height_;
};

}  // namespace kbs::test
