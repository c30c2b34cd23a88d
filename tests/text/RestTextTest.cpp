/*
 * Checks RestText against a literal definition of the rest of a line: the text from a character
 * boundary on, copied whole and then transformed. Seeded random texts are built from pieces chosen
 * for the awkward cases, such as tabs, CR LF, ruby and annotation marks, and a lead byte followed
 * by a backslash. For random options and random start boundaries, the test checks two things.
 * Prefix must return at least the bytes asked for, or all there are, and agree with the literal
 * rest as far as it reaches. LimitUpTo must equal the first CR LF offset of the literal rest,
 * capped.
 */
#include "text/RestText.h"

#include <gtest/gtest.h>

#include <random>

#include "base/Cp932.h"
#include "base/Encoding.h"
#include "text/Strs.h"

namespace kbs {
namespace {

// The rest as the line breaker defines it, copied and transformed whole.
std::string LiteralRest(std::string_view text, std::size_t from, const RestOptions& o) {
    // The rest is cut before tabs are expanded, so tab stops count from the start position.
    // Expansion also runs before any stripping, so hidden marks still take columns.
    std::string rest(text.substr(from));
    if (o.tabExpand) {
        rest = ExpandTabs(rest, o.tabWidth, ' ');
    }
    if (o.hideAnnotations) {
        rest = StripAnnotations(rest);
    }
    if (o.hideRuby) {
        rest = StripRuby(rest);
    }
    return rest;
}

std::size_t LiteralLimit(const std::string& rest) {
    // The end of the current line inside the transformed rest, or the whole rest when it holds no
    // CR LF.
    const std::size_t crlf = rest.find("\r\n");
    return crlf == std::string::npos ? rest.size() : crlf;
}

TEST(RestText, BuildsWhatTheWholeTransformGives) {
    // The last piece is the first byte of a double-byte character followed by a backslash, so the
    // backslash reads as a trail byte.
    const std::vector<std::string> pieces = {"a",
                                             "\t",
                                             "\r\n",
                                             Sj("字"),
                                             Sj("《"),
                                             Sj("》"),
                                             Sj("｜"),
                                             Sj("［＃"),
                                             Sj("］"),
                                             std::string(300, 'x'),
                                             Sj("》").substr(0, 1) + "\\"};
    std::mt19937 rng(99);
    const auto below = [&rng](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
    };
    for (int round = 0; round < 1500; ++round) {
        std::string text;
        for (std::size_t i = below(40); i > 0; --i) {
            text += pieces[below(pieces.size())];
        }
        // Random flags, with a tab width drawn from 1 to 8.
        const RestOptions options{below(2) == 0, static_cast<std::int32_t>(1 + below(8)),
                                  below(2) == 0, below(2) == 0};
        std::vector<std::size_t> starts;  // every character boundary, the end included
        for (std::size_t from = 0; from < text.size(); from += CharLength(text, from)) {
            starts.push_back(from);
        }
        // The end counts as a start too, so an empty rest is also probed.
        starts.push_back(text.size());
        RestText rest(text, options);
        for (int probe = 0; probe < 8; ++probe) {
            const std::size_t from = starts[below(starts.size())];
            const std::string expected = LiteralRest(text, from, options);
            rest.Reset(from);
            // Up to one byte more than the rest holds, so asking past the end is covered.
            const std::size_t need = below(expected.size() + 2);
            const std::string_view got = rest.Prefix(need);
            // Prefix may give more than asked for; only the bytes it does give must match.
            ASSERT_GE(got.size(), std::min(need, expected.size()));
            ASSERT_EQ(got, std::string_view(expected).substr(0, got.size())) << round;
            const std::size_t cap = below(expected.size() + 3);
            ASSERT_EQ(rest.LimitUpTo(cap), std::min(LiteralLimit(expected), cap)) << round;
        }
    }
}

}  // namespace
}  // namespace kbs
