// BreakLines with the memo label's settings on 1 MiB and 8 MiB of CP932 prose (the time
// must grow linearly), and ICU's Japanese line break iterator finding the break
// opportunities of the same text, for comparison.

#include <benchmark/benchmark.h>
#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>
#include <stdexcept>

#include "ProseCorpus.h"
#include "base/Cp932.h"
#include "base/Encoding.h"
#include "text/Canvas.h"
#include "text/LineBreaks.h"

namespace kbs::bench {
namespace {

// A fixed-pitch font of 12 pixels: half the height for a single-byte character.
class PitchCanvas : public TCanvas {
  public:
    std::int32_t TextWidth(std::string_view text) override {
        std::int32_t width = 0;
        for (std::size_t i = 0; i < text.size(); i += CharLength(text, i)) {
            width += CharLength(text, i) == 2 ? 12 : 6;
        }
        return width;
    }
    std::int32_t FontHeight() const override { return -12; }
};

std::size_t Size(const benchmark::State& state) {
    return static_cast<std::size_t>(state.range(0)) << 20;
}

void Break(const std::string& text, TIntegers& lines, bool hideRuby) {
    static const std::string hang = Sj("、。，．");
    static const std::string marks = Sj("○●◎□■△▲◇◆");
    static const std::string quote = Sj("「");
    PitchCanvas canvas;
    BreakLines(text, lines, 480, false, 0, &canvas, true, true, 0, 0, false, 4, hideRuby, false,
               true, true, false, 0, hang, "", "", false, marks, false, quote);
}

void RunBreakLines(benchmark::State& state, bool hideRuby) {
    const std::string& text = ProseCp932(Size(state));
    TIntegers lines;
    for (auto _ : state) {
        Break(text, lines, hideRuby);
        benchmark::DoNotOptimize(lines.data());
    }
    state.counters["lines"] = static_cast<double>(lines.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_BreakLines(benchmark::State& state) {
    RunBreakLines(state, false);
}

// The same with ruby hidden: the measured rest is then built from a window of the text.
void BM_BreakLinesHidingRuby(benchmark::State& state) {
    RunBreakLines(state, true);
}

void BM_IcuLineBreaks(benchmark::State& state) {
    const std::string& cp932 = ProseCp932(Size(state));
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(Cp932ToUtf8(cp932));
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> breaks(
        icu::BreakIterator::createLineInstance(icu::Locale("ja"), status));
    if (U_FAILURE(status)) {
        throw std::runtime_error("no ICU line break iterator for ja");
    }
    std::int64_t count = 0;
    for (auto _ : state) {
        breaks->setText(text);
        count = 0;
        for (std::int32_t p = breaks->first(); p != icu::BreakIterator::DONE; p = breaks->next()) {
            ++count;
        }
        benchmark::DoNotOptimize(count);
    }
    state.counters["breaks"] = static_cast<double>(count);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * cp932.size()));
}

BENCHMARK(BM_BreakLines)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BreakLinesHidingRuby)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IcuLineBreaks)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kbs::bench

BENCHMARK_MAIN();
