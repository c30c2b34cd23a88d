#pragma once
// Random CP932 texts for the differential and invariant tests: a small alphabet, so that
// patterns recur, rich in the awkward cases (trail bytes equal to ASCII letters, '\',
// lead-valued trail bytes, CR LF, a lone lead byte at the end).

#include <random>
#include <string>

namespace kbs::test {

class RandomCp932 {
  public:
    explicit RandomCp932(unsigned seed) : rng_(seed) {}

    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    std::string Char() {
        static constexpr char kSingles[] = {'a', 'b', 'A', 'B', '1', '2', ' ', '\\', '-'};
        static constexpr unsigned char kLeads[] = {0x82, 0x83, 0x95, 0xE0};
        static constexpr unsigned char kTrails[] = {0x5C, 'a', 'A', 0x82, 0x9F, 0xE0, 0xA0};
        switch (Below(10)) {
            case 0:
                return "\r\n";
            case 1:
            case 2:
            case 3:
            case 4:
                return std::string(1, kSingles[Below(sizeof kSingles)]);
            default:
                return std::string{static_cast<char>(kLeads[Below(sizeof kLeads)]),
                                   static_cast<char>(kTrails[Below(sizeof kTrails)])};
        }
    }

    std::string Text(int maxChars) {
        std::string text;
        const int count = Below(maxChars + 1);
        for (int i = 0; i < count; ++i) {
            text += Char();
        }
        if (Below(8) == 0) {
            text.push_back('\x82');  // a lead byte with nothing after it
        }
        return text;
    }

  private:
    std::mt19937 rng_;
};

}  // namespace kbs::test
