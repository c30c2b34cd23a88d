/*
 * Cuts a CP932 text into display lines and gives each line's byte length. BreakLines packs its
 * arguments into a BreakInput and runs one LineBreaker, whose Run walks the text line by line. For
 * each line, Propose gives a raw length from a column limit, from pixel measuring on the canvas,
 * or from an estimate based on the font height. Adjust then moves the end to a character boundary
 * and applies hanging, the line-end rule, word wrap and hard breaks. The column and pixel paths
 * finish through ColumnFitter, and the pixel path measures the transformed rest that RestText
 * builds; positions are 1-based bytes.
 */
#include "text/LineBreaks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "base/Cp932.h"
#include "base/Encoding.h"
#include "text/ColumnFitter.h"
#include "text/MultiByteFind.h"
#include "text/RestText.h"
#include "text/Strs.h"

namespace kbs {
namespace {

// BreakLines fills this positionally, so the fields must keep the order of its parameters.
struct BreakInput {
    std::string_view text;
    std::int32_t pixelLimit;
    bool indentFirst;
    std::int32_t indentCount;
    TCanvas* canvas;
    bool pixelMode;
    bool wrap;
    std::int32_t columnLimit;
    std::int32_t spacing;
    bool tabExpand;
    std::int32_t tabWidth;
    bool hideRuby;
    bool hideAnnotations;
    bool wordrap;
    bool tailHang;
    bool noEndRule;
    std::int8_t reserve;
    std::string_view hangStr;
    std::string_view noEndChars;
    std::string_view noStartChars;
    bool leadMark;
    std::string_view leadMarks;
    bool quoteIndent;
    std::string_view quoteOpen;
};

// ColumnFitOptions keeps only a view of the closing quote, so the string lives in a static that
// outlives every fitter.
const std::string& CloseQuote() {
    static const std::string mark = Sj("」");
    return mark;
}

// A real converted to an integer without leaving the range of the lengths we compute in.
std::int64_t ToLength(double value) {
    // NaN becomes 0, and anything beyond the int32 range, infinities included, is clamped to it.
    constexpr double kMax = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    if (std::isnan(value)) {
        return 0;
    }
    return static_cast<std::int64_t>(std::clamp(value, -kMax, kMax));
}

// The fitter and the rest are built from the same tab, ruby and annotation options, so column
// counts and pixel measures agree on which bytes are shown.
class LineBreaker {
  public:
    explicit LineBreaker(const BreakInput& in)
        : in_(in),
          length_(static_cast<std::int64_t>(in.text.size())),
          fitter_(in.text, ColumnFitOptions{in.tabExpand, in.tabWidth, in.hideRuby,
                                            in.hideAnnotations, in.leadMark, in.leadMarks,
                                            in.quoteIndent, in.quoteOpen, CloseQuote()}),
          rest_(in.text, RestOptions{in.tabExpand, in.tabWidth, in.hideRuby, in.hideAnnotations}) {}

    void Run(TIntegers& lines);

  private:
    bool StaysOneLine() const;
    std::int64_t Propose(std::int64_t from, std::int64_t indent);
    std::int64_t ColumnPath(std::int64_t from, std::int64_t indent);
    std::int64_t PixelPath(std::int64_t from, std::int64_t indent);
    std::int64_t EstimatePath(std::int64_t from, std::int64_t indent);
    std::int64_t FitFrom(std::int64_t from, std::int64_t columns, std::int64_t indent);
    std::int64_t MeasureBeyond(std::int64_t n, std::int64_t avail);
    std::int64_t Adjust(std::int64_t from, std::int64_t n) const;
    std::int64_t ApplyLineEndRule(std::int64_t from, std::int64_t n) const;
    std::int64_t ApplyWordWrap(std::int64_t from, std::int64_t n) const;
    std::int64_t CharBytesAt(std::int64_t pos) const;
    std::int64_t LastCharBytes(std::int64_t from, std::int64_t n) const;
    bool IsLeadAt(std::int64_t from, std::int64_t pos) const;
    bool IsSingleAt(std::int64_t from, std::int64_t pos) const;
    bool NextCharIn(std::int64_t next, std::string_view set) const;
    std::int32_t FontHeight() const { return std::abs(in_.canvas->FontHeight()); }
    std::int64_t FirstCharWidth();

    // This is a copy, so Run can raise a small column limit here without touching the caller's
    // input.
    BreakInput in_;
    std::int64_t length_;
    ColumnFitter fitter_;
    RestText rest_;
    // The pixel width of the text's first character, measured on first need; -1 means it has not
    // been measured yet.
    std::int64_t firstCharWidth_ = -1;
};

void LineBreaker::Run(TIntegers& lines) {
    // Starts as one line covering the whole text, which is the answer whenever StaysOneLine holds.
    lines.assign(1, static_cast<std::int32_t>(length_));
    if (StaysOneLine()) {
        return;
    }
    // Column limits from 1 to 7 are raised to 8; 0 still means no column limit.
    if (in_.columnLimit > 0 && in_.columnLimit < 8) {
        in_.columnLimit = 8;
    }
    lines.clear();
    for (std::int64_t from = 1, i = 0; from <= length_; ++i) {
        // The first line is indented only when indentFirst is set; every later line takes
        // indentCount.
        const std::int64_t indent = in_.indentFirst || i > 0 ? in_.indentCount : 0;
        const std::int64_t n = Adjust(from, Propose(from, indent));
        lines.push_back(static_cast<std::int32_t>(n));
        from += n;
    }
}

// Outside pixel mode, a column limit of 40 with first indent 4 keeps a 36-byte text whole, since
// 40 − 4 ≥ 36.
bool LineBreaker::StaysOneLine() const {
    if (length_ == 0 || (in_.columnLimit == 0 && in_.pixelLimit == 0)) {
        return true;
    }
    if (!in_.pixelMode &&
        ((!in_.wrap && in_.columnLimit == 0) ||
         (in_.columnLimit > 0 &&
          in_.columnLimit - (in_.indentFirst ? std::int64_t{in_.indentCount} : 0) >= length_))) {
        return true;
    }
    // Only a wrapping pixel mode with a canvas can keep the text whole by measuring it, and any CR
    // LF forces breaking.
    if (in_.canvas == nullptr || !in_.pixelMode || !in_.wrap ||
        in_.text.find("\r\n") != std::string_view::npos) {
        return false;
    }
    // Each byte adds one spacing: a 10-byte text 200 pixels wide with spacing 2 stays one line
    // only when the limit exceeds 220.
    return std::int64_t{in_.canvas->TextWidth(in_.text)} + std::int64_t{in_.spacing} * length_ <
           in_.pixelLimit;
}

// A column limit overrides pixel mode; without wrap the whole rest is proposed, and Adjust cuts it
// to the bytes left.
std::int64_t LineBreaker::Propose(std::int64_t from, std::int64_t indent) {
    if (in_.columnLimit > 0) {
        return ColumnPath(from, indent);
    }
    if (!in_.wrap) {
        return length_;
    }
    if (in_.canvas != nullptr && in_.pixelMode) {
        return PixelPath(from, indent);
    }
    return EstimatePath(from, indent);
}

std::int64_t LineBreaker::FitFrom(std::int64_t from, std::int64_t columns, std::int64_t indent) {
    const auto clamp = [](std::int64_t v) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(
            v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    };
    // Fit answers the 1-based position of the last fitting byte, so from 5 and answer 12 give 8
    // bytes; when the text ends first, the answer length + 1 gives one byte too many, which Adjust
    // clamps.
    return fitter_.Fit(clamp(from), clamp(columns), clamp(indent)) - from + 1;
}

std::int64_t LineBreaker::ColumnPath(std::int64_t from, std::int64_t indent) {
    const std::string_view seg = in_.text.substr(static_cast<std::size_t>(from - 1),
                                                 static_cast<std::size_t>(in_.columnLimit));
    std::int64_t n = in_.columnLimit;
    const std::size_t crlf = seg.find("\r\n");
    if (crlf != std::string_view::npos) {
        // A CR LF at offset 10 with indent 2 caps the columns at 14, so the line can end just
        // after the LF once the indent's two columns are counted.
        n = std::min<std::int64_t>(n, static_cast<std::int64_t>(crlf) + 2 + indent);
    }
    return FitFrom(from, n, indent);
}

std::int64_t LineBreaker::FirstCharWidth() {
    if (firstCharWidth_ < 0) {
        firstCharWidth_ = in_.canvas->TextWidth(in_.text.substr(0, CharLength(in_.text, 0)));
    }
    return firstCharWidth_;
}

std::int64_t LineBreaker::PixelPath(std::int64_t from, std::int64_t indent) {
    rest_.Reset(static_cast<std::size_t>(from - 1));
    // An empty transformed rest, as when only hidden text is left, takes all the remaining bytes.
    if (rest_.Prefix(1).empty()) {
        return length_ - from + 1;
    }
    // An indented line gives up the width of the text's first character.
    const std::int64_t avail = in_.pixelLimit - (indent > 0 ? FirstCharWidth() : 0);
    const std::int32_t h = FontHeight();
    // A byte estimate that leaves six double-byte characters of slack.
    const std::int64_t est =
        h == 0 ? 2
               : std::max<std::int64_t>(
                     2, ToLength(static_cast<double>(avail) / h * 2.0 + in_.spacing) - 12);
    // With avail 600, h 20 and spacing 0, est is 600 / 20 * 2 − 12 = 48. Asking for one byte more
    // tells whether the rest already ends, or reaches a CR LF, within the estimate.
    const auto limit =
        static_cast<std::int64_t>(rest_.LimitUpTo(static_cast<std::size_t>(est + 1)));
    const std::int64_t n = limit <= est ? limit : MeasureBeyond(est, avail);
    // n counts bytes of the transformed rest; the fitter counts tabs and skips hidden characters
    // from the same options, and the indent is added because counting starts at the indent's
    // column.
    return FitFrom(from, n + indent, indent);
}

// From the estimate on, whole characters are added while their right edge stays within
// `avail`, each prefix measured with one call.
std::int64_t LineBreaker::MeasureBeyond(std::int64_t n, std::int64_t avail) {
    // Whether 1-based byte pos of the rest starts a double-byte character, read from the rest's
    // start; the prefix is built one byte further so that the pair is complete.
    const auto leadAt = [this](std::int64_t pos) {
        const std::string_view rest = rest_.Prefix(static_cast<std::size_t>(pos + 1));
        const auto index = static_cast<std::size_t>(pos - 1);
        return index + 1 < rest.size() && IsLeadByte(rest[index]) &&
               !IsTrailByte(rest.data(), rest.data() + index);
    };
    // An estimate that ends on a lead byte steps back, so measuring starts after a whole
    // character.
    if (leadAt(n)) {
        --n;
    }
    for (;;) {
        const auto cap = static_cast<std::size_t>(n + 1);
        // The rest ends, or reaches its CR LF, within n bytes, so there is nothing more to add.
        if (static_cast<std::int64_t>(rest_.LimitUpTo(cap)) <= n) {
            return n;
        }
        const std::int64_t step = leadAt(n + 1) ? 2 : 1;
        const std::string_view prefix = rest_.Prefix(static_cast<std::size_t>(n + step))
                                            .substr(0, static_cast<std::size_t>(n + step));
        // A prefix of k bytes carries k − 1 spacings, so 10 bytes with spacing 2 add 18 pixels.
        const std::int64_t w =
            std::int64_t{in_.canvas->TextWidth(prefix)} + (n + step - 1) * in_.spacing;
        if (w > avail) {
            return n;
        }
        n += step;
    }
}

std::int64_t LineBreaker::EstimatePath(std::int64_t from, std::int64_t indent) {
    if (in_.canvas == nullptr) {
        throw std::invalid_argument("breaking lines without pixel measuring needs a canvas");
    }
    // A byte is taken as half the character height plus the spacing.
    const double perByte = FontHeight() / 2.0 + in_.spacing;
    // Rounded to nearest, halves to even (the default rounding mode).
    const std::int64_t r = perByte == 0 ? 0 : ToLength(std::nearbyint(in_.pixelLimit / perByte));
    // With h 16 and spacing 2 there are 10 pixels per byte, so a limit of 405 rounds 40.5 to 40;
    // tail hanging keeps two bytes free and reserve takes more.
    const std::int64_t n = r - 2 * (in_.tailHang ? 1 : 0) - in_.reserve;
    // The indent is not added here, so it uses up part of these columns.
    return FitFrom(from, n, indent);
}

std::int64_t LineBreaker::CharBytesAt(std::int64_t pos) const {
    return static_cast<std::int64_t>(CharLength(in_.text, static_cast<std::size_t>(pos - 1)));
}

// Byte kinds counted from the line start, which is a character boundary.
bool LineBreaker::IsLeadAt(std::int64_t from, std::int64_t pos) const {
    const char* base = in_.text.data();
    return CharBytesAt(pos) == 2 && !IsTrailByte(base + from - 1, base + pos - 1);
}

bool LineBreaker::IsSingleAt(std::int64_t from, std::int64_t pos) const {
    const char* base = in_.text.data();
    return CharBytesAt(pos) == 1 && !IsTrailByte(base + from - 1, base + pos - 1);
}

std::int64_t LineBreaker::LastCharBytes(std::int64_t from, std::int64_t n) const {
    const char* base = in_.text.data();
    const std::int64_t last = from + n - 1;
    // A one-byte line has no trail byte; otherwise a trail byte at the end means the last
    // character takes two bytes.
    return last > from && IsTrailByte(base + from - 1, base + last - 1) ? 2 : 1;
}

bool LineBreaker::NextCharIn(std::int64_t next, std::string_view set) const {
    const std::string_view c = in_.text.substr(static_cast<std::size_t>(next - 1),
                                               static_cast<std::size_t>(CharBytesAt(next)));
    // A nonzero AnsiPos means the character occurs in the set.
    return AnsiPos(c, set) != 0;
}

std::int64_t LineBreaker::Adjust(std::int64_t from, std::int64_t n) const {
    // A proposal that reaches the end of the text takes all the bytes left, with no rules applied.
    const std::int64_t left = length_ - from + 1;
    if (n >= left) {
        return left;
    }
    // No line ends inside a double-byte character.
    const std::int64_t last = from + n - 1;
    // For example, from 1 with n 7, where a double-byte character sits on bytes 7–8, gives 6.
    if (last >= 1 && last <= length_ - 1 && IsLeadAt(from, last)) {
        --n;
    }
    // A line left with no bytes takes one whole character, so the next line starts further on.
    if (n <= 0) {
        n = CharBytesAt(from);
    }
    bool hung = false;
    // With 。 in hangStr, a line proposed just before 。 takes it too, going beyond the limit.
    if (in_.tailHang && !in_.hangStr.empty() && from + n <= length_ &&
        NextCharIn(from + n, in_.hangStr)) {
        n += CharBytesAt(from + n);
        hung = true;
    }
    // The line-end rule runs only on lines that did not hang.
    if (in_.noEndRule && !hung) {
        n = ApplyLineEndRule(from, n);
    }
    // Word wrap may shorten a line that the line-end rule already shortened.
    if (in_.wordrap) {
        n = ApplyWordWrap(from, n);
    }
    // Hard breaks travel with the line they end.
    if (from + n <= length_ && in_.text[static_cast<std::size_t>(from + n - 1)] == '\r') {
        ++n;
    }
    if (from + n <= length_ && in_.text[static_cast<std::size_t>(from + n - 1)] == '\n') {
        ++n;
    }
    return n;
}

std::int64_t LineBreaker::ApplyLineEndRule(std::int64_t from, std::int64_t n) const {
    const std::int64_t next = from + n;
    // At the end of the text nothing follows, so no rule applies.
    if (next > length_) {
        return n;
    }
    const std::int64_t lastBytes = LastCharBytes(from, n);
    // With from 1, n 10 and a two-byte last character, lastChar is bytes 9–10.
    const std::string_view lastChar = in_.text.substr(
        static_cast<std::size_t>(next - 1 - lastBytes), static_cast<std::size_t>(lastBytes));
    const bool mayNotEnd = !in_.noEndChars.empty() && AnsiPos(lastChar, in_.noEndChars) != 0;
    const bool mayNotStart = !in_.noStartChars.empty() && NextCharIn(next, in_.noStartChars);
    // The last character moves down with the next one; a line of one character keeps it,
    // since an empty line would never move on.
    if ((mayNotEnd || mayNotStart) && n > lastBytes) {
        // Only one step back is taken; the character that is now last is not checked again.
        return n - lastBytes;
    }
    return n;
}

std::int64_t LineBreaker::ApplyWordWrap(std::int64_t from, std::int64_t n) const {
    const std::int64_t next = from + n;
    if (next > length_) {
        return n;
    }
    const std::uint8_t cls =
        CharClass(in_.text.substr(static_cast<std::size_t>(next - 1), 1), false);
    // Only a break before a byte of class 1 or 2 is moved; other classes keep the line as
    // proposed.
    if (cls != 1 && cls != 2) {
        return n;
    }
    std::int64_t m = n;
    // Steps back over the single-byte characters at the line end that share that byte's class, so
    // the line ends before the run they form.
    while (m > 0 && IsSingleAt(from, from + m - 1) &&
           CharClass(in_.text.substr(static_cast<std::size_t>(from + m - 2), 1), false) == cls) {
        --m;
    }
    // A word longer than the line is split where it met the limit.
    return m == 0 ? n : m;
}

}  // namespace

void BreakLines(std::string_view text, TIntegers& lines, std::int32_t pixelLimit, bool indentFirst,
                std::int32_t indentCount, TCanvas* canvas, bool pixelMode, bool wrap,
                std::int32_t columnLimit, std::int32_t spacing, bool tabExpand,
                std::int32_t tabWidth, bool hideRuby, bool hideAnnotations, bool Wordrap,
                bool TailHang, bool noEndRule, std::int8_t reserve, std::string_view HangStr,
                std::string_view noEndChars, std::string_view noStartChars, bool leadMark,
                std::string_view leadMarks, bool quoteIndent, std::string_view quoteOpen) {
    // Aggregate initialization follows BreakInput's field order, so the two must stay in step.
    const BreakInput input{text,      pixelLimit, indentFirst,     indentCount, canvas,
                           pixelMode, wrap,       columnLimit,     spacing,     tabExpand,
                           tabWidth,  hideRuby,   hideAnnotations, Wordrap,     TailHang,
                           noEndRule, reserve,    HangStr,         noEndChars,  noStartChars,
                           leadMark,  leadMarks,  quoteIndent,     quoteOpen};
    // A fresh breaker for each call, since its fitter, rest and first-character width belong to
    // this text.
    LineBreaker(input).Run(lines);
}

}  // namespace kbs
