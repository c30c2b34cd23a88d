/*
 * Holds the fixed tables of the editor style: the names of the editor keys, the element numbers,
 * the default look of each element and the names of the built-in styles. KeyNameOf joins the base
 * and editor name tables into one numbering, so a number leads to its key name by position alone.
 * EditorElementNumbers and the rows of EditorElementDefaults follow the same element order, which
 * is the stretch of EditorKeyNames from "Normal" to "Eof". The Japanese texts pass through Sj
 * once, on first use, and are kept in function statics, so each later call returns the same
 * objects.
 */
#include "style/EditorStyleTables.h"

#include "base/Encoding.h"
#include "style/BaseStyleTables.h"

namespace kbs {

// Position is the numbering: entry i has number kFirstEditorKey + i, as the trailing comments show
// starting from 37. Inserting a name in the middle therefore moves the number of every name after
// it, including those listed in EditorElementNumbers.
const std::array<const char*, kEditorKeyCount> EditorKeyNames = {
    "PartationCount",       // 37
    "LineCountInPage",      // 38
    "ColumnCountAuto",      // 39
    "ColumnCount",          // 40
    "FontSizeAuto",         // 41
    "LineInfoStartLineNo",  // 42
    "LineInfoInterval",     // 43
    "StartLineInfoNo",      // 44
    "MaxPageCount",         // 45
    "MaxStrCount",          // 46
    "HashiraIndentCount",   // 47
    "TogakiIndentCount",    // 48
    "SerifuIndentCount",    // 49
    "TabLength",            // 50
    "PartationMargin",      // 51
    "LineSpace",            // 52
    "ColumnSpace",          // 53
    "TextLeftMargin",       // 54
    "TextRightMargin",      // 55
    "Normal",               // 56
    "CaretLine",            // 57
    "Select",               // 58
    "Find",                 // 59
    "Heading",              // 60
    "Serifu",               // 61
    "Url",                  // 62
    "Mail",                 // 63
    "KeyWord",              // 64
    "VerticalRow",          // 65
    "LineInfo",             // 66
    "CaretLineInfo",        // 67
    "MarkLineInfo",         // 68
    "ShootedLineInfo",      // 69
    "DontShootLineInfo",    // 70
    "Rubi",                 // 71
    "Boten",                // 72
    "FootNote",             // 73
    "FootNoteMark",         // 74
    "Unfilled",             // 75
    "Caret",                // 76
    "GapLine",              // 77
    "PageDivideLine",       // 78
    "MaxPageDivideLine",    // 79
    "PartationDivideLine",  // 80
    "LineInfoTailLine",     // 81
    "ColumnTailLine",       // 82
    "ZenkakuSpace",         // 83
    "HankakuSpace",         // 84
    "Return",               // 85
    "Tab",                  // 86
    "Eof",                  // 87
    "Vertical",             // 88
    "ProportionalFont",     // 89
    "ReadOnly",             // 90
    "PageRoll",             // 91
    "FreeCaret",            // 92
    "EditIndent",           // 93
    "ItemizedStatement",    // 94
    "TailHang",             // 95
    "TailAdjust",           // 96
    "WordWrap",             // 97
    "BigCaret",             // 98
    "LineInfoVerticalRow",  // 99
    "EofOverUnfilled",      // 100
    "UseZenkaku",           // 101
    "SerifuNameRestore",    // 102
    "AntiArius",            // 103
    "LineInfoStyle",        // 104
    "GapLineStyle",         // 105
    "ViewIndent",           // 106
    "ViewIndentStr",        // 107
    "HangStr",              // 108
    "ProhibitTopStr",       // 109
    "ProhibitBottomStr",    // 110
    "Quote",                // 111
    "ImeControl",           // 112
    "HeadingStrs",          // 113
    "KeyWordStrs",          // 114
    "HashiraHeader",        // 115
    "SerifuHeader",         // 116
    "SerifuFooter",         // 117
    "ConnectTatesen",       // 118
    "Exts",                 // 119
    "BackBmp",              // 120
    "BackBmpPosition",      // 121
};

// Numbers below kBaseKeyCount select base key names, and numbers from kFirstEditorKey up to
// kFirstEditorKey + kEditorKeyCount select editor key names. Any number in neither range, negative
// ones included, gives nullptr. With the numbering in the comments above, 56 gives entry 19,
// "Normal".
const char* KeyNameOf(int number) {
    if (number >= 0 && number < kBaseKeyCount) {
        return BaseKeyNames[static_cast<std::size_t>(number)];
    }
    if (number >= kFirstEditorKey && number < kFirstEditorKey + kEditorKeyCount) {
        return EditorKeyNames[static_cast<std::size_t>(number - kFirstEditorKey)];
    }
    return nullptr;
}

// The 32 numbers 56 to 87, which name "Normal" through "Eof". Position i here matches row i of
// EditorElementDefaults and the loops over kEditorElementCount in the style file code.
const std::array<int, kEditorElementCount> EditorElementNumbers = {
    56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71,
    72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87,
};

// Built once on the first call, with the three font names converted by Sj and shared by many rows.
// Colours use the 0x00BBGGRR form of Colors.h, so KeyWord's 0x0000FF is the table's clRed and
// Url's 0xFF0000 is its clBlue.
const std::array<TViewInfoDefault, kEditorElementCount>& EditorElementDefaults() {
    static const std::string g = Sj("ＭＳ ゴシック");
    static const std::string pg = Sj("ＭＳ Ｐゴシック");
    static const std::string m = Sj("ＭＳ 明朝");
    // D stands for clDefault, which marks a colour the element does not use, such as the back and
    // font colours of Caret. Rows that use it often also have LineStyle -1 and LineWidth -1.0, and
    // PrepareForPrinting leaves such negative widths and D colours as they are.
    constexpr TColor D = clDefault;
    // clang-format off
    static const std::array<TViewInfoDefault, kEditorElementCount> table = {{
        // Mode Face FontSize Style  LineStyle LineWidth FontColor BackColor LineColor
        {1,    g,   12.0,    0,      0,        0.0,      0x432518, 0xEFFCFC, 0x432518},  // Normal
        {2,    g,   0.0,     0,      2,        0.0,      0x432518, 0xEFFCFC, 0x0D85F2},  // CaretLine
        {2,    g,   0.0,     0,      0,        0.0,      0x432518, 0x8DC5F1, 0x432518},  // Select
        {2,    g,   0.0,     0,      1,        2.0,      0x432518, 0xEFFCFC, 0x8866AA},  // Find
        {1,    g,   0.0,     fsBold, 0,        0.0,      0x432518, 0xE0DCDA, 0x432518},  // Heading
        {0,    g,   0.0,     0,      0,        0.0,      0x432518, 0xEFFCFC, 0x432518},  // Serifu
        {1,    g,   0.0,     0,      1,        0.0,      0xFF0000, 0xEFFCFC, 0xFF0000},  // Url
        {1,    g,   0.0,     0,      1,        0.0,      0x008000, 0xEFFCFC, 0x008000},  // Mail
        {1,    g,   0.0,     fsBold, 0,        0.0,      0x0000FF, 0xEFFCFC, 0x0000FF},  // KeyWord
        {0,    g,   0.0,     0,      -1,       -1.0,     0x432518, D,        D},         // VerticalRow
        {1,    pg,  12.0,    0,      0,        0.0,      0xEFE4DE, 0x512D1E, 0xEFE4DE},  // LineInfo
        {2,    pg,  0.0,     0,      0,        0.0,      0xE1EFFD, 0x0D85F2, 0xE1EFFD},  // CaretLineInfo
        {2,    pg,  0.0,     0,      0,        0.0,      0xEFE4DE, 0xAF6241, 0xEFE4DE},  // MarkLineInfo
        {0,    pg,  0.0,     0,      0,        0.0,      0xFFFFFF, 0x6666FF, D},         // ShootedLineInfo
        {0,    pg,  0.0,     0,      0,        0.0,      0xFFFFFF, 0x666666, D},         // DontShootLineInfo
        {0,    g,   8.0,     0,      -1,       -1.0,     0x432518, D,        D},         // Rubi
        {0,    m,   14.0,    0,      -1,       -1.0,     0x432518, D,        D},         // Boten
        {0,    pg,  9.0,     0,      -1,       -1.0,     0x432518, 0xEAE5D8, D},         // FootNote
        {0,    m,   9.0,     0,      -1,       -1.0,     0xB37855, D,        D},         // FootNoteMark
        {2,    "",  0.0,     0,      -1,       -1.0,     D,        0xB9E1E3, D},         // Unfilled
        {0,    "",  0.0,     0,      -1,       -1.0,     D,        D,        0x0000FF},  // Caret
        {0,    "",  0.0,     0,      1,        0.0,      D,        D,        0xB9E1E3},  // GapLine
        {0,    "",  0.0,     0,      1,        0.0,      D,        D,        0xB9E1E3},  // PageDivideLine
        {0,    "",  0.0,     0,      2,        4.0,      D,        D,        0x0000FF},  // MaxPageDivideLine
        {0,    "",  0.0,     0,      1,        0.0,      D,        D,        0x63AAB4},  // PartationDivideLine
        {0,    "",  0.0,     0,      1,        0.0,      D,        D,        0x63AAB4},  // LineInfoTailLine
        {0,    "",  0.0,     0,      1,        0.0,      D,        D,        0x63AAB4},  // ColumnTailLine
        {0,    "",  0.0,     0,      1,        0.0,      D,        0xEFFCFC, 0x63AAB4},  // ZenkakuSpace
        {0,    "",  0.0,     0,      1,        0.0,      D,        0xEFFCFC, 0x63AAB4},  // HankakuSpace
        {2,    "",  0.0,     0,      -1,       -1.0,     D,        D,        0x63AAB4},  // Return
        {2,    "",  0.0,     0,      -1,       -1.0,     D,        D,        0x63AAB4},  // Tab
        {2,    "",  0.0,     0,      -1,       -1.0,     D,        D,        0x63AAB4},  // Eof
    }};
    // clang-format on
    return table;
}

// Each name passes through Sj once, on the first call, and the list must fill all
// kBuiltInStyleCount places of the array.
const std::array<std::string, kBuiltInStyleCount>& BuiltInStyleNames() {
    static const std::array<std::string, kBuiltInStyleCount> names = {
        Sj("標準スタイル"),
        Sj("Ａ４縦（横書き）"),
        Sj("大学ノート"),
        Sj("黒板"),
        Sj("原稿用紙"),
        Sj("原稿用紙印刷"),
        Sj("シナリオ"),
        Sj("シナリオ印刷"),
        Sj("台本"),
        Sj("台本印刷"),
        Sj("英文"),
        Sj("読書"),
        Sj("背景画像付き"),
        Sj("青空文庫入力校正"),
        Sj("シンプル"),
        Sj("Ａ４横（横書き二段組）"),
        Sj("Ａ４縦（縦書き三段組）"),
        Sj("袋とじ（横書き）"),
        Sj("袋とじ（縦書き）"),
        Sj("便箋（横書き）"),
        Sj("便箋（縦書き）"),
        Sj("台本印刷（Ａ４袋とじ）"),
        Sj("台本印刷（Ａ４４分割）"),
        Sj("Ａ４縦４分割"),
        Sj("白紙"),
        Sj("旧標準スタイル"),
        Sj("メモ"),
        Sj("メール本文"),
        Sj("KOTABIR"),
    };
    // Returns a reference to the function static, so a caller can keep it for as long as the
    // program runs.
    return names;
}

}  // namespace kbs
