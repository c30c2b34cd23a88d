#pragma once
// The fixed tables of the editor style: key names by property number, the element numbers
// and defaults, and the names of the built-in styles.

#include <array>
#include <string>

#include "style/ViewInfos.h"

namespace kbs {

inline constexpr int kFirstEditorKey = 37;
inline constexpr int kEditorKeyCount = 85;  // property numbers 37 to 121
inline constexpr int kEditorElementCount = 32;
inline constexpr int kFirstEditorElement = 56;
inline constexpr int kBuiltInStyleCount = 29;

// Indexed by property number minus kFirstEditorKey.
extern const std::array<const char*, kEditorKeyCount> EditorKeyNames;
// The key name of any property number 0 to 121; nullptr outside.
const char* KeyNameOf(int number);
extern const std::array<int, kEditorElementCount> EditorElementNumbers;
// One record per element, in the order of EditorElementNumbers.
const std::array<TViewInfoDefault, kEditorElementCount>& EditorElementDefaults();
// CP932 names of the built-in styles 0 to 28.
const std::array<std::string, kBuiltInStyleCount>& BuiltInStyleNames();

// Property numbers of the editor elements.
enum EditorElement : int {
    kNormal = 56,
    kCaretLine,
    kSelect,
    kFind,
    kHeading,
    kSerifu,
    kUrl,
    kMail,
    kKeyWord,
    kVerticalRow,
    kLineInfo,
    kCaretLineInfo,
    kMarkLineInfo,
    kShootedLineInfo,
    kDontShootLineInfo,
    kRubi,
    kBoten,
    kFootNote,
    kFootNoteMark,
    kUnfilled,
    kCaret,
    kGapLine,
    kPageDivideLine,
    kMaxPageDivideLine,
    kPartationDivideLine,
    kLineInfoTailLine,
    kColumnTailLine,
    kZenkakuSpace,
    kHankakuSpace,
    kReturn,
    kTab,
    kEof,  // 87
};

}  // namespace kbs
