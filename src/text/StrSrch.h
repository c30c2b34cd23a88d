#pragma once
// Byte-pattern search in CP932 text: a search object built once per pattern that binds one
// of several scans, the first/next iteration over a text, and the find-all operation that
// the text helpers and the layout use.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kbs {

using TIntegers = std::vector<std::int32_t>;

using TStringSearchOptions = std::uint8_t;
inline constexpr TStringSearchOptions ssIgnoreCase = 0x01;
inline constexpr TStringSearchOptions ssMultiByte = 0x02;
inline constexpr TStringSearchOptions ssFileNameCase = 0x04;

using TFindOptions = std::uint8_t;
inline constexpr TFindOptions fpIgnoreCase = 0x01;
inline constexpr TFindOptions fpWholeWord = 0x02;

// The identity byte mapping except that 'a'-'z' map to 'A'-'Z'.
const std::array<unsigned char, 256>& UpperTable();

class TStringSearch {
  public:
    // One state of the case-insensitive multibyte automaton.
    struct TNode {
        std::int32_t Shift = 0;
        unsigned char Char0 = 0;
        unsigned char Char1 = 0;
        TNode* Next0 = nullptr;
        TNode* Next1 = nullptr;
        TNode* Fail = nullptr;
        std::int32_t Reach = 0;
        std::int32_t Depth = 0;
    };

    // A scan over [start, end): the first byte of the leftmost match, or null.
    using TFinder = const char* (TStringSearch::*)(const char* start, const char* end) const;

    TStringSearch(std::string_view pattern, TStringSearchOptions options);
    TStringSearch(const TStringSearch&) = delete;
    TStringSearch& operator=(const TStringSearch&) = delete;

    // The leftmost match that begins at or after `start` and ends at or before `end`.
    const char* Find(const char* start, const char* end) const {
        return (this->*finder_)(start, end);
    }

    const std::string& Pattern() const { return pattern_; }
    TStringSearchOptions Options() const { return options_; }
    const std::array<std::int32_t, 256>& SkipTable() const { return skipTable_; }
    const std::vector<std::int32_t>& GoodSuffix() const { return goodSuffix_; }
    const std::vector<TNode>& Nodes() const { return nodes_; }

  private:
    void BuildBoyerMoore();
    void BuildAutomaton();
    TNode& Node(std::size_t depth, std::size_t row) { return nodes_[2 * depth + row]; }
    void LinkFailures();
    void PropagateReach();
    void BoundShifts(const std::string& lower, const std::string& upper);

    const char* FindNothing(const char* start, const char* end) const;
    const char* ScanByte(const char* start, const char* end) const;
    const char* ScanMappedByte(const char* start, const char* end) const;
    const char* ScanBoyerMoore(const char* start, const char* end) const;
    const char* ScanMappedBoyerMoore(const char* start, const char* end) const;
    const char* ScanAutomaton(const char* start, const char* end) const;
    const char* MultiByteGuard(const char* start, const char* end) const;

    template <bool Mapped>
    const char* BoyerMoore(const char* start, const char* end) const;

    std::string pattern_;
    TStringSearchOptions options_;
    std::array<std::int32_t, 256> skipTable_{};
    std::vector<std::int32_t> goodSuffix_;
    std::vector<TNode> nodes_;
    TFinder baseFinder_ = nullptr;
    TFinder finder_ = nullptr;
};

struct TStringSearchRec {
    std::string Text;
    std::string Pattern;
    std::int32_t Pos = 0;  // 1-based position of the current match; 0 once ended
    std::unique_ptr<TStringSearch> Search;
};

bool StrSearchFirst(std::string_view text, std::string_view pattern, TStringSearchOptions options,
                    TStringSearchRec& rec);
bool StrSearchNext(TStringSearchRec& rec);
void StrSearchDone(TStringSearchRec& rec);

// Every non-overlapping match of `pattern` in `text`, 1-based and ascending, never inside a
// double-byte character.
void FindAllPositions(std::string_view pattern, std::string_view text, TFindOptions options,
                      TIntegers& positions);

// Whether `word` at 1-based `pos` of `text` stands between separators or double-byte
// characters.
bool IsWholeWord(std::string_view text, std::string_view word, std::int32_t pos);

}  // namespace kbs
