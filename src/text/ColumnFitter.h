#pragma once
// Column counting over one text, as FitColumns does it, with the per-text preparation
// (hidden characters, quote jump) done once however many lines are fitted.

#include <cstdint>
#include <string_view>

#include "text/Strs.h"

namespace kbs {

struct ColumnFitOptions {
    bool countTabs = false;
    std::int32_t tabWidth = 4;
    bool skipRuby = false;
    bool skipAnnotations = false;
    bool skipLeadMark = false;
    std::string_view leadMarks;
    bool quoteIndent = false;
    std::string_view quoteOpen;
    std::string_view quoteClose;
};

// Columns advanced by a tab met at column `col` (1-based, already counted as one).
std::int64_t TabAdvance(std::int64_t col, std::int32_t tabWidth);

class ColumnFitter {
  public:
    ColumnFitter(std::string_view text, const ColumnFitOptions& options)
        : text_(text), options_(options) {}

    // The position of the last byte from `start` that fits in `columns` columns counted
    // from `startColumn`; length + 1 when the text ends first, 0 for an empty text.
    std::int32_t Fit(std::int32_t start, std::int32_t columns, std::int32_t startColumn);

  private:
    bool Plain() const;
    void Prepare();
    std::int64_t SkipHidden(std::int64_t i) const;
    std::int64_t QuoteJump(std::int64_t col) const;

    std::string_view text_;
    ColumnFitOptions options_;
    bool prepared_ = false;
    std::int64_t quote_ = 0;
};

}  // namespace kbs
