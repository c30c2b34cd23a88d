#include "text/ColumnFitter.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "base/Cp932.h"

namespace kbs {
namespace {

std::int32_t ClampToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

std::int64_t TabAdvance(std::int64_t col, std::int32_t tabWidth) {
    if (tabWidth < 1) {
        throw std::invalid_argument("the tab width must be at least 1");
    }
    return col + tabWidth - ((col - 1) % tabWidth) - 1;
}

bool ColumnFitter::Plain() const {
    return !options_.countTabs && !options_.skipRuby && !options_.skipAnnotations &&
           !options_.skipLeadMark && !options_.quoteIndent;
}

void ColumnFitter::Prepare() {
    if (prepared_) {
        return;
    }
    // Repeating these for the same text would change nothing: the cache keeps the first
    // marking, and the quote jump depends on the text alone.
    MarkHiddenChars(text_, options_.leadMarks, options_.skipRuby, options_.skipAnnotations,
                    options_.skipLeadMark);
    if (options_.quoteIndent && IsQuoteLine(text_, options_.quoteOpen, options_.quoteClose)) {
        quote_ = 7 - static_cast<std::int64_t>(AnsiPos(options_.quoteOpen, text_));
    }
    prepared_ = true;
}

std::int64_t ColumnFitter::SkipHidden(std::int64_t i) const {
    const TBooleans& hidden = HiddenChars();
    const auto size = static_cast<std::int64_t>(hidden.size());
    if (size < 2) {
        return i;
    }
    // A hidden run is skipped when it starts a step and swallowed by the byte before it
    // otherwise, so that a reading stays with its base text.
    while (i < size && hidden[static_cast<std::size_t>(i)]) {
        ++i;
    }
    while (i < size - 1 && hidden[static_cast<std::size_t>(i + 1)]) {
        ++i;
    }
    return i;
}

std::int64_t ColumnFitter::QuoteJump(std::int64_t col) const {
    if ((quote_ == 2 && col == 2) || (quote_ == 4 && col == 1)) {
        return col + 2;
    }
    if (quote_ == 4 && col == 4) {
        return 6;
    }
    if (quote_ == 6 && col == 1) {
        return 7;
    }
    return col;
}

std::int32_t ColumnFitter::Fit(std::int32_t start, std::int32_t columns, std::int32_t startColumn) {
    if (text_.empty()) {
        return 0;
    }
    if (startColumn == 0 && Plain()) {
        return ClampToInt32(std::int64_t{start} + columns - 1);
    }
    Prepare();
    const auto length = static_cast<std::int64_t>(text_.size());
    std::int64_t result = std::int64_t{start} + columns - 1;
    // Positions before the text have no bytes to count: counting starts at the first.
    std::int64_t i = std::max(start, 1) - 1;
    std::int64_t col = startColumn;
    for (;;) {
        i = SkipHidden(i + 1);
        if (i > length) {
            result = length + 1;
            break;
        }
        ++col;
        if (options_.countTabs && text_[static_cast<std::size_t>(i - 1)] == '\t') {
            col = TabAdvance(col, options_.tabWidth);
        }
        col = QuoteJump(col);
        if (col >= columns) {
            result = i;
            break;
        }
    }
    return ClampToInt32(result);
}

}  // namespace kbs
