#pragma once
// The plain definition of the search that the fast scans must agree with, for the
// differential tests and the fuzz targets.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Cp932.h"
#include "text/StrSrch.h"

namespace kbs::test {

// The plain definition the fast scans must agree with: the leftmost whole match at or after
// the start that is no trail byte counted from the start, then on after it.
class ReferenceSearch {
  public:
    ReferenceSearch(std::string_view pattern, TStringSearchOptions options)
        : pattern_(pattern), options_(options), lower_(pattern), upper_(AnsiUpperAscii(pattern)) {
        for (std::size_t i = 0; i < lower_.size(); i += CharLength(lower_, i)) {
            if (lower_[i] >= 'A' && lower_[i] <= 'Z') {
                lower_[i] = static_cast<char>(lower_[i] + 32);
            }
        }
    }

    TIntegers All(std::string_view text) const {
        TIntegers positions;
        const std::size_t m = pattern_.size();
        std::size_t start = 0;
        while (m > 0) {
            std::size_t i = start;
            while (i + m <= text.size() && !(MatchesAt(text, i) && Allowed(text, start, i))) {
                ++i;
            }
            if (i + m > text.size()) {
                break;
            }
            positions.push_back(static_cast<std::int32_t>(i + 1));
            start = i + m;
        }
        return positions;
    }

  private:
    static unsigned char Up(char c) { return UpperTable()[static_cast<unsigned char>(c)]; }

    bool MatchesAt(std::string_view text, std::size_t i) const {
        const bool ignoreCase = (options_ & ssIgnoreCase) != 0;
        const bool automaton = ignoreCase && (options_ & ssMultiByte) != 0 && pattern_.size() > 1;
        for (std::size_t k = 0; k < pattern_.size(); ++k) {
            const char a = text[i + k];
            const bool same = automaton    ? a == lower_[k] || a == upper_[k]
                              : ignoreCase ? Up(a) == Up(pattern_[k])
                                           : a == pattern_[k];
            if (!same) {
                return false;
            }
        }
        return true;
    }

    bool Allowed(std::string_view text, std::size_t start, std::size_t i) const {
        return (options_ & ssMultiByte) == 0 ||
               ByteKindAt(text.substr(start), i - start) != ByteKind::Trail;
    }

    std::string pattern_;
    TStringSearchOptions options_;
    std::string lower_;
    std::string upper_;
};

}  // namespace kbs::test
