// Reading and writing the editor's part of the section "Style" (after the page layout).

#include "style/EditorStyles.h"
#include "style/StyleKeys.h"

namespace kbs {
namespace {

using Key = AnyStyleKey<TEditorStyle>;
template <class T>
using K = StyleKey<TEditorStyle, T>;

// The editor's plain settings, read and written only for a user style, in this order.
const StyleKeyTable<TEditorStyle>& EditorKeys() {
    using S = TEditorStyle;
    // The string keys take their defaults from TEditorStyleSettings::Defaults(), while the other
    // keys give theirs as literals in the table.
    const TEditorStyleSettings& d = TEditorStyleSettings::Defaults();
    // Built once on the first call and shared by LoadFromIni and SaveToIni, so a key added here is
    // both read and written. Each entry gives the key's name, the member it maps to and a default
    // value.
    static const StyleKeyTable<TEditorStyle> table = {
        Key(K<bool>{"Vertical", &S::Vertical, false}),
        Key(K<bool>{"ProportionalFont", &S::ProportionalFont, false}),
        Key(K<bool>{"FreeCaret", &S::FreeCaret, false}),
        Key(K<bool>{"ColumnCountAuto", &S::ColumnCountAuto, true}),
        Key(K<bool>{"FontSizeAuto", &S::FontSizeAuto, false}),
        Key(K<bool>{"PageRoll", &S::PageRoll, false}),
        Key(K<bool>{"TailHang", &S::TailHang, true}),
        Key(K<bool>{"TailAdjust", &S::TailAdjust, false}),
        Key(K<bool>{"WordWrap", &S::WordWrap, false}),
        Key(K<bool>{"EditIndent", &S::EditIndent, false}),
        Key(K<bool>{"ItemizedStatement", &S::ItemizedStatement, false}),
        Key(K<bool>{"ReadOnly", &S::ReadOnly, false}),
        Key(K<bool>{"EofOverUnfilled", &S::EofOverUnfilled, false}),
        Key(K<bool>{"BigCaret", &S::BigCaret, false}),
        Key(K<bool>{"LineInfoVerticalRow", &S::LineInfoVerticalRow, false}),
        Key(K<bool>{"LineInfoFillZero", &S::LineInfoFillZero, false}),
        Key(K<bool>{"SerifuNameRestore", &S::SerifuNameRestore, false}),
        Key(K<bool>{"UseZenkaku", &S::UseZenkaku, false}),
        Key(K<bool>{"ConnectTatesen", &S::ConnectTatesen, false}),
        Key(K<std::int32_t>{"ImeControl", &S::ImeControl, 0}),
        Key(K<std::int32_t>{"PartationCount", &S::PartationCount, 1}),
        Key(K<std::int32_t>{"ColumnCount", &S::ColumnCount, 0}),
        Key(K<std::int32_t>{"LineInfoStyle", &S::LineInfoStyle, 0}),
        Key(K<std::int32_t>{"AntiArius", &S::AntiArius, 1}),
        Key(K<std::int32_t>{"LineCountInPage", &S::LineCountInPage, 0}),
        Key(K<std::int32_t>{"TabLength", &S::TabLength, 4}),
        Key(K<std::int32_t>{"ViewIndent", &S::ViewIndent, 1}),
        Key(K<std::int32_t>{"GapLineStyle", &S::GapLineStyle, 0}),
        Key(K<std::int32_t>{"HashiraIndentCount", &S::HashiraIndentCount, 4}),
        Key(K<std::int32_t>{"SerifuIndentCount", &S::SerifuIndentCount, 2}),
        Key(K<std::int32_t>{"TogakiIndentCount", &S::TogakiIndentCount, 4}),
        Key(K<std::int32_t>{"LineInfoStartLineNo", &S::LineInfoStartLineNo, 0}),
        Key(K<std::int32_t>{"LineInfoInterval", &S::LineInfoInterval, 1}),
        Key(K<std::int32_t>{"StartLineInfoNo", &S::StartLineInfoNo, 1}),
        Key(K<std::int32_t>{"MaxPageCount", &S::MaxPageCount, 0}),
        Key(K<std::int32_t>{"MaxStrCount", &S::MaxStrCount, 0}),
        Key(K<std::int32_t>{"BackBmpPosition", &S::BackBmpPosition, 0}),
        Key(K<double>{"LineSpace", &S::LineSpace, 10}),
        Key(K<double>{"ColumnSpace", &S::ColumnSpace, 0}),
        Key(K<double>{"TextLeftMargin", &S::TextLeftMargin, 8}),
        Key(K<double>{"TextRightMargin", &S::TextRightMargin, 0}),
        Key(K<double>{"PartationMargin", &S::PartationMargin, 12}),
        Key(K<std::string>{"ViewIndentStr", &S::ViewIndentStr, d.ViewIndentStr}),
        Key(K<std::string>{"HangStr", &S::HangStr, d.HangStr}),
        Key(K<std::string>{"ProhibitTopStr", &S::ProhibitTopStr, d.ProhibitTopStr}),
        Key(K<std::string>{"ProhibitBottomStr", &S::ProhibitBottomStr, d.ProhibitBottomStr}),
        Key(K<std::string>{"Quote", &S::Quote, d.Quote}),
        Key(K<std::string>{"HashiraHeader", &S::HashiraHeader, d.HashiraHeader}),
        Key(K<std::string>{"SerifuHeader", &S::SerifuHeader, d.SerifuHeader}),
        Key(K<std::string>{"SerifuFooter", &S::SerifuFooter, d.SerifuFooter}),
        Key(K<std::string>{"BackBmp", &S::BackBmp, ""}),
    };
    return table;
}

// Ties a key name to the accessor of one string list and to the comma text used when the key is
// absent. `absent` is held by reference, so the string it names must live as long as the entry
// does.
struct ListKey {
    const char* name;
    StringList& (TEditorStyle::*list)();
    const std::string& absent;  // comma text
};

// Builds a new array on each call. Its order is the order in which the lists are read and written.
std::array<ListKey, 3> ListKeys() {
    static const std::string empty;
    return {{
        {"Exts", &TEditorStyle::Exts, empty},
        {"HeadingStrs", &TEditorStyle::HeadingStrs, TEditorStyleSettings::DefaultHeadingStrs()},
        {"KeyWordStrs", &TEditorStyle::KeyWordStrs, empty},
    }};
}

// Key name of the element at `position` in EditorElementNumbers; for example, position 0 is number
// 56, whose name is "Normal".
const char* ElementKey(std::size_t position) {
    return KeyNameOf(EditorElementNumbers[position]);
}

}  // namespace

// The base keys are read first. A style whose DefaultIndex is 0 or above stops there, so only a
// style with a negative index reads the editor keys, the three lists and the elements.
void TEditorStyle::LoadFromIni(TCustomIniFile& ini, const std::string& section) {
    TBaseStyle::LoadFromIni(ini, section);
    if (DefaultIndex >= 0) {
        return;
    }
    ReadStyleKeys(EditorKeys(), *this, ini, section);
    // A list whose key is missing gets its `absent` text, so Exts and KeyWordStrs become empty and
    // HeadingStrs takes DefaultHeadingStrs().
    for (const ListKey& key : ListKeys()) {
        (this->*key.list)().SetCommaText(ini.ReadString(section, key.name, key.absent));
    }
    // Each element is loaded under its own key name, with the element and its entry from
    // EditorDefault(i) passed along.
    for (std::size_t i = 0; i < kEditorElementCount; ++i) {
        LoadElement(ini, section, ElementKey(i), EditorElement(i), EditorDefault(i));
    }
}

// Follows LoadFromIni in the same order and has the same early return for a style whose
// DefaultIndex is not negative.
void TEditorStyle::SaveToIni(TCustomIniFile& ini, const std::string& section) {
    TBaseStyle::SaveToIni(ini, section);
    if (DefaultIndex >= 0) {
        return;
    }
    WriteStyleKeys(EditorKeys(), *this, ini, section);
    for (const ListKey& key : ListKeys()) {
        const std::string text = (this->*key.list)().CommaText();
        // A list equal to its absent text is not written, and loading it back still gives the same
        // list. A key already in the file is left untouched in that case.
        if (text != key.absent) {
            ini.WriteString(section, key.name, text);
        }
    }
    for (std::size_t i = 0; i < kEditorElementCount; ++i) {
        // Elements are written in EditorElementNumbers order under the same names they are read
        // with.
        SaveElement(ini, section, ElementKey(i), EditorElement(i), EditorDefault(i));
    }
}

}  // namespace kbs
