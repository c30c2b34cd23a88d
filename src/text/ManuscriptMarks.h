#pragma once
// The markup of Japanese plain-text manuscripts, as CP932 bytes: ruby readings and bars,
// and annotations.

#include <string>

namespace kbs {

struct ManuscriptMarks {
    std::string rubyOpen;   // 《
    std::string rubyClose;  // 》
    std::string rubyBar;    // ｜
    std::string noteOpen;   // ［＃
    std::string noteClose;  // ］
};

const ManuscriptMarks& Marks();

}  // namespace kbs
