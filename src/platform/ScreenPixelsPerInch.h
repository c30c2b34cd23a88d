#pragma once
// The screen's logical pixels per inch, which turn screen widths into page lengths. The core
// has no display and uses the common 96; the window may set the value of its screen.

#include <cstdint>

namespace kbs {

std::int32_t ScreenPixelsPerInch();
void SetScreenPixelsPerInch(std::int32_t pixelsPerInch);

}  // namespace kbs
