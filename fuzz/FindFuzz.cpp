// FindAllPositions and every binding of TStringSearch against the plain definition of the
// search. Input: one byte of options, one byte of pattern length, then pattern and text.

#include <algorithm>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "text/ReferenceSearch.h"
#include "text/StrSrch.h"

namespace {

// Collects every match that TStringSearch yields from First and then Next until one fails, and
// calls StrSearchDone afterwards so that rec is released even when nothing matched.
kbs::TIntegers Iterate(const std::string& pattern, const std::string& text,
                       kbs::TStringSearchOptions options) {
    kbs::TIntegers positions;
    kbs::TStringSearchRec rec;
    for (bool found = kbs::StrSearchFirst(text, pattern, options, rec); found;
         found = kbs::StrSearchNext(rec)) {
        positions.push_back(rec.Pos);
    }
    kbs::StrSearchDone(rec);
    return positions;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    // Only the low three bits of the first byte are used, giving the option values 0 to 7.
    const auto options = static_cast<kbs::TStringSearchOptions>(data[0] & 0x07);
    // The pattern is at most 23 bytes and never longer than the bytes left: with size 5 and
    // data[1] = 20 it is 3 bytes and the text is empty.
    const std::size_t patternLength = std::min<std::size_t>(data[1] % 24, size - 2);
    const std::string pattern(reinterpret_cast<const char*>(data) + 2, patternLength);
    const std::string text(reinterpret_cast<const char*>(data) + 2 + patternLength,
                           size - 2 - patternLength);
    kbs::TIntegers found;
    kbs::FindAllPositions(pattern, text, 0, found);
    // FindAllPositions is checked in multibyte mode only, while the search iteration is checked
    // with the options taken from the input.
    kbs::fuzz::Require(found == kbs::test::ReferenceSearch(pattern, kbs::ssMultiByte).All(text),
                       "FindAllPositions differs from the reference search");
    kbs::fuzz::Require(
        Iterate(pattern, text, options) == kbs::test::ReferenceSearch(pattern, options).All(text),
        "TStringSearch differs from the reference search");
    return 0;
}
