#include "text/RestText.h"

#include <algorithm>

#include "base/Cp932.h"
#include "text/ManuscriptMarks.h"
#include "text/Strs.h"

namespace kbs {
namespace {

constexpr std::size_t kFirstWindow = 256;

TIntegers PositionsOf(std::string_view pattern, std::string_view text) {
    TIntegers positions;
    FindAllPositions(pattern, text, 0, positions);
    return positions;
}

// Whether the window ends with the first part of a marker of several characters, which
// the rest may complete.
bool EndsInsideMarker(std::string_view window) {
    const std::string& mark = Marks().noteOpen;
    for (std::size_t k = 1; k < mark.size(); ++k) {
        if (window.ends_with(std::string_view(mark).substr(0, k))) {
            return true;
        }
    }
    return false;
}

}  // namespace

RestText::RestText(std::string_view text, const RestOptions& options)
    : text_(text), options_(options) {
    if (options_.hideAnnotations) {
        annotationCloses_ = PositionsOf(Marks().noteClose, text_);
    }
    if (options_.hideRuby) {
        rubyCloses_ = PositionsOf(Marks().rubyClose, text_);
    }
}

bool RestText::Transformed() const {
    return options_.tabExpand || options_.hideRuby || options_.hideAnnotations;
}

void RestText::Reset(std::size_t from) {
    from_ = windowEnd_ = from;
    built_.clear();
    complete_ = from >= text_.size();
}

std::string_view RestText::Prefix(std::size_t need) {
    if (!Transformed()) {
        return text_.substr(std::min(from_, text_.size()));
    }
    while (built_.size() < need && !complete_) {
        Grow();
    }
    return built_;
}

std::size_t RestText::LimitUpTo(std::size_t cap) {
    const std::string_view rest = Prefix(cap + 2);
    const std::size_t crlf = rest.substr(0, cap + 1).find("\r\n");
    if (crlf != std::string_view::npos) {
        return crlf;
    }
    return std::min(rest.size(), cap);
}

RestText::Stages RestText::Transform(std::string_view window) const {
    Stages stages;
    stages.expanded =
        options_.tabExpand ? ExpandTabs(window, options_.tabWidth, ' ') : std::string(window);
    stages.stripped =
        options_.hideAnnotations ? StripAnnotations(stages.expanded) : stages.expanded;
    stages.result = options_.hideRuby ? StripRuby(stages.stripped) : stages.stripped;
    return stages;
}

// Whether removing the spans of `window` gives what removing them from the whole rest
// gives: either the last opening marker has its closing marker inside the window, or no
// closing marker lies beyond the window at all.
bool RestText::SpansCloseInside(std::string_view window, std::string_view openMark,
                                std::string_view closeMark, const TIntegers& allCloses,
                                std::size_t windowEnd) const {
    const TIntegers opens = PositionsOf(openMark, window);
    if (opens.empty() || allCloses.empty() ||
        static_cast<std::size_t>(allCloses.back()) <= windowEnd) {
        return true;
    }
    const TIntegers closes = PositionsOf(closeMark, window);
    return !closes.empty() && closes.back() > opens.back();
}

void RestText::Grow() {
    // The window doubles until its transform is known to be a prefix of the rest's.
    std::size_t target = from_ + std::max(kFirstWindow, 2 * (windowEnd_ - from_));
    std::size_t end = windowEnd_;
    while (end < text_.size() &&
           (end < target || EndsInsideMarker(text_.substr(from_, end - from_)))) {
        end += CharLength(text_, end);
    }
    windowEnd_ = end;
    complete_ = end >= text_.size();
    Stages stages = Transform(text_.substr(from_, end - from_));
    const bool exact =
        complete_ ||
        ((!options_.hideAnnotations ||
          SpansCloseInside(stages.expanded, Marks().noteOpen, Marks().noteClose, annotationCloses_,
                           end)) &&
         (!options_.hideRuby || SpansCloseInside(stages.stripped, Marks().rubyOpen,
                                                 Marks().rubyClose, rubyCloses_, end)));
    if (exact) {
        built_ = std::move(stages.result);
    }
}

}  // namespace kbs
