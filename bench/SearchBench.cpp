// FindAllPositions on 64 MiB of CP932 prose beside glibc memmem and the standard
// library's Boyer-Moore-Horspool searcher, all counting non-overlapping matches. The peers
// know nothing of double-byte characters, so their counts may include matches that start
// on a trail byte; FindAllPositions never reports those.

#include <benchmark/benchmark.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ProseCorpus.h"
#include "base/Encoding.h"
#include "text/StrSrch.h"

namespace kbs::bench {
namespace {

// Every benchmark and pattern searches the same cached string of this size, so their counts and
// throughputs can be compared.
constexpr std::size_t kTextSize = 64u << 20;

// Words of the pages, 2, 4, 8 and 16 bytes in CP932.
const std::string& Pattern(std::int64_t bytes) {
    // Each kana or kanji is two bytes in CP932, so words of 1, 2, 4 and 8 characters give the 2,
    // 4, 8 and 16 bytes that the Arg values below ask for.
    static const std::vector<std::string> patterns = {Sj("は"), Sj("する"), Sj("ファイル"),
                                                      Sj("ファイルシステム")};
    for (const std::string& p : patterns) {
        if (static_cast<std::int64_t>(p.size()) == bytes) {
            return p;
        }
    }
    // Reached only when a benchmark Arg has no word of that byte length.
    throw std::invalid_argument("no pattern of that length");
}

void Report(benchmark::State& state, std::size_t matches) {
    state.counters["matches"] = static_cast<double>(matches);
    // Throughput is the requested size per iteration; the text returned may be one byte longer
    // after a cut behind a double-byte character.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(kTextSize));
}

void BM_FindAllPositions(benchmark::State& state) {
    const std::string& text = ProseCp932(kTextSize);
    const std::string& pattern = Pattern(state.range(0));
    // Kept outside the loop, so Report sees the positions from the last iteration.
    TIntegers positions;
    for (auto _ : state) {
        FindAllPositions(pattern, text, 0, positions);
        benchmark::DoNotOptimize(positions.data());
    }
    Report(state, positions.size());
}

void BM_Memmem(benchmark::State& state) {
    const std::string& text = ProseCp932(kTextSize);
    const std::string& pattern = Pattern(state.range(0));
    std::size_t matches = 0;
    for (auto _ : state) {
        // Reset on each pass, so the reported count is for one search of the text, not a running
        // total.
        matches = 0;
        const char* p = text.data();
        const char* end = p + text.size();
        while (const void* hit =
                   memmem(p, static_cast<std::size_t>(end - p), pattern.data(), pattern.size())) {
            ++matches;
            // Resuming after the whole match keeps the matches non-overlapping: "aa" in "aaaa"
            // counts 2, not 3.
            p = static_cast<const char*>(hit) + pattern.size();
        }
        benchmark::DoNotOptimize(matches);
    }
    Report(state, matches);
}

void BM_BoyerMooreHorspool(benchmark::State& state) {
    const std::string& text = ProseCp932(kTextSize);
    const std::string& pattern = Pattern(state.range(0));
    // The searcher is built once outside the timed loop, so the time spent building its skip table
    // is not measured.
    const std::boyer_moore_horspool_searcher searcher(pattern.begin(), pattern.end());
    std::size_t matches = 0;
    for (auto _ : state) {
        matches = 0;
        for (auto p = text.begin();;) {
            const auto hit = searcher(p, text.end()).first;
            if (hit == text.end()) {
                break;
            }
            ++matches;
            // This skips past the match in the same way as the memmem loop, so the two counts can
            // be compared.
            p = hit + static_cast<std::ptrdiff_t>(pattern.size());
        }
        benchmark::DoNotOptimize(matches);
    }
    Report(state, matches);
}

// Each Arg is a pattern length in bytes, which Pattern maps to its word.
BENCHMARK(BM_FindAllPositions)->Arg(2)->Arg(4)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Memmem)->Arg(2)->Arg(4)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoyerMooreHorspool)->Arg(2)->Arg(4)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kbs::bench

BENCHMARK_MAIN();
