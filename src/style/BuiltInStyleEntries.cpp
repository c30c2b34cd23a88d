/*
 * Builds the step lists that turn a style into each built-in style, one list per style number. The
 * lists are made from small helpers that return BuiltInStep callables on a TEditorStyle. A helper
 * either stores an editor setting directly, calls a notifying setter, sets or copies an element
 * attribute through a getter/setter pair, or calls a style-wide operation such as SetFontNames,
 * SetColors or SetElementModes. Entries builds every list once, in a function-local static, and
 * BuiltInStyleSteps hands one out by number. Running a list applies its steps in order, so a later
 * step on the same attribute overrides an earlier one, and Copy reads its source as the earlier
 * steps left it.
 */
#include "style/BuiltInStyleEntries.h"

#include <algorithm>
#include <bitset>
#include <string>
#include <type_traits>

#include "base/Encoding.h"
#include "style/EditorStyles.h"

namespace kbs {
namespace {

using E = TEditorStyle;
using Steps = std::vector<BuiltInStep>;
using Numbers = std::vector<int>;
using ElementStep = std::function<void(TViewInfo&)>;

// The words the entries are written in. Each step names a setting or an element attribute
// as the style file does; element attributes always go through their guarded setters, so an
// attribute that an element does not use stays untouched.

template <class T>
struct Attribute {
    // A pair of member pointers, getter then setter, that lets one helper name any element
    // attribute. T is the setter's parameter type, so FontName carries const std::string&.
    T (TViewInfo::*get)() const;
    void (TViewInfo::*set)(T);
};

// Each pair must match the signatures of TViewInfo exactly, because pointers to member functions
// with different signatures do not convert.
constexpr Attribute<std::int32_t> Mode{&TViewInfo::Mode, &TViewInfo::SetMode};
constexpr Attribute<const std::string&> FontName{&TViewInfo::FontName, &TViewInfo::SetFontName};
constexpr Attribute<double> FontSize{&TViewInfo::FontSize, &TViewInfo::SetFontSize};
constexpr Attribute<TFontStyles> FontStyle{&TViewInfo::FontStyle, &TViewInfo::SetFontStyle};
constexpr Attribute<std::int32_t> LineStyle{&TViewInfo::LineStyle, &TViewInfo::SetLineStyle};
constexpr Attribute<double> LineWidth{&TViewInfo::LineWidth, &TViewInfo::SetLineWidth};
constexpr Attribute<TColor> FontColor{&TViewInfo::FontColor, &TViewInfo::SetFontColor};
constexpr Attribute<TColor> BackColor{&TViewInfo::BackColor, &TViewInfo::SetBackColor};
constexpr Attribute<TColor> LineColor{&TViewInfo::LineColor, &TViewInfo::SetLineColor};

constexpr TFontStyles kBold = fsBold;
constexpr TFontStyles kNoStyle = 0;
// Passed to SetPaperSize. Because it is not kUserPaperSize, that setter also zeroes PaperWidth and
// PaperHeight.
constexpr std::int32_t kPaperB5 = 13;

// The editor's own on/off, integer and real settings: stored directly, without notice.
template <class T>
BuiltInStep Set(T TEditorStyleSettings::*field, std::type_identity_t<T> value) {
    // type_identity_t keeps value out of template deduction, so T comes from the field alone and a
    // literal of another arithmetic type converts to it instead of causing a deduction conflict.
    return [=](E& s) { s.*field = value; };
}

// A setting that has a notifying setter.
template <class C, class T>
BuiltInStep Set(void (C::*setter)(T), std::decay_t<T> value) {
    // decay_t makes the closure hold its own copy of the value. For example, Set(&E::SetHeaderStr,
    // "< &p >&b") stores a std::string built from the literal, not a reference to a temporary.
    return [=](E& s) { (s.*setter)(value); };
}

template <class T>
ElementStep To(Attribute<T> attribute, std::decay_t<T> value) {
    // The setter is called through the attribute's member pointer on whichever element the step
    // reaches. The value was copied into the closure when the step was built.
    return [=](TViewInfo& element) { (element.*attribute.set)(value); };
}

// Element by element in the order given, every step on each.
BuiltInStep Each(Numbers numbers, std::vector<ElementStep> steps) {
    return [=](E& s) {
        for (int number : numbers) {
            // Each number must be one that GetElement resolves, since the result is dereferenced
            // without a check.
            TViewInfo& element = *s.GetElement(number);
            for (const ElementStep& step : steps) {
                step(element);
            }
        }
    };
}

template <class T>
BuiltInStep Set(Numbers numbers, Attribute<T> attribute, std::decay_t<T> value) {
    // One element-attribute step for a list of elements, built through Each with a single
    // ElementStep.
    return Each(std::move(numbers), {To(attribute, value)});
}

template <class T>
BuiltInStep Set(int number, Attribute<T> attribute, std::decay_t<T> value) {
    // Wraps the number in a one-element list, so single and multiple targets share one path.
    return Set(Numbers{number}, attribute, value);
}

// A.X = B.Y, with the value that B holds when the step runs.
template <class T>
BuiltInStep Copy(int to, Attribute<T> toAttribute, int from, Attribute<T> fromAttribute) {
    return [=](E& s) {
        // The source is read when the step runs, not when it is built. In ScriptLineNumbers, for
        // example, kDontShootLineInfo takes kNormal's back colour as the steps before it left it.
        const std::decay_t<T> value = (s.GetElement(from)->*fromAttribute.get)();
        (s.GetElement(to)->*toAttribute.set)(value);
    };
}

BuiltInStep FontNames(const char* face, double size) {
    // The face is converted with Sj once, when the list is built, and captured by value together
    // with the size.
    return [name = Sj(face), size](E& s) { s.SetFontNames(name, size); };
}

BuiltInStep Colors(int kind, TColor value) {
    return [=](E& s) { s.SetColors(kind, value); };
}

BuiltInStep Modes(const Numbers& numbers) {
    // The numbers become one 256-bit set that is handed whole to SetElementModes. A number outside
    // 0 to 255 makes bitset::set throw std::out_of_range while the entries are being built.
    std::bitset<256> set;
    for (int number : numbers) {
        set.set(static_cast<std::size_t>(number));
    }
    return [=](E& s) { s.SetElementModes(set); };
}

BuiltInStep Printing() {
    return [](E& s) { s.PrepareForPrinting(); };
}

BuiltInStep Exts(std::string commaText) {
    return [=](E& s) { s.Exts().SetCommaText(commaText); };
}

BuiltInStep HeadingStrs(std::string text) {
    return [=](E& s) { s.HeadingStrs().SetText(text); };
}

// Concatenates the parts in the given order, so their steps run in sequence and a later part can
// override an earlier one.
Steps Join(std::initializer_list<Steps> parts) {
    Steps steps;
    for (const Steps& part : parts) {
        steps.insert(steps.end(), part.begin(), part.end());
    }
    return steps;
}

// The text elements, Normal to MarkLineInfo.
Numbers TextElements() {
    // Thirteen numbers. Blackboard and Kotabir apply their text font steps to exactly these
    // elements.
    return {kNormal, kCaretLine, kSelect,      kFind,     kHeading,       kSerifu,      kUrl,
            kMail,   kKeyWord,   kVerticalRow, kLineInfo, kCaretLineInfo, kMarkLineInfo};
}

// Reading: large bold text, and the plain line style under every element.
void LargeBoldText(E& s) {
    // Covers every editor element. The comparison with kMarkLineInfo selects the text elements by
    // number, and the line style reaches every element whose guarded setter accepts it. Listed in
    // an entry as a plain function, it becomes a step that runs after the steps before it.
    for (int number : EditorElementNumbers) {
        TViewInfo& element = *s.GetElement(number);
        if (number <= kMarkLineInfo) {
            element.SetFontSize(16.0);
            element.SetFontStyle(kBold);
        }
        element.SetLineStyle(0);
    }
}

// Memo: only the text and the selection show, all small and black.
void SmallBlackText(E& s) {
    for (int number : EditorElementNumbers) {
        TViewInfo& element = *s.GetElement(number);
        // BuiltInMode gives 1 for kNormal, 2 for kSelect and 0 for every other element number.
        element.SetMode(BuiltInMode(number, {kNormal}, {kSelect}));
        element.SetFontSize(9.0);
        element.SetFontStyle(kNoStyle);
        element.SetFontColor(clBlack);
    }
}

// The line numbers of the printed scripts, with the given width of their lines.
Steps ScriptLineNumbers(double width) {
    // Order matters here. kDontShootLineInfo copies kNormal's back colour before its own back
    // colour is set, and kLineInfoTailLine copies kGapLine's line colour after the gap-line width
    // step. Both copies see whatever the entry set before this part.
    return {Set(kGapLine, Mode, 1),
            Set(kGapLine, LineWidth, width),
            Set(kLineInfo, Mode, 1),
            Set(kShootedLineInfo, Mode, 1),
            Set(kDontShootLineInfo, Mode, 1),
            Set(kShootedLineInfo, BackColor, 0x6666FF),
            Copy(kDontShootLineInfo, FontColor, kNormal, BackColor),
            Set(kDontShootLineInfo, BackColor, 0x666666),
            Set(kLineInfoTailLine, Mode, 1),
            Set(kLineInfoTailLine, LineWidth, width),
            Copy(kLineInfoTailLine, LineColor, kGapLine, LineColor),
            Set(kVerticalRow, Mode, 1)};
}

// The entries, one function each, named after the built-in style.

Steps CollegeNotebook() {  // 2
    // Colors(1, ...) sets one colour kind across the elements first. The per-element colour steps
    // after it then override that kind for their own elements.
    return {Set(&E::ProportionalFont, true),
            Set(&E::BigCaret, true),
            Set(&E::SetLineSpace, 12.0),
            Set(&E::SetTextLeftMargin, 8.0),
            Set(kCaret, Mode, 2),
            FontNames("ＭＳ Ｐ明朝", 0),
            Colors(1, 0xFFFFFF),
            Set(kLineInfo, Mode, 0),
            Set(kLineInfo, FontColor, 0x000000),
            Set(kHeading, FontColor, 0x000000),
            Set(kGapLine, Mode, 1),
            Set(kGapLine, LineColor, 0xEBD7A9),
            Set(kUnfilled, Mode, 0),
            Set(kCaretLine, Mode, 0),
            Set({kReturn, kTab, kEof}, LineColor, 0x997755)};
}

Steps Blackboard() {  // 3
    // The font size step reaches only the thirteen text elements. The URL and mail colours come
    // after the general Colors steps, so they take effect over them.
    return {Set(kCaret, Mode, 2),
            Set(TextElements(), FontSize, 14.0),
            Colors(0, 0xF6FFFC),
            Colors(1, 0x335540),
            Set(kMail, FontColor, 0x99FF99),
            Set(kMail, LineColor, 0x99FF99),
            Set(kUrl, FontColor, 0xFF9999),
            Set(kUrl, LineColor, 0xFF9999),
            Set(&E::SetTextLeftMargin, 20.0),
            Set(kLineInfo, Mode, 0),
            Set(kCaretLine, LineStyle, 1),
            Set(kCaretLine, LineColor, 0x7799CC),
            Set(kUnfilled, Mode, 0),
            Set(kCaret, LineColor, 0x6688DD)};
}

Steps ManuscriptPaper() {  // 4
    // The margins go through the notifying setters, whose integer arguments convert to double
    // through decay_t. Modes sets the five listed elements as one set before the font and colour
    // steps.
    return {Set(&E::SetOrientation, true),
            Set(&E::SetMarginLeft, 25),
            Set(&E::SetMarginTop, 20),
            Set(&E::SetMarginRight, 25),
            Set(&E::SetMarginBottom, 20),
            Set(&E::SetHeaderStr, "< &p >&b"),
            Set(&E::SetFooterStr, ""),
            Set(&E::Vertical, true),
            Set(&E::FreeCaret, true),
            Set(&E::FontSizeAuto, true),
            Set(&E::WordWrap, false),
            Set(&E::ColumnCountAuto, false),
            Set(&E::LineCountInPage, 20),
            Set(&E::ColumnCount, 40),
            Set(&E::SetLineSpace, 20.0),
            Set(&E::ColumnSpace, 2.0),
            Set(&E::SetTextLeftMargin, 12.0),
            Set(&E::LineInfoStyle, 2),
            Set(&E::GapLineStyle, 1),
            Modes({kNormal, kSelect, kFind, kGapLine, kEof}),
            FontNames("@ＭＳ 明朝", 0),
            Colors(0, 0x633F2E),
            Colors(1, 0xFCFCFF),
            Set(kSelect, BackColor, 0x9AE4BF),
            Set(kGapLine, LineColor, 0x97D8F0)};
}

Steps ManuscriptPrint() {  // 5
    // Printing() runs first, so every later step overrides what PrepareForPrinting set. The header
    // and footer copy kNormal's font colour as it stands at that point, which is before Colors(0,
    // ...) runs later in the list.
    return {Printing(),
            Set(&E::SetMarginLeft, 25),
            Set(&E::SetMarginTop, 18),
            Set(&E::SetMarginRight, 25),
            Set(&E::SetMarginBottom, 18),
            Set(&E::SetOrientation, true),
            Set(&E::SetHeaderStr, "< &p >&b"),
            Set(&E::SetFooterStr, ""),
            Copy(kHeader, FontColor, kNormal, FontColor),
            Copy(kFooter, FontColor, kNormal, FontColor),
            Set(&E::Vertical, true),
            Set(&E::FreeCaret, true),
            Set(&E::SetTextLeftMargin, 4.0),
            Set(&E::ColumnCountAuto, false),
            Set(&E::WordWrap, false),
            Set(&E::ColumnCount, 40),
            Set(&E::SetLineSpace, 6.0),
            Set(&E::ColumnSpace, 1.0),
            Set(&E::LineCountInPage, 20),
            Set(&E::GapLineStyle, 1),
            FontNames("@ＭＳ 明朝", 18.0),
            Colors(0, 0x462C20),
            Set(kGapLine, Mode, 1),
            Set(kGapLine, LineColor, 0x97D8F0),
            Set(kSelect, BackColor, 0x9AE4BF)};
}

Steps Screenplay() {  // 6
    // Exts receives "snr" as comma text. The three line-info elements are set to size 12 after
    // FontNames runs with 14, so for them 12 is the last word.
    return {Set(&E::SetOrientation, true),
            Set(&E::SetMarginLeft, 25),
            Set(&E::SetMarginTop, 70),
            Set(&E::SetMarginRight, 25),
            Set(&E::SetMarginBottom, 30),
            Set(&E::Vertical, true),
            Set(&E::ColumnCountAuto, false),
            Set(&E::WordWrap, false),
            Set(&E::LineCountInPage, 10),
            Set(&E::ColumnCount, 40),
            Set(&E::SetLineSpace, 12.0),
            Set(&E::LineInfoStyle, 3),
            Set(&E::ViewIndent, 2),
            Exts("snr"),
            Set(&E::ConnectTatesen, true),
            Modes({kNormal, kSelect, kFind, kHeading, kSerifu, kUrl, kMail, kKeyWord, kVerticalRow,
                   kLineInfo, kCaretLineInfo, kMarkLineInfo, kPageDivideLine, kColumnTailLine,
                   kReturn, kEof}),
            FontNames("@ＭＳ ゴシック", 14.0),
            Set({kLineInfo, kCaretLineInfo, kMarkLineInfo}, FontSize, 12.0),
            Colors(1, 0xF8FEFE),
            Set(kHeading, FontColor, 0x554422),
            Set(kHeading, BackColor, 0xE0DDCF),
            Set(kLineInfo, FontColor, 0xE0DDCF),
            Set(kLineInfo, BackColor, 0x735335),
            Set(kCaretLineInfo, FontColor, 0x735335),
            Set(kCaretLineInfo, BackColor, 0xC0FAF7),
            Set(kMarkLineInfo, FontColor, 0x735335),
            Set(kMarkLineInfo, BackColor, 0xDDCFE0),
            Set(kColumnTailLine, LineColor, 0xE0DDCF),
            Set({kReturn, kTab, kEof}, LineColor, 0x997755),
            Set(kPaperDivideLine, Mode, 2),
            Set(kPaperDivideLine, LineColor, 0xE0DDCF)};
}

Steps ScreenplayPrint() {  // 7
    // FontNames comes before the kHeading and kVerticalRow font steps, so those two elements end
    // with the faces named after it.
    return {Printing(),
            Set(&E::SetOrientation, true),
            Set(&E::SetMarginLeft, 25),
            Set(&E::SetMarginTop, 70),
            Set(&E::SetMarginRight, 25),
            Set(&E::SetMarginBottom, 30),
            Set(&E::Vertical, true),
            Set(&E::ColumnCountAuto, false),
            Set(&E::LineInfoVerticalRow, true),
            Set(&E::ConnectTatesen, true),
            Set(&E::ViewIndent, 2),
            Set(&E::ColumnCount, 40),
            Set(&E::SetLineSpace, 3.0),
            Set(&E::SetTextLeftMargin, 5.0),
            FontNames("@ＭＳ 明朝", 0),
            Set(kHeading, Mode, 1),
            Set(kHeading, FontName, Sj("ＭＳ ゴシック")),
            Set(kHeading, FontStyle, kNoStyle),
            Set(kVerticalRow, Mode, 1),
            Set(kVerticalRow, FontName, Sj("ＭＳ 明朝"))};
}

// The layout that the script styles share. These settings are stored without notice, so
// within a run of them the order does not matter and the runs can be shared.
Steps ScriptColumns() {
    // Used by Script, ScriptPrint, ScriptPrintFolded and ScriptPrintInFour.
    return {Set(&E::Vertical, true),          Set(&E::LineInfoVerticalRow, true),
            Set(&E::SerifuNameRestore, true), Set(&E::ColumnCountAuto, false),
            Set(&E::ConnectTatesen, true),    Set(&E::ColumnCount, 58),
            Set(&E::LineCountInPage, 17),     Set(&E::ViewIndent, 2)};
}

Steps ScriptIndents() {
    // Shared by the same four script entries, each of which places it after ScriptColumns.
    return {Set(&E::LineInfoStyle, 4), Set(&E::GapLineStyle, 2), Set(&E::SerifuIndentCount, 8),
            Set(&E::TogakiIndentCount, 12)};
}

Steps Script() {  // 8
    // The copies read values set earlier in the same list. kLineInfo and kShootedLineInfo take the
    // gap line's colour, 0x607080, set a few steps before them. kPaperDivideLine takes kUnfilled's
    // back colour, 0xC0D0D9, set just before it.
    return Join(
        {{Set(&E::SetOrientation, true), Set(&E::SetMarginLeft, 18), Set(&E::SetMarginTop, 30),
          Set(&E::SetMarginRight, 18), Set(&E::SetMarginBottom, 23)},
         ScriptColumns(),
         ScriptIndents(),
         {Set(&E::HashiraIndentCount, 4),
          Set(&E::SetTextLeftMargin, 8.0),
          FontNames("@ＭＳ ゴシック", 0),
          Colors(0, 0x443333),
          Colors(1, 0xFAF4EA),
          Colors(2, 0xD0C0B0),
          Set(kCaret, Mode, 2),
          Set(kCaret, LineColor, 0x0000FF),
          Set(kCaretLine, Mode, 0),
          Copy(kHeading, FontColor, kNormal, FontColor),
          Set(kHeading, FontStyle, kNoStyle),
          Set(kGapLine, Mode, 1),
          Set(kGapLine, LineColor, 0x607080),
          Set(kLineInfoTailLine, Mode, 1),
          Set(kLineInfoTailLine, LineWidth, 0.0),
          Copy(kLineInfoTailLine, LineColor, kGapLine, LineColor),
          Set(kLineInfo, FontName, Sj("ＭＳ 明朝")),
          Set(kLineInfo, FontSize, 11.0),
          Copy(kLineInfo, FontColor, kGapLine, LineColor),
          Set(kShootedLineInfo, Mode, 1),
          Set(kDontShootLineInfo, Mode, 1),
          Copy(kShootedLineInfo, FontColor, kGapLine, LineColor),
          Set(kShootedLineInfo, BackColor, 0x6666FF),
          Copy(kDontShootLineInfo, FontColor, kNormal, BackColor),
          Set(kDontShootLineInfo, BackColor, 0x666666),
          Set(kCaretLineInfo, Mode, 0),
          Set(kVerticalRow, Mode, 1),
          Set(kUnfilled, BackColor, 0xC0D0D9),
          Set(kPaperDivideLine, Mode, 2),
          Copy(kPaperDivideLine, LineColor, kUnfilled, BackColor),
          Set(kPaperDivideLine, LineStyle, 2)}});
}

Steps ScriptPrint() {  // 9
    // SetPaperSize with kPaperB5 also zeroes PaperWidth and PaperHeight. ScriptLineNumbers(0.2)
    // comes after the font steps and gives the gap line and tail line a width of 0.2. Only
    // kVerticalRow's face follows it.
    return Join({{Printing(), Set(&E::SetPaperSize, kPaperB5), Set(&E::SetPageLevelReverse, true),
                  Set(&E::SetMarginLeft, 16.2), Set(&E::SetMarginTop, 83),
                  Set(&E::SetMarginRight, 16.2), Set(&E::SetMarginBottom, 23),
                  Set(&E::SetHeaderStr, Sj("&h&b&b&F &D版")), Set(kHeader, FontSize, 8.0)},
                 ScriptColumns(),
                 {Set(&E::BigCaret, true), Set(&E::SetLineSpace, 4.2)},
                 ScriptIndents(),
                 {Set(&E::HashiraIndentCount, 4), Set(&E::SetTextLeftMargin, 4.5),
                  FontNames("@ＭＳ 明朝", 0), Set(kHeader, FontName, Sj("ＭＳ Ｐ明朝"))},
                 ScriptLineNumbers(0.2),
                 {Set(kVerticalRow, FontName, Sj("ＭＳ 明朝"))}});
}

Steps EnglishText() {  // 10
    // The line-info elements get their own colours after the two Colors calls, so those values
    // stand.
    return {Set(&E::ProportionalFont, true),
            Set(&E::WordWrap, true),
            Set(&E::AntiArius, 2),
            Set(&E::SetTextLeftMargin, 8.0),
            FontNames("Times New Roman", 0),
            Colors(0, 0x554433),
            Colors(1, 0xFFEEDD),
            Set(kCaretLine, LineStyle, 0),
            Set(kLineInfo, FontName, "Arial"),
            Set(kLineInfo, FontStyle, kBold),
            Set(kLineInfo, FontColor, 0xFFFBF8),
            Set(kLineInfo, BackColor, 0x887766),
            Set(kCaretLineInfo, FontName, "Arial"),
            Set(kCaretLineInfo, FontStyle, kBold),
            Set(kCaretLineInfo, FontColor, 0x665588),
            Set(kCaretLineInfo, BackColor, 0xEEDDFF),
            Set(kShootedLineInfo, BackColor, 0x6666FF),
            Set(kDontShootLineInfo, BackColor, 0x666666),
            Set(kMail, FontColor, 0x227722),
            Set(kMail, LineColor, 0x227722),
            Set(kUrl, FontColor, 0x772222),
            Set(kUrl, LineColor, 0x772222)};
}

Steps Reading() {  // 11
    // LargeBoldText runs after FontNames and Colors and applies size 16 and bold to the text
    // elements. The kRubi, kFind and kFootNoteMark steps after it override it where they apply.
    // kFind's font colour is copied from its own line colour as it stands at that moment.
    return {Set(&E::SetOrientation, true),
            Set(&E::Vertical, true),
            Set(&E::ProportionalFont, true),
            Set(&E::SetLineSpace, 16.0),
            Set(&E::SetTextLeftMargin, 16.0),
            Set(&E::ReadOnly, true),
            Set(&E::AntiArius, 4),
            Modes({kNormal, kSelect, kFind, kHeading, kSerifu, kUrl, kMail, kKeyWord, kRubi, kBoten,
                   kFootNote}),
            FontNames("@ＭＳ 明朝", 0),
            Set({kVerticalRow, kHeader, kFooter}, FontName, Sj("ＭＳ 明朝")),
            Colors(0, 0x000000),
            Colors(1, 0xECFFFE),
            LargeBoldText,
            Set(kRubi, FontSize, 9.0),
            Set(kRubi, FontStyle, kBold),
            Copy(kFind, FontColor, kFind, LineColor),
            Set(kFind, FontStyle, kBold),
            Set(kFootNoteMark, FontSize, 11.0),
            Set(kBoten, LineStyle, 1)};
}

Steps BackgroundPicture() {  // 12
    // The three Colors calls set kinds 0 to 2 across the elements, and the per-element colours
    // that follow override them one element at a time.
    return {Set(&E::SetBackBmp, "Back.jpg"),
            Colors(0, 0xFFFFFF),
            Colors(1, 0x664A42),
            Colors(2, 0xFFFFFF),
            Set(kCaretLine, LineColor, 0xDFC9BD),
            Set(kSelect, FontColor, 0x0000FF),
            Set(kSelect, LineColor, 0x0000FF),
            Set(kFind, FontColor, 0x775599),
            Set(kFind, LineColor, 0x775599),
            Set(kHeading, FontColor, 0x80FFFF),
            Set(kHeading, LineColor, 0x80FFFF),
            Set(kUrl, FontColor, 0xFF8080),
            Set(kUrl, LineColor, 0xFF8080),
            Set(kMail, FontColor, 0x8CFFC6),
            Set(kMail, LineColor, 0x8CFFC6),
            Set(kKeyWord, FontColor, 0xBFBFFB),
            Set(kKeyWord, LineColor, 0xBFBFFB),
            Set(kLineInfo, FontColor, 0x808080),
            Set(kLineInfo, BackColor, 0x000000),
            Set(kLineInfo, LineColor, 0x808080),
            Set(kCaretLineInfo, FontColor, 0xFFFFFF),
            Set(kCaretLineInfo, BackColor, 0x808080),
            Set(kCaretLineInfo, LineColor, 0xFFFFFF),
            Set(kMarkLineInfo, BackColor, 0x808080),
            Set(kUnfilled, Mode, -1),
            Set(kUnfilled, FontColor, 0x000000),
            Set(kUnfilled, BackColor, 0x000000),
            Set(kUnfilled, LineColor, 0x000000),
            Set(kCaret, Mode, 2),
            Set(kCaret, LineColor, 0x0000FF)};
}

Steps AozoraProofreading() {  // 13
    // FontNames is given size 16. kCaretLineInfo and kMarkLineInfo then get 11 in one step and
    // kLineInfo in a later one, so all three end at 11.
    return {Set(&E::SetOrientation, true),
            Set(&E::Vertical, true),
            Set(&E::SetLineSpace, 16.0),
            Set(&E::ColumnSpace, 3.0),
            Set(&E::LineInfoStyle, 2),
            Set(&E::LineCountInPage, 20),
            Set(&E::SetTextLeftMargin, 12.0),
            Set(&E::ViewIndent, 0),
            Set(&E::GapLineStyle, 1),
            Modes({kNormal, kSelect, kFind, kUrl, kMail, kKeyWord, kVerticalRow, kLineInfo,
                   kCaretLineInfo, kMarkLineInfo, kShootedLineInfo, kDontShootLineInfo, kRubi,
                   kBoten, kFootNote, kFootNoteMark, kGapLine, kReturn, kEof}),
            FontNames("@ＭＳ ゴシック", 16.0),
            Set({kCaretLineInfo, kMarkLineInfo}, FontSize, 11.0),
            Colors(1, 0xF3FAF8),
            Set(kUrl, LineStyle, 0),
            Set(kMail, LineStyle, 0),
            Set(kLineInfo, FontSize, 11.0),
            Set(kLineInfo, BackColor, 0x66BFA7),
            Set(kCaretLineInfo, BackColor, 0x388772),
            Set(kMarkLineInfo, BackColor, 0x5B417C),
            Set(kFootNoteMark, FontColor, 0x0000FF),
            Set(kFootNote, FontColor, 0xFFFFFF),
            Set(kFootNote, BackColor, 0x6051B5),
            Set(kGapLine, LineColor, 0xC8DDD2)};
}

Steps Simple() {  // 14
    // Exts receives the four extensions as one comma text, and Modes passes the ten listed element
    // numbers as one set.
    return {Exts("html,htm,kbs,kbn"),
            Set(&E::ColumnCountAuto, false),
            Set(&E::TailHang, false),
            Set(&E::EditIndent, false),
            Set(&E::ColumnCount, 0),
            Set(&E::ViewIndent, 0),
            Set(&E::WordWrap, false),
            Set(&E::SetLineSpace, 6.0),
            Modes({kNormal, kSelect, kLineInfo, kMarkLineInfo, kLineInfoTailLine, kZenkakuSpace,
                   kHankakuSpace, kReturn, kTab, kEof}),
            Colors(0, 0xDDDDDD),
            Colors(1, 0x000000),
            Colors(2, 0x99B699),
            Set(kLineInfo, FontColor, 0x99B699),
            Set(kMarkLineInfo, FontColor, 0x444833),
            Set(kMarkLineInfo, BackColor, 0x889966),
            Set(kSelect, FontColor, 0xDDDDDD),
            Set(kSelect, BackColor, 0x337755),
            Set(kHankakuSpace, LineColor, 0x445544),
            Set(kZenkakuSpace, LineColor, 0x445544)};
}

Steps A4LandscapeTwoColumns() {  // 15
    // After Printing(), only four settings change; everything else keeps what the style held after
    // that step.
    return {Printing(), Set(&E::SetOrientation, true), Set(&E::SetFooterDistanceY, 7.0),
            Set(&E::PartationCount, 2)};
}

Steps A4PortraitThreeColumns() {  // 16
    return {Printing(),
            Set(&E::Vertical, true),
            Set(&E::PartationCount, 3),
            Set(&E::PartationMargin, 6.0),
            Set(kPartationDivideLine, Mode, 1),
            FontNames("@ＭＳ ゴシック", 0)};
}

Steps FoldedHorizontal() {  // 17
    // Differs from FoldedVertical only in the order of its footer codes and in having no vertical
    // layout or face steps.
    return {Printing(), Set(&E::SetOrientation, true), Set(&E::SetPaperLevelDivide, 2),
            Set(&E::SetFooterDistanceY, 7.0), Set(&E::SetFooterStr, "&e&b&b&o")};
}

Steps FoldedVertical() {  // 18
    return {Printing(),
            Set(&E::SetOrientation, true),
            Set(&E::SetPaperLevelDivide, 2),
            Set(&E::SetFooterDistanceY, 7.0),
            Set(&E::SetFooterStr, "&o&b&b&e"),
            Set(&E::Vertical, true),
            FontNames("@ＭＳ ゴシック", 0)};
}

Steps LetterHorizontal() {  // 19
    // The header and footer sizes of 8 come after FontNames, so they are the last size steps on
    // those elements.
    return {Printing(),
            Set(&E::SetPaperSize, kPaperB5),
            Set(&E::ProportionalFont, true),
            Set(&E::ColumnSpace, 0.3),
            Set(&E::SetLineSpace, 4.0),
            Set(&E::SetTextLeftMargin, 3.0),
            Set(kGapLine, Mode, 1),
            Set(kGapLine, LineWidth, 0.0),
            Set(kGapLine, LineColor, 0xACD9BD),
            Set(kRubi, Mode, 1),
            Set(&E::SetHeaderStr, "&b&b< &p >"),
            Set(&E::SetFooterStr, ""),
            FontNames("ＭＳ Ｐ明朝", 0),
            Set(kHeader, FontSize, 8.0),
            Set(kFooter, FontSize, 8.0)};
}

Steps LetterVertical() {  // 20
    return {Printing(),
            Set(&E::SetOrientation, true),
            Set(&E::SetPaperSize, kPaperB5),
            Set(&E::SetMarginLeft, 25),
            Set(&E::SetMarginRight, 25),
            Set(&E::SetFooterDistanceX, 7.0),
            Set(&E::SetFooterDistanceY, 7.0),
            Set(&E::SetFooterStr, "< &p >&b"),
            Set(&E::ProportionalFont, true),
            Set(&E::Vertical, true),
            Set(&E::AntiArius, 2),
            Set(&E::SetLineSpace, 4.0),
            Set(&E::SetTextLeftMargin, 3.0),
            Set(&E::ColumnSpace, 0.2),
            Set(kGapLine, Mode, 1),
            Set(kGapLine, LineColor, 0xACD9BD),
            FontNames("@ＭＳ Ｐ明朝", 0)};
}

Steps ScriptPrintFolded() {  // 21
    // kPaperDivideLine's mode is set to 0 before ScriptLineNumbers(0.0), which is the last part,
    // so that part's modes, widths and colours come after every font step.
    return Join(
        {{Printing(), Set(&E::SetOrientation, true), Set(&E::SetPageLevelReverse, true),
          Set(&E::SetPaperLevelDivide, 2), Set(&E::SetPaperMarginLeft, 13.5),
          Set(&E::SetPaperMarginRight, 13.5), Set(&E::SetMarginLeft, 8), Set(&E::SetMarginTop, 45),
          Set(&E::SetMarginRight, 8), Set(&E::SetMarginBottom, 20),
          Set(&E::SetFooterDistanceY, 10.0), Set(&E::SetHeaderStr, "&h&b&b")},
         ScriptColumns(),
         {Set(&E::BigCaret, true), Set(&E::SetLineSpace, 3.0)},
         ScriptIndents(),
         {Set(&E::SetTextLeftMargin, 4.5), FontNames("@ＭＳ 明朝", 11.0), Set(kHeader, Mode, 2),
          Set(kHeader, FontName, Sj("ＭＳ Ｐ明朝")), Set(kHeader, FontSize, 8.0),
          Set(kFooter, FontSize, 8.0), Set(kPaperDivideLine, Mode, 0)},
         ScriptLineNumbers(0.0)});
}

Steps ScriptPrintInFour() {  // 22
    // Sets both paper divide settings to 2, with margins of 5 and a face size of 9, smaller than
    // the 8 and 11 of the folded entry.
    return Join({{Printing(), Set(&E::SetPaperLevelDivide, 2), Set(&E::SetPaperVerticalDivide, 2),
                  Set(&E::SetMarginLeft, 5), Set(&E::SetMarginTop, 27), Set(&E::SetMarginRight, 5),
                  Set(&E::SetMarginBottom, 15), Set(&E::SetFooterDistanceY, 6.0),
                  Set(&E::SetHeaderStr, "&F &D")},
                 ScriptColumns(),
                 {Set(&E::BigCaret, true)},
                 ScriptIndents(),
                 {Set(&E::SetLineSpace, 2.2), Set(&E::SetTextLeftMargin, 2.0),
                  FontNames("@ＭＳ 明朝", 9.0), Set(kHeader, FontName, Sj("ＭＳ Ｐ明朝")),
                  Set(kHeader, FontSize, 6.0), Set(kFooter, FontSize, 6.0)},
                 ScriptLineNumbers(0.0)});
}

Steps A4InFour() {  // 23
    return {Printing(),
            Set(&E::SetPaperLevelDivide, 2),
            Set(&E::SetPaperVerticalDivide, 2),
            Set(&E::SetMarginLeft, 7),
            Set(&E::SetMarginTop, 7),
            Set(&E::SetMarginRight, 7),
            Set(&E::SetMarginBottom, 10),
            Set(&E::SetFooterDistanceY, 7.0),
            Set(&E::SetLineSpace, 1.0),
            FontNames("ＭＳ Ｐゴシック", 8.0)};
}

Steps BlankPaper() {  // 24
    // Colors sets kinds 0 and 2 to one value and kind 1 to another. Only kSelect's back colour is
    // overridden afterwards.
    return {Set(kCaretLine, Mode, 0),
            Set(kLineInfo, Mode, 0),
            Set(kReturn, Mode, 0),
            Set(kEof, Mode, 0),
            Set(&E::SetTextLeftMargin, 8.0),
            Colors(0, 0x000000),
            Colors(1, 0xFFFFFF),
            Colors(2, 0x000000),
            Set(kSelect, BackColor, 0x8DC5F1)};
}

Steps FormerStandard() {  // 25
    // EofOverUnfilled is stored directly. The remaining steps are colours applied after the two
    // Colors calls.
    return {Set(&E::EofOverUnfilled, true),
            Colors(0, 0x000000),
            Colors(1, 0xFCFFFA),
            Set(kLineInfo, FontColor, 0xFFFFFF),
            Set(kLineInfo, BackColor, 0x997755),
            Set(kCaretLine, LineColor, 0x4499CC),
            Set(kCaretLineInfo, FontColor, 0xFFFFFF),
            Set(kCaretLineInfo, BackColor, 0x4499CC),
            Set(kHeading, BackColor, 0x558866),
            Set(kHeading, FontColor, 0xFFFFFF),
            Set(kUnfilled, BackColor, 0xAACCBB),
            Set({kReturn, kTab, kEof}, LineColor, 0x997755)};
}

Steps Memo() {  // 26
    // Colors(1, clWindow) comes before SmallBlackText, which rewrites every element's mode, size,
    // style and font colour. The kSelect steps after it then replace the selection colours with
    // the system highlight pair.
    return {Set(&E::SetVScrollBarVisible, false),
            Set(&E::SetHScrollBarVisible, false),
            Set(&E::SetBorderMargin, 3),
            Set(&E::TailHang, false),
            Set(&E::SetTextLeftMargin, 0.0),
            Set(&E::ViewIndent, 0),
            Set(&E::SetLineSpace, 4.0),
            Colors(1, clWindow),
            SmallBlackText,
            Set(kSelect, FontColor, clHighlightText),
            Set(kSelect, BackColor, clHighlight)};
}

Steps MailBody() {  // 27
    // HeadingStrs sets the heading prefix list from the given text.
    return {Set(&E::ReadOnly, true),
            Set(&E::SetLineSpace, 6.0),
            Set(&E::SetTextLeftMargin, 8.0),
            HeadingStrs("> "),
            FontNames("ＭＳ ゴシック", 9.0),
            Colors(1, 0xFCFDFF),
            Set(kLineInfo, Mode, 0),
            Set(kLineInfo, FontColor, 0x000000),
            Set(kHeading, FontColor, 0x666033),
            Set(kHeading, FontStyle, kNoStyle),
            Set(kFind, LineStyle, 0),
            Set(kFind, BackColor, 0xBBAADD),
            Set(kGapLine, Mode, 1),
            Set(kGapLine, LineColor, 0xEEEEEE),
            Set(kUnfilled, Mode, 0),
            Set(kCaretLine, Mode, 0),
            Set(kReturn, Mode, 0),
            Set(kEof, Mode, 0)};
}

Steps Kotabir() {  // 28
    // Each applies both of its steps to one text element before moving to the next. kLineInfo then
    // gets its own face, size 11 and bold after that loop.
    return {Set(&E::Vertical, true),
            Set(&E::ColumnCountAuto, false),
            Set(&E::TailHang, false),
            Set(&E::WordWrap, false),
            Set(&E::LineInfoVerticalRow, true),
            Set(&E::LineInfoFillZero, true),
            Set(&E::ColumnCount, 24),
            Set(&E::ViewIndent, 0),
            Set(&E::LineInfoStartLineNo, 5),
            Set(&E::LineInfoInterval, 5),
            Set(&E::SetLineSpace, 7.0),
            Set(&E::ColumnSpace, 2.0),
            Set(&E::SetTextLeftMargin, 15.0),
            Colors(1, 0xFFFFFF),
            Each(TextElements(), {To(FontSize, 11.0), To(FontColor, 0x000000)}),
            Set(kCaretLine, Mode, 0),
            Set(kHeading, Mode, 0),
            Set(kLineInfo, FontName, Sj("ＭＳ Ｐ明朝")),
            Set(kLineInfo, FontSize, 11.0),
            Set(kLineInfo, FontStyle, kBold),
            Set(kCaretLineInfo, Mode, 0),
            Set(kReturn, LineColor, 0xC0C0C0),
            Set(kEof, LineColor, 0xC0C0C0)};
}

// Index 0, the standard style, is the defaults themselves; 1 is plain A4 printing.
const std::vector<Steps>& Entries() {
    // The index equals the style number, 0 to 28, so a new entry has to sit at the position of its
    // number. The list is built on the first call, which is when the Sj conversions and bitsets
    // are made.
    static const std::vector<Steps> entries = {
        {},
        {Printing()},
        CollegeNotebook(),
        Blackboard(),
        ManuscriptPaper(),
        ManuscriptPrint(),
        Screenplay(),
        ScreenplayPrint(),
        Script(),
        ScriptPrint(),
        EnglishText(),
        Reading(),
        BackgroundPicture(),
        AozoraProofreading(),
        Simple(),
        A4LandscapeTwoColumns(),
        A4PortraitThreeColumns(),
        FoldedHorizontal(),
        FoldedVertical(),
        LetterHorizontal(),
        LetterVertical(),
        ScriptPrintFolded(),
        ScriptPrintInFour(),
        A4InFour(),
        BlankPaper(),
        FormerStandard(),
        Memo(),
        MailBody(),
        Kotabir(),
    };
    return entries;
}

}  // namespace

const std::vector<BuiltInStep>& BuiltInStyleSteps(int number) {
    static const Steps none;
    const std::vector<Steps>& entries = Entries();
    // Out-of-range numbers, negative ones included, get the static empty list, so the returned
    // reference stays valid and can be iterated.
    if (number < 0 || static_cast<std::size_t>(number) >= entries.size()) {
        return none;
    }
    return entries[static_cast<std::size_t>(number)];
}

int BuiltInMode(int number, std::initializer_list<int> ones, std::initializer_list<int> twos) {
    // ones is checked first, so a number in both lists gives 1, and a number in neither gives 0.
    if (std::ranges::find(ones, number) != ones.end()) {
        return 1;
    }
    return std::ranges::find(twos, number) != twos.end() ? 2 : 0;
}

}  // namespace kbs
