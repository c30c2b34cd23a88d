// The built-in styles: each entry applied to a freshly reset style gives its own values and
// changes nothing that the entry does not name.

#include <bitset>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/Encoding.h"
#include "base/NumberText.h"
#include "data/MemIniFile.h"
#include "style/EditorStyles.h"

namespace kbs {
namespace {

using Style = TDataPtr<TEditorStyle>;
// Everything observable of a style, by name: the settings and lists under their style-file
// keys, and every attribute of every element as "Element.Attribute".
using Snapshot = std::map<std::string, std::string>;

// Every test builds styles through TDataItem::Create, so the baseline values are whatever a new
// TEditorStyle starts with.
Style NewStyle() {
    return TDataItem::Create<TEditorStyle>();
}

// Formats a colour as at least six uppercase hex digits, so 0x8DC5F1 gives "8DC5F1" and 0 gives
// "000000". %06X only sets a minimum width, so a wider value prints in full, and the 16-byte
// buffer holds the eight digits of a 32-bit unsigned plus the NUL.
std::string Hex(TColor color) {
    char text[16];
    std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(color));
    return text;
}

// Base element numbers come first, then editor element numbers. A number in both lists would only
// write the same snapshot keys twice.
std::vector<int> AllElementNumbers() {
    std::vector<int> numbers(BaseElementNumbers.begin(), BaseElementNumbers.end());
    numbers.insert(numbers.end(), EditorElementNumbers.begin(), EditorElementNumbers.end());
    return numbers;
}

// Each attribute goes in as text, with numbers through IntToStr or FloatToStr and colours through
// Hex. The expected values in Entries must therefore be written in the same form, such as "12" for
// a font size or "2.5" for a spacing.
void AddElement(Snapshot& snapshot, const std::string& name, const TViewInfo& element) {
    snapshot[name + ".Mode"] = IntToStr(element.Mode());
    snapshot[name + ".FontName"] = element.FontName();
    snapshot[name + ".FontSize"] = FloatToStr(element.FontSize());
    snapshot[name + ".FontStyle"] = IntToStr(element.FontStyle());
    snapshot[name + ".LineStyle"] = IntToStr(element.LineStyle());
    snapshot[name + ".LineWidth"] = FloatToStr(element.LineWidth());
    snapshot[name + ".FontColor"] = Hex(element.FontColor());
    snapshot[name + ".BackColor"] = Hex(element.BackColor());
    snapshot[name + ".LineColor"] = Hex(element.LineColor());
}

// The settings come from the style's own writer, which writes every one that differs from
// its default (and the bookkeeping always); the elements attribute by attribute instead of
// their value strings, which do not show every attribute.
Snapshot Take(TEditorStyle& style) {
    // The style writes into a scratch ini under section "Style", and only the keys of that section
    // are read back.
    TMemIniFile ini("", "");
    style.SaveToIni(ini, "Style");
    Snapshot snapshot;
    std::set<std::string> elementKeys;
    // Element key names are collected while the elements are recorded, so the element lines that
    // SaveToIni writes into the same section can be skipped below.
    for (int number : AllElementNumbers()) {
        elementKeys.insert(KeyNameOf(number));
        AddElement(snapshot, KeyNameOf(number), *style.GetElement(number));
    }
    // A setting the writer leaves out is absent from the snapshot. ValueOf then shows it as
    // "<default>", and Differences counts its appearing or vanishing as a change.
    for (const std::string& key : ini.ReadSection("Style")) {
        if (!elementKeys.contains(key)) {
            snapshot[key] = ini.ReadString("Style", key, "");
        }
    }
    return snapshot;
}

// Names whose values differ between the two snapshots, also where one lacks the name.
std::vector<std::string> Differences(const Snapshot& before, const Snapshot& after) {
    // The names are the union of both snapshots, so a name present on one side only still gets
    // compared.
    std::set<std::string> names;
    for (const Snapshot* snapshot : {&before, &after}) {
        for (const auto& entry : *snapshot) {
            names.insert(entry.first);
        }
    }
    std::vector<std::string> differing;
    for (const std::string& name : names) {
        const auto b = before.find(name);
        const auto a = after.find(name);
        // Each lookup is checked before it is dereferenced, so a name missing on either side
        // counts as differing.
        if (b == before.end() || a == after.end() || b->second != a->second) {
            differing.push_back(name);
        }
    }
    return differing;
}

// "Element.Attribute" or a setting key; "*.Attribute" stands for that attribute of every
// element.
bool Covers(const std::vector<std::string>& patterns, const std::string& name) {
    // An exact name matches directly. A pattern "*.FontName" matches "Normal.FontName" because the
    // name ends with ".FontName". The dot kept in the suffix means a setting key without a dot is
    // never covered by a star pattern.
    for (const std::string& pattern : patterns) {
        if (pattern == name) {
            return true;
        }
        if (pattern.starts_with("*") && name.ends_with(pattern.substr(1))) {
            return true;
        }
    }
    return false;
}

// Absent names read as "<default>", so a failure message shows a setting the writer left out
// distinctly from an empty value.
std::string ValueOf(const Snapshot& snapshot, const std::string& name) {
    const auto found = snapshot.find(name);
    return found == snapshot.end() ? "<default>" : found->second;
}

// index is the number passed to ApplyBuiltInStyle. values are exact expectations and may also pin
// names outside names that must stay at their defaults. For example, entry 2 expects
// Normal.FontSize "12" without being allowed to change any font size.
struct Entry {
    int index;
    std::vector<std::string> names;  // what the entry may change
    std::vector<std::pair<std::string, std::string>> values;
};

// names is taken by value and returned extended, so nested calls join kPrinting, kScriptSettings
// and extra names. Repeats such as LineSpace in both lists are harmless, because Covers only scans
// for a match.
std::vector<std::string> Plus(std::vector<std::string> names,
                              const std::vector<std::string>& more) {
    names.insert(names.end(), more.begin(), more.end());
    return names;
}

// What PrepareForPrinting may change.
const std::vector<std::string> kPrinting = {"PaperVisible",   "PageRoll",    "LineSpace",
                                            "TextLeftMargin", "*.Mode",      "*.LineWidth",
                                            "*.FontColor",    "*.LineColor", "*.BackColor"};
// The page and layout settings that the script entries (8, 9, 21, 22) may change.
const std::vector<std::string> kScriptSettings = {
    "Orientation",       "MarginLeft",        "MarginTop",           "MarginRight",
    "MarginBottom",      "Vertical",          "LineInfoVerticalRow", "SerifuNameRestore",
    "ColumnCountAuto",   "ConnectTatesen",    "ColumnCount",         "LineCountInPage",
    "ViewIndent",        "LineInfoStyle",     "GapLineStyle",        "HashiraIndentCount",
    "SerifuIndentCount", "TogakiIndentCount", "TextLeftMargin",      "BigCaret",
    "LineSpace"};

std::vector<Entry> Entries() {
    // Every non-ASCII expectation in this file goes through Sj, and the names with a leading "@"
    // are distinct values from the plain ones.
    const std::string mincho = Sj("ＭＳ 明朝");
    const std::string vMincho = Sj("@ＭＳ 明朝");
    const std::string gothic = Sj("ＭＳ ゴシック");
    const std::string vGothic = Sj("@ＭＳ ゴシック");
    const std::string pMincho = Sj("ＭＳ Ｐ明朝");
    // Entries built on kPrinting may change everything PrepareForPrinting changes besides their
    // own names. Entry 1 is checked against that preparation attribute by attribute in
    // PrintingPrepareOnAFreshStyle.
    return {
        {1,
         kPrinting,
         {{"PaperVisible", "1"},
          {"PageRoll", "1"},
          {"LineSpace", "2.5"},
          {"TextLeftMargin", "0"},
          {"Find.LineWidth", "1"},
          {"Normal.BackColor", Hex(0xFFFFFF)}}},
        {2,
         {"ProportionalFont", "BigCaret", "LineSpace", "TextLeftMargin", "Caret.Mode", "*.FontName",
          "*.BackColor", "LineInfo.Mode", "LineInfo.FontColor", "Heading.FontColor", "GapLine.Mode",
          "GapLine.LineColor", "Unfilled.Mode", "CaretLine.Mode", "Return.LineColor",
          "Tab.LineColor", "Eof.LineColor"},
         {{"ProportionalFont", "1"},
          {"BigCaret", "1"},
          {"LineSpace", "12"},
          {"Caret.Mode", "2"},
          {"Normal.FontName", pMincho},
          {"Header.FontName", pMincho},
          {"Unfilled.FontName", ""},
          {"Normal.FontSize", "12"},
          {"Normal.BackColor", Hex(0xFFFFFF)},
          {"Select.BackColor", Hex(0x8DC5F1)},
          {"LineInfo.Mode", "0"},
          {"LineInfo.FontColor", Hex(0x000000)},
          {"Heading.FontColor", Hex(0x000000)},
          {"GapLine.Mode", "1"},
          {"GapLine.LineColor", Hex(0xEBD7A9)},
          {"Unfilled.Mode", "0"},
          {"CaretLine.Mode", "0"},
          {"Tab.LineColor", Hex(0x997755)}}},
        {3,
         {"Caret.Mode", "*.FontSize", "*.FontColor", "*.BackColor", "Mail.LineColor",
          "Url.LineColor", "TextLeftMargin", "LineInfo.Mode", "CaretLine.LineStyle",
          "CaretLine.LineColor", "Unfilled.Mode", "Caret.LineColor"},
         {{"Caret.Mode", "2"},
          {"Normal.FontSize", "14"},
          {"Select.FontSize", "14"},
          {"MarkLineInfo.FontSize", "14"},
          {"ShootedLineInfo.FontSize", "12"},
          {"Rubi.FontSize", "8"},
          {"Normal.FontColor", Hex(0xF6FFFC)},
          {"Normal.BackColor", Hex(0x335540)},
          {"Select.FontColor", Hex(0x432518)},
          {"Mail.FontColor", Hex(0x99FF99)},
          {"Url.LineColor", Hex(0xFF9999)},
          {"TextLeftMargin", "20"},
          {"LineInfo.Mode", "0"},
          {"CaretLine.LineStyle", "1"},
          {"CaretLine.LineColor", Hex(0x7799CC)},
          {"Unfilled.Mode", "0"},
          {"Caret.LineColor", Hex(0x6688DD)}}},
        {4,
         {"Orientation", "MarginLeft",      "MarginTop",       "MarginRight",      "MarginBottom",
          "HeaderStr",   "FooterStr",       "Vertical",        "FreeCaret",        "FontSizeAuto",
          "WordWrap",    "ColumnCountAuto", "LineCountInPage", "ColumnCount",      "LineSpace",
          "ColumnSpace", "TextLeftMargin",  "LineInfoStyle",   "GapLineStyle",     "*.Mode",
          "*.FontName",  "*.FontColor",     "*.BackColor",     "GapLine.LineColor"},
         {{"Orientation", "1"},
          {"MarginLeft", "25"},
          {"MarginRight", "25"},
          {"HeaderStr", "< &p >&b"},
          {"FooterStr", ""},
          {"Vertical", "1"},
          {"FreeCaret", "1"},
          {"FontSizeAuto", "1"},
          {"ColumnCountAuto", "0"},
          {"LineCountInPage", "20"},
          {"ColumnCount", "40"},
          {"LineSpace", "20"},
          {"ColumnSpace", "2"},
          {"TextLeftMargin", "12"},
          {"LineInfoStyle", "2"},
          {"GapLineStyle", "1"},
          {"Normal.Mode", "1"},
          {"Select.Mode", "2"},
          {"Find.Mode", "1"},
          {"GapLine.Mode", "1"},
          {"Eof.Mode", "1"},
          {"Url.Mode", "0"},
          {"Return.Mode", "0"},
          {"Header.Mode", "1"},
          {"Normal.FontName", vMincho},
          {"Header.FontName", mincho},
          {"Unfilled.FontName", ""},
          {"Normal.FontSize", "12"},
          {"Normal.FontColor", Hex(0x633F2E)},
          {"Normal.BackColor", Hex(0xFCFCFF)},
          {"Select.BackColor", Hex(0x9AE4BF)},
          {"GapLine.LineColor", Hex(0x97D8F0)}}},
        {5,
         Plus(kPrinting,
              {"MarginLeft", "MarginTop", "MarginRight", "MarginBottom", "Orientation", "HeaderStr",
               "FooterStr", "Vertical", "FreeCaret", "ColumnCountAuto", "WordWrap", "ColumnCount",
               "ColumnSpace", "LineCountInPage", "GapLineStyle", "*.FontName", "*.FontSize"}),
         {{"MarginTop", "18"},
          {"MarginBottom", "18"},
          {"Orientation", "1"},
          {"FooterStr", ""},
          {"Header.FontColor", Hex(0x462C20)},
          {"Vertical", "1"},
          {"TextLeftMargin", "4"},
          {"LineSpace", "6"},
          {"ColumnSpace", "1"},
          {"Normal.FontName", vMincho},
          {"Normal.FontSize", "18"},
          {"FootNoteMark.FontSize", "18"},
          {"Header.FontSize", "9"},
          {"Select.FontSize", "12"},
          {"Normal.FontColor", Hex(0x462C20)},
          {"GapLine.Mode", "1"},
          {"GapLine.LineColor", Hex(0x97D8F0)},
          {"Select.BackColor", Hex(0x9AE4BF)}}},
        {6,
         {"Orientation",
          "MarginLeft",
          "MarginTop",
          "MarginRight",
          "MarginBottom",
          "Vertical",
          "ColumnCountAuto",
          "WordWrap",
          "LineCountInPage",
          "ColumnCount",
          "LineSpace",
          "LineInfoStyle",
          "ViewIndent",
          "Exts",
          "ConnectTatesen",
          "*.Mode",
          "*.FontName",
          "*.FontSize",
          "*.BackColor",
          "Heading.FontColor",
          "LineInfo.FontColor",
          "CaretLineInfo.FontColor",
          "MarkLineInfo.FontColor",
          "ColumnTailLine.LineColor",
          "Return.LineColor",
          "Tab.LineColor",
          "Eof.LineColor",
          "PaperDivideLine.LineColor"},
         {{"MarginTop", "70"},
          {"MarginBottom", "30"},
          {"LineCountInPage", "10"},
          {"LineInfoStyle", "3"},
          {"ViewIndent", "2"},
          {"Exts", "snr"},
          {"ConnectTatesen", "1"},
          {"Serifu.Mode", "1"},
          {"PageDivideLine.Mode", "1"},
          {"ColumnTailLine.Mode", "1"},
          {"Tab.Mode", "0"},
          {"Normal.FontName", vGothic},
          {"Normal.FontSize", "14"},
          {"Boten.FontSize", "14"},
          {"LineInfo.FontSize", "12"},
          {"Normal.BackColor", Hex(0xF8FEFE)},
          {"Heading.FontColor", Hex(0x554422)},
          {"Heading.BackColor", Hex(0xE0DDCF)},
          {"LineInfo.FontColor", Hex(0xE0DDCF)},
          {"LineInfo.BackColor", Hex(0x735335)},
          {"CaretLineInfo.FontColor", Hex(0x735335)},
          {"CaretLineInfo.BackColor", Hex(0xC0FAF7)},
          {"MarkLineInfo.BackColor", Hex(0xDDCFE0)},
          {"ColumnTailLine.LineColor", Hex(0xE0DDCF)},
          {"Eof.LineColor", Hex(0x997755)},
          {"PaperDivideLine.Mode", "2"},
          {"PaperDivideLine.LineColor", Hex(0xE0DDCF)}}},
        {7,
         Plus(kPrinting, {"Orientation", "MarginLeft", "MarginTop", "MarginRight", "MarginBottom",
                          "Vertical", "ColumnCountAuto", "LineInfoVerticalRow", "ConnectTatesen",
                          "ViewIndent", "ColumnCount", "*.FontName", "Heading.FontStyle"}),
         {{"LineSpace", "3"},
          {"TextLeftMargin", "5"},
          {"LineInfoVerticalRow", "1"},
          {"Normal.FontName", vMincho},
          {"Heading.Mode", "1"},
          {"Heading.FontName", gothic},
          {"Heading.FontStyle", "0"},
          {"VerticalRow.Mode", "1"},
          {"VerticalRow.FontName", mincho},
          {"KeyWord.Mode", "1"},
          {"Serifu.Mode", "0"}}},
        {8,
         Plus(kScriptSettings,
              {"*.FontName", "*.FontColor", "*.BackColor", "*.LineColor", "Caret.Mode",
               "CaretLine.Mode", "Heading.FontStyle", "GapLine.Mode", "LineInfoTailLine.Mode",
               "LineInfo.FontSize", "ShootedLineInfo.Mode", "DontShootLineInfo.Mode",
               "CaretLineInfo.Mode", "VerticalRow.Mode", "PaperDivideLine.LineStyle"}),
         {{"MarginLeft", "18"},
          {"MarginTop", "30"},
          {"MarginBottom", "23"},
          {"ColumnCount", "58"},
          {"LineCountInPage", "17"},
          {"SerifuIndentCount", "8"},
          {"TogakiIndentCount", "12"},
          {"Normal.FontName", vGothic},
          {"Normal.FontColor", Hex(0x443333)},
          {"Normal.BackColor", Hex(0xFAF4EA)},
          {"Normal.LineColor", Hex(0xD0C0B0)},
          {"Caret.Mode", "2"},
          {"Caret.LineColor", Hex(0x0000FF)},
          {"CaretLine.Mode", "0"},
          {"Heading.FontColor", Hex(0x443333)},
          {"Heading.FontStyle", "0"},
          {"GapLine.Mode", "1"},
          {"GapLine.LineColor", Hex(0x607080)},
          {"LineInfoTailLine.Mode", "1"},
          {"LineInfoTailLine.LineColor", Hex(0x607080)},
          {"LineInfo.FontName", mincho},
          {"LineInfo.FontSize", "11"},
          {"LineInfo.FontColor", Hex(0x607080)},
          {"ShootedLineInfo.Mode", "1"},
          {"ShootedLineInfo.FontColor", Hex(0x607080)},
          {"ShootedLineInfo.BackColor", Hex(0x6666FF)},
          {"DontShootLineInfo.FontColor", Hex(0xFAF4EA)},
          {"DontShootLineInfo.BackColor", Hex(0x666666)},
          {"CaretLineInfo.Mode", "0"},
          {"VerticalRow.Mode", "1"},
          {"Unfilled.BackColor", Hex(0xC0D0D9)},
          {"PaperDivideLine.LineColor", Hex(0xC0D0D9)},
          {"PaperDivideLine.LineStyle", "2"}}},
        {9,
         Plus(kPrinting, Plus(kScriptSettings, {"PaperSize", "PageLevelReverse", "HeaderStr",
                                                "Header.FontSize", "*.FontName"})),
         {{"PaperSize", "13"},
          {"PageLevelReverse", "1"},
          {"MarginLeft", "16.2"},
          {"MarginTop", "83"},
          {"MarginRight", "16.2"},
          {"HeaderStr", Sj("&h&b&b&F &D版")},
          {"Header.FontSize", "8"},
          {"Header.FontName", pMincho},
          {"Footer.FontName", mincho},
          {"Normal.FontName", vMincho},
          {"BigCaret", "1"},
          {"LineSpace", "4.2"},
          {"TextLeftMargin", "4.5"},
          {"GapLine.Mode", "1"},
          {"GapLine.LineWidth", "0.2"},
          {"LineInfo.Mode", "1"},
          {"ShootedLineInfo.Mode", "1"},
          {"DontShootLineInfo.Mode", "1"},
          {"DontShootLineInfo.FontColor", Hex(0xFFFFFF)},
          {"DontShootLineInfo.BackColor", Hex(0x666666)},
          {"LineInfoTailLine.Mode", "1"},
          {"LineInfoTailLine.LineWidth", "0.2"},
          {"LineInfoTailLine.LineColor", Hex(0x000000)},
          {"VerticalRow.Mode", "1"},
          {"VerticalRow.FontName", mincho}}},
        {10,
         {"ProportionalFont", "WordWrap", "AntiArius", "TextLeftMargin", "*.FontName",
          "*.FontColor", "*.BackColor", "CaretLine.LineStyle", "LineInfo.FontStyle",
          "CaretLineInfo.FontStyle", "Mail.LineColor", "Url.LineColor"},
         {{"ProportionalFont", "1"},
          {"WordWrap", "1"},
          {"AntiArius", "2"},
          {"Normal.FontName", "Times New Roman"},
          {"Footer.FontName", "Times New Roman"},
          {"Normal.FontColor", Hex(0x554433)},
          {"Normal.BackColor", Hex(0xFFEEDD)},
          {"Select.FontColor", Hex(0x432518)},
          {"CaretLine.LineStyle", "0"},
          {"LineInfo.FontName", "Arial"},
          {"LineInfo.FontStyle", "1"},
          {"LineInfo.FontColor", Hex(0xFFFBF8)},
          {"LineInfo.BackColor", Hex(0x887766)},
          {"CaretLineInfo.FontName", "Arial"},
          {"CaretLineInfo.FontStyle", "1"},
          {"CaretLineInfo.FontColor", Hex(0x665588)},
          {"CaretLineInfo.BackColor", Hex(0xEEDDFF)},
          {"ShootedLineInfo.BackColor", Hex(0x6666FF)},
          {"DontShootLineInfo.BackColor", Hex(0x666666)},
          {"Mail.FontColor", Hex(0x227722)},
          {"Mail.LineColor", Hex(0x227722)},
          {"Url.FontColor", Hex(0x772222)},
          {"Url.LineColor", Hex(0x772222)}}},
        {11,
         {"Orientation", "Vertical", "ProportionalFont", "LineSpace", "TextLeftMargin", "ReadOnly",
          "AntiArius", "*.Mode", "*.FontName", "*.FontColor", "*.BackColor", "*.FontSize",
          "*.FontStyle", "*.LineStyle"},
         {{"ReadOnly", "1"},
          {"AntiArius", "4"},
          {"LineSpace", "16"},
          {"TextLeftMargin", "16"},
          {"Rubi.Mode", "1"},
          {"FootNote.Mode", "1"},
          {"FootNoteMark.Mode", "0"},
          {"LineInfo.Mode", "0"},
          {"Select.Mode", "2"},
          {"Normal.FontName", vMincho},
          {"VerticalRow.FontName", mincho},
          {"Header.FontName", mincho},
          {"Footer.FontName", mincho},
          {"Normal.FontColor", Hex(0x000000)},
          {"Normal.BackColor", Hex(0xECFFFE)},
          {"Normal.FontSize", "16"},
          {"Normal.FontStyle", "1"},
          {"MarkLineInfo.FontSize", "16"},
          {"ShootedLineInfo.FontSize", "12"},
          {"ShootedLineInfo.FontStyle", "0"},
          {"Rubi.FontSize", "9"},
          {"Rubi.FontStyle", "1"},
          {"Find.FontColor", Hex(0x8866AA)},
          {"Find.FontStyle", "1"},
          {"FootNoteMark.FontSize", "11"},
          {"Boten.LineStyle", "1"},
          {"Url.LineStyle", "0"},
          {"VerticalRow.LineStyle", "0"},
          {"Eof.LineStyle", "0"},
          {"PrintRange.LineStyle", "5"}}},
        {12,
         {"BackBmp", "*.FontColor", "*.BackColor", "*.LineColor", "Unfilled.Mode", "Caret.Mode"},
         {{"BackBmp", "Back.jpg"},
          {"Normal.FontColor", Hex(0xFFFFFF)},
          {"Normal.BackColor", Hex(0x664A42)},
          {"Normal.LineColor", Hex(0xFFFFFF)},
          {"CaretLine.LineColor", Hex(0xDFC9BD)},
          {"Select.FontColor", Hex(0x0000FF)},
          {"Select.BackColor", Hex(0x8DC5F1)},
          {"Find.FontColor", Hex(0x775599)},
          {"Heading.LineColor", Hex(0x80FFFF)},
          {"Url.FontColor", Hex(0xFF8080)},
          {"Mail.LineColor", Hex(0x8CFFC6)},
          {"KeyWord.FontColor", Hex(0xBFBFFB)},
          {"LineInfo.BackColor", Hex(0x000000)},
          {"LineInfo.LineColor", Hex(0x808080)},
          {"CaretLineInfo.LineColor", Hex(0xFFFFFF)},
          {"MarkLineInfo.BackColor", Hex(0x808080)},
          {"Unfilled.Mode", "-1"},
          {"Unfilled.BackColor", Hex(0x000000)},
          {"Unfilled.FontColor", Hex(clDefault)},
          {"Unfilled.LineColor", Hex(clDefault)},
          {"Caret.Mode", "2"},
          {"Caret.LineColor", Hex(0x0000FF)},
          {"PrintRange.LineColor", Hex(0xF0CAA6)}}},
        {13,
         {"Orientation", "Vertical", "LineSpace", "ColumnSpace", "LineInfoStyle", "LineCountInPage",
          "TextLeftMargin", "ViewIndent", "GapLineStyle", "*.Mode", "*.FontName", "*.FontSize",
          "*.BackColor", "Url.LineStyle", "Mail.LineStyle", "FootNoteMark.FontColor",
          "FootNote.FontColor", "GapLine.LineColor"},
         {{"ColumnSpace", "3"},
          {"ViewIndent", "0"},
          {"LineCountInPage", "20"},
          {"Heading.Mode", "0"},
          {"FootNoteMark.Mode", "1"},
          {"Return.Mode", "1"},
          {"Tab.Mode", "0"},
          {"Normal.FontName", vGothic},
          {"Normal.FontSize", "16"},
          {"Boten.FontSize", "16"},
          {"LineInfo.FontSize", "11"},
          {"CaretLineInfo.FontSize", "11"},
          {"Normal.BackColor", Hex(0xF3FAF8)},
          {"Url.LineStyle", "0"},
          {"Mail.LineStyle", "0"},
          {"LineInfo.BackColor", Hex(0x66BFA7)},
          {"CaretLineInfo.BackColor", Hex(0x388772)},
          {"MarkLineInfo.BackColor", Hex(0x5B417C)},
          {"FootNoteMark.FontColor", Hex(0x0000FF)},
          {"FootNote.FontColor", Hex(0xFFFFFF)},
          {"FootNote.BackColor", Hex(0x6051B5)},
          {"GapLine.LineColor", Hex(0xC8DDD2)}}},
        {14,
         {"Exts", "ColumnCountAuto", "TailHang", "EditIndent", "ColumnCount", "ViewIndent",
          "WordWrap", "LineSpace", "*.Mode", "*.FontColor", "*.BackColor", "*.LineColor"},
         {{"Exts", "html,htm,kbs,kbn"},
          {"ColumnCountAuto", "0"},
          {"TailHang", "0"},
          {"ViewIndent", "0"},
          {"LineSpace", "6"},
          {"LineInfoTailLine.Mode", "1"},
          {"ZenkakuSpace.Mode", "1"},
          {"Find.Mode", "0"},
          {"Select.Mode", "2"},
          {"Normal.FontColor", Hex(0xDDDDDD)},
          {"Normal.BackColor", Hex(0x000000)},
          {"Normal.LineColor", Hex(0x99B699)},
          {"LineInfo.FontColor", Hex(0x99B699)},
          {"MarkLineInfo.FontColor", Hex(0x444833)},
          {"MarkLineInfo.BackColor", Hex(0x889966)},
          {"Select.FontColor", Hex(0xDDDDDD)},
          {"Select.BackColor", Hex(0x337755)},
          {"Select.LineColor", Hex(0x432518)},
          {"HankakuSpace.LineColor", Hex(0x445544)},
          {"ZenkakuSpace.LineColor", Hex(0x445544)}}},
        {15,
         Plus(kPrinting, {"Orientation", "FooterDistanceY", "PartationCount"}),
         {{"Orientation", "1"}, {"FooterDistanceY", "7"}, {"PartationCount", "2"}}},
        {16,
         Plus(kPrinting, {"Vertical", "PartationCount", "PartationMargin", "*.FontName"}),
         {{"Vertical", "1"},
          {"PartationCount", "3"},
          {"PartationMargin", "6"},
          {"PartationDivideLine.Mode", "1"},
          {"Normal.FontName", vGothic},
          {"Footer.FontName", gothic}}},
        {17,
         Plus(kPrinting, {"Orientation", "PaperLevelDivide", "FooterDistanceY", "FooterStr"}),
         {{"PaperLevelDivide", "2"}, {"FooterDistanceY", "7"}, {"FooterStr", "&e&b&b&o"}}},
        {18,
         Plus(kPrinting, {"Orientation", "PaperLevelDivide", "FooterDistanceY", "FooterStr",
                          "Vertical", "*.FontName"}),
         {{"FooterStr", "&o&b&b&e"}, {"Vertical", "1"}, {"Normal.FontName", vGothic}}},
        {19,
         Plus(kPrinting, {"PaperSize", "ProportionalFont", "ColumnSpace", "HeaderStr", "FooterStr",
                          "*.FontName", "Header.FontSize", "Footer.FontSize"}),
         {{"PaperSize", "13"},
          {"ProportionalFont", "1"},
          {"ColumnSpace", "0.3"},
          {"LineSpace", "4"},
          {"TextLeftMargin", "3"},
          {"GapLine.Mode", "1"},
          {"GapLine.LineWidth", "0"},
          {"GapLine.LineColor", Hex(0xACD9BD)},
          {"Rubi.Mode", "1"},
          {"HeaderStr", "&b&b< &p >"},
          {"FooterStr", ""},
          {"Normal.FontName", pMincho},
          {"Header.FontSize", "8"},
          {"Footer.FontSize", "8"}}},
        {20,
         Plus(kPrinting, {"Orientation", "PaperSize", "MarginLeft", "MarginRight",
                          "FooterDistanceX", "FooterDistanceY", "FooterStr", "ProportionalFont",
                          "Vertical", "AntiArius", "ColumnSpace", "*.FontName"}),
         {{"MarginLeft", "25"},
          {"FooterDistanceX", "7"},
          {"FooterDistanceY", "7"},
          {"FooterStr", "< &p >&b"},
          {"AntiArius", "2"},
          {"ColumnSpace", "0.2"},
          {"GapLine.LineColor", Hex(0xACD9BD)},
          {"Normal.FontName", Sj("@ＭＳ Ｐ明朝")},
          {"Header.FontName", pMincho}}},
        {21,
         Plus(kPrinting,
              Plus(kScriptSettings,
                   {"PageLevelReverse", "PaperLevelDivide", "PaperMarginLeft", "PaperMarginRight",
                    "FooterDistanceY", "HeaderStr", "*.FontName", "*.FontSize"})),
         {{"PaperMarginLeft", "13.5"},
          {"PaperMarginRight", "13.5"},
          {"MarginLeft", "8"},
          {"MarginTop", "45"},
          {"FooterDistanceY", "10"},
          {"HeaderStr", "&h&b&b"},
          {"LineSpace", "3"},
          {"Normal.FontSize", "11"},
          {"Rubi.FontSize", "11"},
          {"Header.Mode", "2"},
          {"Header.FontName", pMincho},
          {"Header.FontSize", "8"},
          {"Footer.FontName", mincho},
          {"Footer.FontSize", "8"},
          {"PaperDivideLine.Mode", "0"},
          {"GapLine.Mode", "1"},
          {"LineInfo.Mode", "1"},
          {"DontShootLineInfo.FontColor", Hex(0xFFFFFF)},
          {"LineInfoTailLine.Mode", "1"},
          {"VerticalRow.Mode", "1"},
          {"VerticalRow.FontName", vMincho}}},
        {22,
         Plus(kPrinting,
              Plus(kScriptSettings, {"PaperLevelDivide", "PaperVerticalDivide", "FooterDistanceY",
                                     "HeaderStr", "*.FontName", "*.FontSize"})),
         {{"PaperLevelDivide", "2"},
          {"PaperVerticalDivide", "2"},
          {"MarginLeft", "5"},
          {"MarginTop", "27"},
          {"MarginBottom", "15"},
          {"FooterDistanceY", "6"},
          {"HeaderStr", "&F &D"},
          {"LineSpace", "2.2"},
          {"TextLeftMargin", "2"},
          {"Normal.FontSize", "9"},
          {"Header.FontName", pMincho},
          {"Header.FontSize", "6"},
          {"Footer.FontSize", "6"},
          {"LineInfoTailLine.Mode", "1"},
          {"VerticalRow.Mode", "1"}}},
        {23,
         Plus(kPrinting,
              {"PaperLevelDivide", "PaperVerticalDivide", "MarginLeft", "MarginTop", "MarginRight",
               "MarginBottom", "FooterDistanceY", "*.FontName", "*.FontSize"}),
         {{"MarginLeft", "7"},
          {"MarginTop", "7"},
          {"MarginBottom", "10"},
          {"FooterDistanceY", "7"},
          {"LineSpace", "1"},
          {"Normal.FontName", Sj("ＭＳ Ｐゴシック")},
          {"Normal.FontSize", "8"},
          {"Header.FontName", Sj("ＭＳ Ｐゴシック")}}},
        {24,
         {"CaretLine.Mode", "LineInfo.Mode", "Return.Mode", "Eof.Mode", "TextLeftMargin",
          "*.FontColor", "*.BackColor", "*.LineColor"},
         {{"CaretLine.Mode", "0"},
          {"LineInfo.Mode", "0"},
          {"Return.Mode", "0"},
          {"Eof.Mode", "0"},
          {"Tab.Mode", "2"},
          {"Normal.FontColor", Hex(0x000000)},
          {"Normal.BackColor", Hex(0xFFFFFF)},
          {"Normal.LineColor", Hex(0x000000)},
          {"Select.BackColor", Hex(0x8DC5F1)},
          {"PaperDivideLine.LineColor", Hex(0x000000)},
          {"PrintRange.LineColor", Hex(0xF0CAA6)}}},
        {25,
         {"EofOverUnfilled", "*.FontColor", "*.BackColor", "CaretLine.LineColor",
          "Return.LineColor", "Tab.LineColor", "Eof.LineColor"},
         {{"EofOverUnfilled", "1"},
          {"Normal.FontColor", Hex(0x000000)},
          {"Normal.BackColor", Hex(0xFCFFFA)},
          {"LineInfo.FontColor", Hex(0xFFFFFF)},
          {"LineInfo.BackColor", Hex(0x997755)},
          {"CaretLine.LineColor", Hex(0x4499CC)},
          {"CaretLineInfo.FontColor", Hex(0xFFFFFF)},
          {"CaretLineInfo.BackColor", Hex(0x4499CC)},
          {"Heading.BackColor", Hex(0x558866)},
          {"Heading.FontColor", Hex(0xFFFFFF)},
          {"Unfilled.BackColor", Hex(0xAACCBB)},
          {"Tab.LineColor", Hex(0x997755)}}},
        {26,
         {"VScrollBarVisible", "HScrollBarVisible", "BorderMargin", "TailHang", "TextLeftMargin",
          "ViewIndent", "LineSpace", "*.BackColor", "*.Mode", "*.FontSize", "*.FontStyle",
          "*.FontColor"},
         {{"VScrollBarVisible", "0"},
          {"HScrollBarVisible", "0"},
          {"BorderMargin", "3"},
          {"TailHang", "0"},
          {"TextLeftMargin", "0"},
          {"ViewIndent", "0"},
          {"LineSpace", "4"},
          {"Normal.BackColor", Hex(clWindow)},
          {"PaperMargin.BackColor", Hex(clWindow)},
          {"Normal.Mode", "1"},
          {"Select.Mode", "2"},
          {"Find.Mode", "0"},
          {"Eof.Mode", "0"},
          {"Header.Mode", "1"},
          {"Normal.FontSize", "9"},
          {"Rubi.FontSize", "9"},
          {"Header.FontSize", "9"},
          {"Heading.FontStyle", "0"},
          {"KeyWord.FontStyle", "0"},
          {"Normal.FontColor", Hex(0x000000)},
          {"Select.FontColor", Hex(clHighlightText)},
          {"Select.BackColor", Hex(clHighlight)}}},
        {27,
         {"ReadOnly", "LineSpace", "TextLeftMargin", "HeadingStrs", "*.FontName", "*.FontSize",
          "*.BackColor", "LineInfo.Mode", "LineInfo.FontColor", "Heading.FontColor",
          "Heading.FontStyle", "Find.LineStyle", "GapLine.Mode", "GapLine.LineColor",
          "Unfilled.Mode", "CaretLine.Mode", "Return.Mode", "Eof.Mode"},
         {{"ReadOnly", "1"},
          {"LineSpace", "6"},
          {"HeadingStrs", "\"> \""},
          {"Normal.FontName", gothic},
          {"Header.FontName", gothic},
          {"Normal.FontSize", "9"},
          {"Normal.BackColor", Hex(0xFCFDFF)},
          {"LineInfo.Mode", "0"},
          {"LineInfo.FontColor", Hex(0x000000)},
          {"Heading.FontColor", Hex(0x666033)},
          {"Heading.FontStyle", "0"},
          {"Find.LineStyle", "0"},
          {"Find.BackColor", Hex(0xBBAADD)},
          {"GapLine.Mode", "1"},
          {"GapLine.LineColor", Hex(0xEEEEEE)},
          {"Return.Mode", "0"},
          {"Tab.Mode", "2"}}},
        {28,
         {"Vertical",          "ColumnCountAuto",     "TailHang",
          "WordWrap",          "LineInfoVerticalRow", "LineInfoFillZero",
          "ColumnCount",       "ViewIndent",          "LineInfoStartLineNo",
          "LineInfoInterval",  "LineSpace",           "ColumnSpace",
          "TextLeftMargin",    "*.BackColor",         "*.FontSize",
          "*.FontColor",       "CaretLine.Mode",      "Heading.Mode",
          "LineInfo.FontName", "LineInfo.FontStyle",  "CaretLineInfo.Mode",
          "Return.LineColor",  "Eof.LineColor"},
         {{"LineInfoFillZero", "1"},
          {"ColumnCount", "24"},
          {"LineInfoStartLineNo", "5"},
          {"LineInfoInterval", "5"},
          {"LineSpace", "7"},
          {"ColumnSpace", "2"},
          {"TextLeftMargin", "15"},
          {"Normal.FontSize", "11"},
          {"Normal.FontColor", Hex(0x000000)},
          {"MarkLineInfo.FontColor", Hex(0x000000)},
          {"ShootedLineInfo.FontColor", Hex(0xFFFFFF)},
          {"Rubi.FontSize", "8"},
          {"CaretLine.Mode", "0"},
          {"Heading.Mode", "0"},
          {"LineInfo.FontName", pMincho},
          {"LineInfo.FontStyle", "1"},
          {"CaretLineInfo.Mode", "0"},
          {"Return.LineColor", Hex(0xC0C0C0)},
          {"Eof.LineColor", Hex(0xC0C0C0)},
          {"Tab.LineColor", Hex(0x63AAB4)}}},
    };
}

// The page tiling is derived from the writing direction whenever the style notifies, so it
// is checked by its rule rather than listed per entry.
bool IsTiling(const std::string& name) {
    // No entry lists these two names, because the test checks them against their rule after each
    // apply.
    return name == "PaperTileVertical" || name == "PaperTileHReverse";
}

// One baseline snapshot serves every entry, and each entry is applied to its own fresh style so no
// entry's values carry into the next.
TEST(BuiltInStyles, EachEntryChangesWhatItNamesAndNothingElse) {
    Style fresh = NewStyle();
    const Snapshot before = Take(*fresh);
    for (const Entry& entry : Entries()) {
        SCOPED_TRACE("built-in style " + std::to_string(entry.index));
        Style style = NewStyle();
        style->ApplyBuiltInStyle(entry.index);
        const Snapshot after = Take(*style);
        for (const auto& [name, value] : entry.values) {
            // The name is streamed so a failure says which key had the wrong value.
            EXPECT_EQ(ValueOf(after, name), value) << name;
        }
        // Any name that changed must be covered by the entry's patterns or be a tiling name, so an
        // entry that also alters an unlisted setting fails here with both values shown.
        for (const std::string& name : Differences(before, after)) {
            EXPECT_TRUE(IsTiling(name) || Covers(entry.names, name))
                << name << " changed from " << ValueOf(before, name) << " to "
                << ValueOf(after, name);
        }
        // PaperTileHReverse must equal Vertical. PaperTileVertical follows Orientation while the
        // paper is visible and is otherwise the opposite of Vertical, so a vertical style with
        // hidden paper gets false for PaperTileVertical and true for PaperTileHReverse.
        EXPECT_EQ(style->PaperTileHReverse, style->Vertical);
        EXPECT_EQ(style->PaperTileVertical,
                  style->PaperVisible ? style->Orientation : !style->Vertical);
    }
}

TEST(BuiltInStyles, NumbersWithoutAnEntryOnlyTurnTheTiling) {
    // These numbers lie outside the entries 1 to 28.
    for (int index : {0, 29, -1}) {
        SCOPED_TRACE(index);
        Style style = NewStyle();
        const Snapshot before = Take(*style);
        style->ApplyBuiltInStyle(index);
        // On a fresh style the apply changes nothing observable, tiling included, since a fresh
        // style's tiling already agrees with the rule.
        EXPECT_TRUE(Differences(before, Take(*style)).empty());

        // The fields are set directly, and the apply with an unknown number must still recompute
        // PaperTileVertical from them: with the paper visible, it turns true with Orientation and
        // false again after Orientation is cleared.
        style->PaperVisible = true;
        style->Orientation = true;
        style->ApplyBuiltInStyle(index);
        EXPECT_TRUE(style->PaperTileVertical);
        style->Orientation = false;
        style->ApplyBuiltInStyle(index);
        EXPECT_FALSE(style->PaperTileVertical);
    }
}

// Entry 1 is compared with a second fresh style element by element, because its changes depend on
// each element's starting width and colours.
TEST(BuiltInStyles, PrintingPrepareOnAFreshStyle) {
    Style fresh = NewStyle();
    Style style = NewStyle();
    style->ApplyBuiltInStyle(1);
    EXPECT_TRUE(style->PaperVisible);
    EXPECT_TRUE(style->PageRoll);
    EXPECT_EQ(style->LineSpace, 2.5);
    EXPECT_EQ(style->TextLeftMargin, 0.0);
    EXPECT_FALSE(style->PaperTileVertical);
    for (int number : EditorElementNumbers) {
        SCOPED_TRACE(KeyNameOf(number));
        const TViewInfo& element = *style->GetElement(number);
        const TViewInfo& before = *fresh->GetElement(number);
        // Normal and KeyWord get mode 1, Select and Find get 2, and every other editor element
        // gets 0.
        const int mode = (number == kNormal || number == kKeyWord) ? 1
                         : (number == kSelect || number == kFind)  ? 2
                                                                   : 0;
        EXPECT_EQ(element.Mode(), mode);
        // Find is left out here, since it gets fixed values that are checked after the loop.
        if (number != kFind) {
            // Both sides compute the same product of the starting width and 0.3, so an exact
            // double comparison holds.
            EXPECT_EQ(element.LineWidth(), before.LineWidth() * 0.3);
            // A colour left at clDefault stays clDefault, and any other font or line colour
            // becomes black.
            EXPECT_EQ(element.FontColor(), before.FontColor() == clDefault ? clDefault : clBlack);
            EXPECT_EQ(element.LineColor(), before.LineColor() == clDefault ? clDefault : clBlack);
        }
    }
    // Checked on its own: a starting width of 4.0 must become 4.0 * 0.3.
    EXPECT_EQ(style->GetElement(kMaxPageDivideLine)->LineWidth(), 4.0 * 0.3);
    const TViewInfo& find = *style->GetElement(kFind);
    // Find takes width 1.0 and its own font and line colours, whatever it had before.
    EXPECT_EQ(find.LineWidth(), 1.0);
    EXPECT_EQ(find.FontColor(), 0x432518);
    EXPECT_EQ(find.LineColor(), 0x8866AA);
    // White paper, except where the bulk colouring always leaves an element its own.
    for (int number : AllElementNumbers()) {
        const TColor back = style->GetElement(number)->BackColor();
        // Select and FootNote keep their own back colours, which are checked exactly below.
        if (number != kSelect && number != kFootNote) {
            EXPECT_TRUE(back == clWhite || back == clDefault) << KeyNameOf(number);
        }
    }
    EXPECT_EQ(style->GetElement(kSelect)->BackColor(), 0x8DC5F1);
    EXPECT_EQ(style->GetElement(kFootNote)->BackColor(), 0xEAE5D8);
    // The page marks keep their own colours; only the editor's elements turn black.
    EXPECT_EQ(style->GetElement(kPaperDivideLine)->LineColor(), 0xAAAAAA);
    EXPECT_EQ(style->GetElement(kPrintRange)->LineColor(), 0xF0CAA6);
}

// PrepareForPrinting scales the style's current widths rather than defaults, so 2.0 becomes 0.6.
// Find becomes 1.0 even from 5.0. A negative width stays -1.0 instead of being scaled. A clDefault
// back colour stays clDefault rather than turning white.
TEST(BuiltInStyles, PrintingPrepareScalesTheCurrentWidths) {
    Style style = NewStyle();
    style->GetElement(kGapLine)->SetLineWidth(2.0);
    style->GetElement(kFind)->SetLineWidth(5.0);
    style->GetElement(kMaxPageDivideLine)->SetLineWidth(-1.0);
    style->GetElement(kNormal)->SetBackColor(clDefault);
    style->PrepareForPrinting();
    EXPECT_EQ(style->GetElement(kGapLine)->LineWidth(), 2.0 * 0.3);
    EXPECT_EQ(style->GetElement(kFind)->LineWidth(), 1.0);
    EXPECT_EQ(style->GetElement(kMaxPageDivideLine)->LineWidth(), -1.0);
    EXPECT_EQ(style->GetElement(kNormal)->BackColor(), clDefault);
}

// Each bit marks an element number, and the 256 bits leave room above any number used here.
// SetElementModes turns listed editor elements on with mode 1 and the rest off. Select gets 2 when
// listed. PaperDivideLine also gets 2, and PaperMargin keeps its manually set 7.
TEST(BuiltInStyles, ElementModesFollowTheSet) {
    Style style = NewStyle();
    std::bitset<256> numbers;
    for (int number : std::initializer_list<int>{kNormal, kSelect, kEof, 88, kPaperDivideLine}) {
        numbers.set(static_cast<std::size_t>(number));
    }
    style->GetElement(kPaperMargin)->SetMode(7);
    style->SetElementModes(numbers);
    for (int number : EditorElementNumbers) {
        // An unset Select gives 0, and test() converts to 1 or 0 for every other element.
        const int mode = number == kSelect ? 2 : numbers.test(static_cast<std::size_t>(number));
        EXPECT_EQ(style->GetElement(number)->Mode(), mode) << KeyNameOf(number);
    }
    EXPECT_EQ(style->GetElement(kPaperMargin)->Mode(), 7);
    EXPECT_EQ(style->GetElement(kPaperDivideLine)->Mode(), 2);

    // Clearing Select's bit turns it to 0 rather than leaving its 2, while Normal keeps 1.
    numbers.reset(static_cast<std::size_t>(kSelect));
    style->SetElementModes(numbers);
    EXPECT_EQ(style->GetElement(kSelect)->Mode(), 0);
    EXPECT_EQ(style->GetElement(kNormal)->Mode(), 1);
}

// Without a bracket, applying entry 24 notifies OnChange more than once. Inside InUpdateBracket
// the notifications collapse to one, and the applied values are still in place afterwards, as the
// Select back colour shows.
TEST(BuiltInStyles, CallerBracketGivesOneNotification) {
    Style style = NewStyle();
    int changes = 0;
    style->OnChange = [&](TDataItem&, std::int32_t) { ++changes; };
    style->ApplyBuiltInStyle(24);
    EXPECT_GT(changes, 1);

    changes = 0;
    Style bracketed = NewStyle();
    bracketed->OnChange = [&](TDataItem&, std::int32_t) { ++changes; };
    bracketed->InUpdateBracket([&] { bracketed->ApplyBuiltInStyle(24); });
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(bracketed->GetElement(kSelect)->BackColor(), 0x8DC5F1);
}

// The bookkeeping is set before the apply. Afterwards Name holds entry 8's name, while
// DefaultIndex, Category and UseCount keep their earlier values and Version reads 0.0.
TEST(BuiltInStyles, NamesAndBookkeepingStay) {
    Style style = NewStyle();
    style->SetDefaultIndex(8);
    style->Category = "scripts";
    style->UseCount = 3;
    style->ApplyBuiltInStyle(8);
    EXPECT_EQ(style->Name, Sj("台本"));
    EXPECT_EQ(style->DefaultIndex, 8);
    EXPECT_EQ(style->Category, "scripts");
    EXPECT_EQ(style->UseCount, 3);
    EXPECT_EQ(style->Version, 0.0);
}

}  // namespace
}  // namespace kbs
