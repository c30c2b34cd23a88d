/*
 * Keeps one process-wide pixels-per-inch value, 96 until SetScreenPixelsPerInch stores another.
 */
#include "platform/ScreenPixelsPerInch.h"

namespace kbs {
namespace {

constinit std::int32_t screenPixelsPerInch = 96;

}  // namespace

std::int32_t ScreenPixelsPerInch() {
    return screenPixelsPerInch;
}

void SetScreenPixelsPerInch(std::int32_t pixelsPerInch) {
    screenPixelsPerInch = pixelsPerInch;
}

}  // namespace kbs
