#pragma once
// The rest of a text from a line start as the pixel line breaker measures it: tabs
// expanded, annotations and ruby removed when asked. Only as much of it is built as the
// measuring needs, so that breaking a long text stays linear in its length.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "text/StrSrch.h"

namespace kbs {

struct RestOptions {
    bool tabExpand = false;
    std::int32_t tabWidth = 4;
    bool hideRuby = false;
    bool hideAnnotations = false;
};

class RestText {
  public:
    RestText(std::string_view text, const RestOptions& options);

    // Starts the rest at 0-based `from`, a character boundary.
    void Reset(std::size_t from);

    // The first bytes of the rest: at least `need` of them unless the rest is shorter.
    std::string_view Prefix(std::size_t need);

    // The number of bytes before the rest's first CR LF (its length when it has none),
    // or `cap` when that number is `cap` or more.
    std::size_t LimitUpTo(std::size_t cap);

  private:
    bool Transformed() const;
    void Grow();
    struct Stages {
        std::string expanded;  // tabs expanded
        std::string stripped;  // then annotations removed
        std::string result;    // then ruby removed
    };
    Stages Transform(std::string_view window) const;
    bool SpansCloseInside(std::string_view window, std::string_view openMark,
                          std::string_view closeMark, const TIntegers& allCloses,
                          std::size_t windowEnd) const;

    std::string_view text_;
    RestOptions options_;
    TIntegers annotationCloses_;
    TIntegers rubyCloses_;
    std::size_t from_ = 0;
    std::size_t windowEnd_ = 0;  // a character boundary; the window is [from_, windowEnd_)
    std::string built_;
    bool complete_ = false;
};

}  // namespace kbs
