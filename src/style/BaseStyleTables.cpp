/*
 * Defines the constant tables of the page-layout style: key names indexed by property number, the
 * property numbers of the six view elements, and each element's default appearance.
 * BaseElementNumbers and BaseElementDefaults share one order, so index i in both describes the
 * same element, and BaseKeyNames[BaseElementNumbers[i]] gives its ini key.
 */
#include "style/BaseStyleTables.h"

#include "base/Encoding.h"

namespace kbs {

// The position in this array is the property number, so each BaseElement value in the header must
// index its matching name here, e.g. kFooter 26 is "Footer".
const std::array<const char*, kBaseKeyCount> BaseKeyNames = {
    "Name",                       // 0
    "Version",                    // 1
    "UseCount",                   // 2
    "PaperVisible",               // 3
    "Orientation",                // 4
    "PaperTileVertical",          // 5
    "PaperSize",                  // 6
    "PaperWidth",                 // 7
    "PaperHeight",                // 8
    "PaperLevelDivide",           // 9
    "PaperVerticalDivide",        // 10
    "PaperMargin",                // 11
    "PaperMarginLeft",            // 12
    "PaperMarginTop",             // 13
    "PaperMarginRight",           // 14
    "PaperMarginBottom",          // 15
    "Margin",                     // 16
    "MarginLeft",                 // 17
    "MarginTop",                  // 18
    "MarginRight",                // 19
    "MarginBottom",               // 20
    "PageLevelReverse",           // 21
    "Header",                     // 22
    "HeaderStr",                  // 23
    "HeaderDistanceX",            // 24
    "HeaderDistanceY",            // 25
    "Footer",                     // 26
    "FooterStr",                  // 27
    "FooterDistanceX",            // 28
    "FooterDistanceY",            // 29
    "HeaderFooterViewPageCount",  // 30
    "StartPageNo",                // 31
    "PaperDivideLine",            // 32
    "PrintRange",                 // 33
    "RatioValue",                 // 34
    "VScrollBarVisible",          // 35
    "HScrollBarVisible",          // 36
};

// This order fixes the element index that BaseElementDefaults and TBaseStyle's element loops rely
// on.
const std::array<int, kBaseElementCount> BaseElementNumbers = {
    kPaperMargin, kMargin, kHeader, kFooter, kPaperDivideLine, kPrintRange,
};

const std::array<TViewInfoDefault, kBaseElementCount>& BaseElementDefaults() {
    // Built on the first call, before the table below that uses it, so no initialisation order
    // across files is involved.
    static const std::string pGothic = Sj("ＭＳ Ｐゴシック");
    // clang-format off
    static const std::array<TViewInfoDefault, kBaseElementCount> table = {{
        // Mode FontName FontSize Style LineStyle LineWidth FontColor  BackColor  LineColor
        {2,     "",      0,       0,    -1,       -1.0,     clDefault, 0xFFFFFF,  clDefault},  // PaperMargin
        {2,     "",      0,       0,    -1,       -1.0,     clDefault, 0xFFFFFF,  clDefault},  // Margin
        {1,     pGothic, 9.0,     0,    0,        0.0,      0x000000,  0xFFFFFF,  0x000000},   // Header
        {1,     pGothic, 9.0,     0,    0,        0.0,      0x000000,  0xFFFFFF,  0x000000},   // Footer
        {2,     "",      0,       0,    1,        0.0,      clDefault, 0xFFFFFF,  0xAAAAAA},   // PaperDivideLine
        {2,     "",      0,       0,    5,        -1.0,     clDefault, clDefault, 0xF0CAA6},   // PrintRange
    }};
    // clang-format on
    return table;
}

}  // namespace kbs
