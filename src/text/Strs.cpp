/*
 * String helpers built on FindAllPositions' exact, 1-based, non-overlapping match positions:
 * splitting, replacing, and removing or flagging the spans between the manuscript marks from
 * Marks(). MarkHiddenChars fills one process-wide, 1-based byte flag vector for bytes that take no
 * column, and skips the work when the text equals the cached text. Also number formatting, tab
 * expansion through TabAdvance, a character class from CharTypes3 flags, and FitColumns, which
 * packs its arguments for ColumnFitter.
 */
#include "text/Strs.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "base/Cp932.h"
#include "base/Encoding.h"
#include "platform/CharTypes.h"
#include "text/ColumnFitter.h"
#include "text/ManuscriptMarks.h"

namespace kbs {
namespace {

// Exact search without the whole-word filter.
TIntegers PositionsOf(std::string_view pattern, std::string_view text) {
    TIntegers positions;
    FindAllPositions(pattern, text, 0, positions);
    return positions;
}

// 0-based [first, last) byte ranges, ascending by first.
using Ranges = std::vector<std::pair<std::size_t, std::size_t>>;

// The text without the bytes of the ranges; overlapping ranges remove their union.
std::string DeleteRanges(std::string_view text, const Ranges& ranges) {
    std::string result;
    result.reserve(text.size());
    // kept is the end of everything removed so far; a range starting inside it appends nothing and
    // only extends it. Example: [2,5) and [4,8) on ten bytes keep [0,2) and [8,10).
    std::size_t kept = 0;
    for (const auto& [first, last] : ranges) {
        if (first > kept) {
            result.append(text.substr(kept, first - kept));
        }
        kept = std::max(kept, last);
    }
    if (kept < text.size()) {
        result.append(text.substr(kept));
    }
    return result;
}

// The closing marker that ends the span opened at `open`: the first one after it. When
// none lies after it, the last one, which then encloses nothing.
std::int32_t ClosingFor(std::int32_t open, const TIntegers& closes) {
    // closes must not be empty; upper_bound finds the first close strictly after open, and the min
    // clamps to the last one.
    const auto after = std::upper_bound(closes.begin(), closes.end(), open) - closes.begin();
    return closes[static_cast<std::size_t>(
        std::min<std::ptrdiff_t>(after, static_cast<std::ptrdiff_t>(closes.size()) - 1))];
}

void MarkSpan(TBooleans& flags, std::size_t first, std::size_t last) {
    // last is inclusive, hence the +1.
    std::fill(flags.begin() + static_cast<std::ptrdiff_t>(first),
              flags.begin() + static_cast<std::ptrdiff_t>(last) + 1, true);
}

}  // namespace

std::string FormatNumber(std::int32_t value, std::int32_t width, bool zeroPad, bool padRight,
                         bool separators, bool plusSign) {
    std::string s = std::to_string(value);
    if (separators) {
        const std::size_t sign = value < 0 ? 1 : 0;
        // Commas go in from the right every 3 digits; each insertion lengthens s, so the next spot
        // is 4 further from the end, and the '-' is not counted. Example: 1234567 gives "1234,567"
        // then "1,234,567"; -123456 gives "-123,456" only.
        for (std::size_t k = 3; k < s.size() - sign; k += 4) {
            s.insert(s.size() - k, 1, ',');
        }
    }
    // Taken in 64 bits so width minus length is exact; a fill of zero or less adds nothing.
    const std::int64_t fill = std::int64_t{width} - static_cast<std::int64_t>(s.size());
    if (fill > 0) {
        const std::string pad(static_cast<std::size_t>(fill), zeroPad ? '0' : ' ');
        s = padRight ? s + pad : pad + s;
    }
    // The '+' comes after padding and is not counted in width.
    if (plusSign && value >= 0) {
        s.insert(0, 1, '+');
    }
    return s;
}

void SplitString(std::string_view text, std::string_view delimiter, StringList* list) {
    if (list == nullptr) {
        return;
    }
    // Each path after BeginUpdate reaches EndUpdate; an empty text leaves the list cleared.
    list->BeginUpdate();
    list->Clear();
    if (text.empty()) {
        list->EndUpdate();
        return;
    }
    std::vector<std::string> pieces;
    const TIntegers positions = PositionsOf(delimiter, text);
    std::size_t from = 0;
    for (const std::int32_t p : positions) {
        // p is 1-based, so the piece ends at 0-based p-2 and the next begins after the delimiter.
        pieces.emplace_back(text.substr(from, static_cast<std::size_t>(p) - 1 - from));
        from = static_cast<std::size_t>(p) - 1 + delimiter.size();
    }
    // The piece after the last delimiter only when something follows it.
    if (positions.empty() || static_cast<std::size_t>(positions.back()) < text.size()) {
        // Example: "a,b," with "," has its last delimiter at 4, the text length, so no empty tail;
        // "a,b" ends with "b". min keeps the substr offset in range.
        pieces.emplace_back(text.substr(std::min(from, text.size())));
    }
    list->SetItems(std::move(pieces));
    list->EndUpdate();
}

std::string ReplaceAll(std::string_view text, std::string_view oldText, std::string_view newText) {
    std::string result;
    std::size_t from = 0;
    // Positions ascend and never overlap, so from only moves forward.
    for (const std::int32_t p : PositionsOf(oldText, text)) {
        result.append(text.substr(from, static_cast<std::size_t>(p) - 1 - from));
        result.append(newText);
        from = static_cast<std::size_t>(p) - 1 + oldText.size();
    }
    result.append(text.substr(from));
    return result;
}

std::string ExpandTabs(std::string_view text, std::int32_t tabWidth, char fill) {
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        if (c != '\t') {
            result.push_back(c);
            continue;
        }
        // col is the tab's 1-based column, counted in bytes of the result so far; the fill covers
        // col through the column TabAdvance returns.
        const auto col = static_cast<std::int64_t>(result.size()) + 1;
        result.append(static_cast<std::size_t>(TabAdvance(col, tabWidth) - col + 1), fill);
    }
    return result;
}

std::string RemoveEnclosed(std::string_view text, std::string_view openMark,
                           std::string_view closeMark) {
    const TIntegers opens = PositionsOf(openMark, text);
    // No open mark, or close marks required but absent, leaves the text unchanged.
    if (opens.empty()) {
        return std::string(text);
    }
    const TIntegers closes = closeMark.empty() ? TIntegers{} : PositionsOf(closeMark, text);
    if (!closeMark.empty() && closes.empty()) {
        return std::string(text);
    }
    Ranges ranges;
    // With an empty close only the open mark itself goes; otherwise each open removes through the
    // end of its close. Nested opens overlap and DeleteRanges merges them; a close before the open
    // gives last <= first and is dropped. Example: "x(ab)y" with "(" and ")" removes [1,5),
    // leaving "xy".
    for (const std::int32_t o : opens) {
        const auto first = static_cast<std::int64_t>(o) - 1;
        const std::int64_t last =
            closeMark.empty()
                ? first + static_cast<std::int64_t>(openMark.size())
                : ClosingFor(o, closes) - 1 + static_cast<std::int64_t>(closeMark.size());
        if (last > first) {
            ranges.emplace_back(static_cast<std::size_t>(first), static_cast<std::size_t>(last));
        }
    }
    return DeleteRanges(text, ranges);
}

std::string StripRuby(std::string_view text) {
    const ManuscriptMarks& m = Marks();
    // Bracketed ruby goes first, then any bar marks still left.
    return RemoveEnclosed(RemoveEnclosed(text, m.rubyOpen, m.rubyClose), m.rubyBar, {});
}

std::string StripAnnotations(std::string_view text) {
    const ManuscriptMarks& m = Marks();
    return RemoveEnclosed(text, m.noteOpen, m.noteClose);
}

void MarkEnclosed(std::string_view text, std::string_view openMark, std::string_view closeMark,
                  TBooleans& flags) {
    // Flags are 1-based, so index text.size() must exist.
    if (flags.size() <= text.size()) {
        throw std::invalid_argument("MarkEnclosed needs a flag for every byte of the text");
    }
    const TIntegers opens = PositionsOf(openMark, text);
    if (closeMark.empty()) {
        for (const std::int32_t o : opens) {
            // With no close mark just the open mark's bytes are flagged, 1-based o through
            // o+size-1.
            MarkSpan(flags, static_cast<std::size_t>(o), o + openMark.size() - 1);
        }
        return;
    }
    const TIntegers closes = PositionsOf(closeMark, text);
    std::size_t marked = 0;  // flags up to here are set already
    for (const std::int32_t o : opens) {
        // lower_bound can pick a close starting at o itself, unlike ClosingFor. Opens ascend, so
        // once no close is left no later open has one.
        const auto c = std::lower_bound(closes.begin(), closes.end(), o);
        if (c == closes.end()) {
            return;
        }
        const std::size_t last = static_cast<std::size_t>(*c) + closeMark.size() - 1;
        // A span ending within the flags already set is covered; otherwise marking starts after
        // them so overlapping spans are set once.
        if (last > marked) {
            MarkSpan(flags, std::max(static_cast<std::size_t>(o), marked + 1), last);
            marked = last;
        }
    }
}

// Classes from the character-type flags, first matching rule wins:
//   symbol only 11; half-width: digit 1 (2 as letter), letter 2, symbol or lexical 3,
//   katakana 4; full-width: digit 5 (6 as letter), letter 6, symbol or lexical 7,
//   katakana 8, hiragana 9, ideograph 10. A character matching none keeps the class.
std::uint8_t CharClass(std::string_view s, bool digitsAsLetters) {
    // Whole single characters are matched first and return at once.
    static const std::string fullSpace = Sj("　");
    static const std::string repeatMark = Sj("々");
    static const std::string lowLine = Sj("＿");
    static const std::string comma = Sj("、");
    if (s == " ") {
        return 12;
    }
    if (s == fullSpace) {
        return 13;
    }
    if (s == repeatMark) {
        return 10;
    }
    if (s == lowLine || s == comma) {
        return 7;
    }
    // result changes only for flag sets that hit a rule, so it ends as the class of the last such
    // character, or 0 when none does.
    std::uint8_t result = 0;
    for (const CharType3 f : CharTypes3(s)) {
        const bool half = (f & kC3HalfWidth) != 0;
        const bool symbolic = (f & (kC3Symbol | kC3Lexical)) != 0;
        if (f == kC3Symbol) {
            result = 11;
        } else if (f == kC3HalfWidth) {
            result = digitsAsLetters ? 2 : 1;
        } else if (f == (kC3Alpha | kC3HalfWidth)) {
            result = 2;
        } else if (half && symbolic) {
            result = 3;
        } else if (half && (f & kC3Katakana) != 0) {
            result = 4;
        } else if (half) {
            continue;
        } else if (f == kC3FullWidth) {
            result = digitsAsLetters ? 6 : 5;
        } else if (f == (kC3Alpha | kC3FullWidth)) {
            result = 6;
        } else if (symbolic) {
            result = 7;
        } else if ((f & kC3Katakana) != 0) {
            result = 8;
        } else if ((f & kC3Hiragana) != 0) {
            result = 9;
        } else if ((f & kC3Ideograph) != 0) {
            result = 10;
        }
    }
    return result;
}

std::int32_t LeadMarkIndex(std::string_view text, std::string_view marks) {
    // marks is read as consecutive 2-byte marks, an odd last byte ignored; indexes 0-5 return as
    // they are, later ones as 30, and -1 when no mark starts the text.
    for (std::size_t i = 0; i < marks.size() / 2; ++i) {
        // A mark's first occurrence is at position 1 exactly when the text begins with it.
        if (text.starts_with(marks.substr(2 * i, 2))) {
            return i > 5 ? 30 : static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

TBooleans& HiddenChars() {
    // One flag vector shared by every caller; MarkHiddenChars fills it.
    static TBooleans flags;
    return flags;
}

std::string& HiddenCacheText() {
    static std::string text;
    return text;
}

void MarkHiddenChars(std::string_view text, std::string_view marks, bool ruby, bool annotations,
                     bool leadMark) {
    // The cache is keyed on the text alone, and only a run that reaches the end records the text.
    if (text == HiddenCacheText()) {
        return;
    }
    TBooleans& hidden = HiddenChars();
    hidden.clear();
    if (!ruby && !annotations && !leadMark) {
        return;
    }
    // One flag per byte, 1-based, plus a spare, which also meets MarkEnclosed's size check.
    hidden.assign(text.size() + 2, false);
    if (text.empty()) {
        return;
    }
    const ManuscriptMarks& m = Marks();
    if (ruby) {
        MarkEnclosed(text, m.rubyOpen, m.rubyClose, hidden);
        MarkEnclosed(text, m.rubyBar, {}, hidden);
    }
    if (annotations) {
        MarkEnclosed(text, m.noteOpen, m.noteClose, hidden);
    }
    if (leadMark && LeadMarkIndex(text, marks) >= 0) {
        // A lead mark is 2 bytes at position 1, so flags 1 and 2.
        hidden[1] = hidden[2] = true;
    }
    HiddenCacheText() = text;
}

bool IsQuoteLine(std::string_view text, std::string_view openQuote, std::string_view closeQuote) {
    // The open quote is required; with it, the line counts when the close quote is absent or ends
    // the text.
    if (AnsiPos(openQuote, text) == 0) {
        return false;
    }
    if (AnsiPos(closeQuote, text) == 0) {
        return true;
    }
    return text.ends_with(closeQuote);
}

std::int32_t FitColumns(std::string_view text, std::int32_t start, std::int32_t columns,
                        std::int32_t startColumn, bool countTabs, std::int32_t tabWidth,
                        bool skipRuby, bool skipAnnotations, bool skipLeadMark,
                        std::string_view leadMarks, bool quoteIndent, std::string_view quoteOpen,
                        std::string_view quoteClose) {
    // Packs the loose arguments into ColumnFitOptions in the order of its fields.
    const ColumnFitOptions options{countTabs, tabWidth,    skipRuby,  skipAnnotations, skipLeadMark,
                                   leadMarks, quoteIndent, quoteOpen, quoteClose};
    return ColumnFitter(text, options).Fit(start, columns, startColumn);
}

}  // namespace kbs
