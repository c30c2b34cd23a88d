#include "text/MultiByteFind.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "base/Cp932.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kbs {

bool IsTrailByte(const char* start, const char* at) {
    const char* q = at;
    while (q > start && IsLeadByte(q[-1])) {
        --q;
    }
    // From q on the bytes pair up as lead and trail.
    return ((at - q) & 1) != 0;
}

bool IsSingleByteChar(std::string_view text, std::size_t index) {
    const char* at = text.data() + index;
    return !IsTrailByte(text.data(), at) && CharLength(text, index) == 1;
}

namespace {

// Walks candidate positions in ascending order and keeps those that start a whole match
// on a character boundary, moving on past each kept match.
class MatchCollector {
  public:
    MatchCollector(std::string_view pattern, std::string_view text, TIntegers& positions)
        : pattern_(pattern), base_(text.data()), positions_(positions) {}

    // The first position a candidate may take.
    std::size_t Start() const { return start_; }

    // A candidate whose anchor bytes matched.
    void Offer(std::size_t r) {
        if (r < start_ || std::memcmp(base_ + r, pattern_.data(), pattern_.size()) != 0) {
            return;
        }
        if (IsTrailByte(base_ + boundary_, base_ + r)) {
            // The search object moves on by one byte; what follows the trail is a boundary.
            boundary_ = r + 1;
            return;
        }
        positions_.push_back(static_cast<std::int32_t>(r + 1));
        start_ = boundary_ = r + pattern_.size();
    }

  private:
    std::string_view pattern_;
    const char* base_;
    TIntegers& positions_;
    std::size_t start_ = 0;
    // A known character boundary at or before every later candidate: the backward look of
    // IsTrailByte stops there, so each byte is looked at a bounded number of times.
    std::size_t boundary_ = 0;
};

void FindSingleBytes(char wanted, std::string_view text, MatchCollector& collector) {
    const char* base = text.data();
    const char* end = base + text.size();
    for (const char* p = base; p < end; ++p) {
        p = static_cast<const char*>(std::memchr(p, wanted, static_cast<std::size_t>(end - p)));
        if (p == nullptr) {
            return;
        }
        collector.Offer(static_cast<std::size_t>(p - base));
    }
}

// Candidates are the positions where the first and the last pattern byte both match.
std::size_t ScanBlocks(std::string_view pattern, std::string_view text, MatchCollector& collector) {
    std::size_t i = 0;
#if defined(__SSE2__)
    const std::size_t m = pattern.size();
    const char* base = text.data();
    const __m128i first = _mm_set1_epi8(pattern.front());
    const __m128i last = _mm_set1_epi8(pattern.back());
    for (; i + m + 15 <= text.size(); i = std::max(i + 16, collector.Start())) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + i + m - 1));
        auto mask = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, last))));
        while (mask != 0) {
            collector.Offer(i + static_cast<std::size_t>(__builtin_ctz(mask)));
            mask &= mask - 1;
        }
    }
#endif
    return i;
}

}  // namespace

void FindAllMultiByte(std::string_view pattern, std::string_view text, TIntegers& positions) {
    if (pattern.empty() || pattern.size() > text.size()) {
        return;
    }
    MatchCollector collector(pattern, text, positions);
    if (pattern.size() == 1) {
        FindSingleBytes(pattern[0], text, collector);
        return;
    }
    const std::size_t last = text.size() - pattern.size();
    for (std::size_t r = ScanBlocks(pattern, text, collector); r <= last; ++r) {
        collector.Offer(r);
    }
}

}  // namespace kbs
