// BreakLines on any text with settings taken from the input: the lines must stay sound.
// Input: eight bytes of settings, then the text.

#include <cstdint>
#include <stdexcept>
#include <string>

#include "FuzzCheck.h"
#include "base/Encoding.h"
#include "text/FixedCanvas.h"
#include "text/LineBreaks.h"
#include "text/SoundLines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The eight setting bytes must be there; shorter inputs are ignored and never counted as
    // findings.
    if (size < 8) {
        return 0;
    }
    static const std::string hang = kbs::Sj("、。") + "-";
    static const std::string noEnd = kbs::Sj("（「") + "\\";
    static const std::string noStart = kbs::Sj("）。") + "1";
    static const std::string marks = kbs::Sj("○●");
    static const std::string quote = kbs::Sj("「");
    const std::uint8_t flags = data[0];
    const std::uint8_t more = data[1];
    // This is bit n of a byte, counted from the least significant bit; flags and more supply the
    // boolean settings.
    const auto bit = [](std::uint8_t byte, int n) { return ((byte >> n) & 1) != 0; };
    // The text is everything after the eight setting bytes, and it may be empty.
    const std::string text(reinterpret_cast<const char*>(data) + 8, size - 8);
    kbs::test::FixedCanvas canvas(data[2] % 32);
    kbs::TIntegers lines;
    try {
        // The width is an even number from 0 to 510. data[5] feeds two arguments, through % 40 and
        // % 5. When bit 6 of more is set, no canvas is passed.
        kbs::BreakLines(text, lines, data[3] * 2, bit(flags, 0), data[4] % 4,
                        bit(more, 6) ? nullptr : &canvas, bit(flags, 1), bit(flags, 2),
                        bit(more, 7) ? data[5] % 40 : 0, data[6] % 4, bit(flags, 3),
                        1 + data[7] % 8, bit(flags, 4), bit(flags, 5), bit(flags, 6), bit(flags, 7),
                        bit(more, 0), static_cast<std::int8_t>(data[5] % 5), hang, noEnd, noStart,
                        bit(more, 1), marks, bit(more, 2), quote);
    } catch (const std::invalid_argument&) {
        return 0;  // wrapping by estimate without a canvas: refused as documented
    }
    // LineFault returns an empty string for sound lines; any other result aborts through Fail, so
    // the input is kept as a crash.
    if (const std::string fault = kbs::test::LineFault(text, lines); !fault.empty()) {
        kbs::fuzz::Fail(fault);
    }
    return 0;
}
