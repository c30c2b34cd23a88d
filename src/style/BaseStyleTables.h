#pragma once
// The fixed tables of the page-layout style: key names by property number, the element
// numbers and the element defaults.

#include <array>
#include <string>

#include "style/ViewInfos.h"

namespace kbs {

inline constexpr int kBaseKeyCount = 37;  // property numbers 0 to 36
inline constexpr int kBaseElementCount = 6;

extern const std::array<const char*, kBaseKeyCount> BaseKeyNames;
extern const std::array<int, kBaseElementCount> BaseElementNumbers;
// One record per element, in the order of BaseElementNumbers.
const std::array<TViewInfoDefault, kBaseElementCount>& BaseElementDefaults();

// Property numbers of the base elements.
enum BaseElement : int {
    kPaperMargin = 11,
    kMargin = 16,
    kHeader = 22,
    kFooter = 26,
    kPaperDivideLine = 32,
    kPrintRange = 33,
};

}  // namespace kbs
