/*
 * Lists the machine's local CUPS destinations through cupsEnumDests and turns each into a
 * Destination carrying its CP932 name, device URI, resolution parsed from its options, and default
 * flag. EnumPrinters and EnumPorts ask the scheduler afresh on every call. PrinterIndex,
 * CurrentDevice and CurrentResolution instead share one list, cached in printer_ on first use and
 * kept until ResetPrinter. The current printer is the first destination that CUPS marks as
 * default; with none, the index is -1, the device name is empty and the resolution is 300 by 300.
 */
#include "platform/CupsPrinterSystem.h"

#include <cups/cups.h>

#include <cmath>

#include "base/Encoding.h"

namespace kbs {
namespace {

// Resolution assumed for a destination that names none.
constexpr PrinterResolution kDefaultResolution{300, 300};
// Without network discovery the listing ends as soon as the scheduler has answered.
constexpr int kEnumTimeoutMs = 1000;

// Reads up to nine leading digits, so the value stays below 10^9 and fits int32, and advances
// `text` past them only on success. Zero or no digits give nothing and leave `text` untouched. For
// "600x1200dpi" it returns 600 and leaves "x1200dpi".
std::optional<std::int32_t> ParseCount(std::string_view& text) {
    std::int64_t value = 0;
    std::size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9' && digits < 9) {
        value = value * 10 + (text[digits] - '0');
        ++digits;
    }
    if (digits == 0 || value == 0) {
        return std::nullopt;
    }
    text.remove_prefix(digits);
    return static_cast<std::int32_t>(value);
}

std::int32_t DotsPerInch(std::int32_t perCentimetre) {
    // Rounds to the nearest whole dot per inch: 118 dpcm gives 118 * 2.54 = 299.72, so 300.
    return static_cast<std::int32_t>(std::lround(perCentimetre * 2.54));
}

PrinterResolution ResolutionOf(const cups_dest_t& dest) {
    // The first option that is present and parses wins; an unparsable "printer-resolution" falls
    // through to "Resolution".
    for (const char* option : {"printer-resolution", "Resolution"}) {
        const char* value = cupsGetOption(option, dest.num_options, dest.options);
        if (value != nullptr) {
            if (const std::optional<PrinterResolution> resolution = ParseResolution(value)) {
                return *resolution;
            }
        }
    }
    return kDefaultResolution;
}

CupsPrinterSystem::Destination ToDestination(const cups_dest_t& dest) {
    std::string name = dest.name;
    if (dest.instance != nullptr) {
        name += '/';
        name += dest.instance;
    }
    // A destination without a device URI gets an empty port, which EnumPorts leaves out.
    const char* uri = cupsGetOption("device-uri", dest.num_options, dest.options);
    return {Utf8ToCp932(name), Utf8ToCp932(uri != nullptr ? uri : ""), ResolutionOf(dest),
            dest.is_default != 0};
}

// Returning 1 keeps cupsEnumDests going; destinations reported as removed are skipped.
int CollectDestination(void* userData, unsigned flags, cups_dest_t* dest) {
    if ((flags & CUPS_DEST_FLAGS_REMOVED) == 0) {
        static_cast<std::vector<CupsPrinterSystem::Destination>*>(userData)->push_back(
            ToDestination(*dest));
    }
    return 1;
}

// The destinations that the scheduler knows itself; an absent scheduler gives none.
std::vector<CupsPrinterSystem::Destination> LocalDestinations() {
    std::vector<CupsPrinterSystem::Destination> destinations;
    // Masking out discovered printers with none asked for skips the network search.
    cupsEnumDests(CUPS_DEST_FLAGS_NONE, kEnumTimeoutMs, nullptr, 0, CUPS_PRINTER_DISCOVERED,
                  CollectDestination, &destinations);
    return destinations;
}

}  // namespace

std::optional<PrinterResolution> ParseResolution(std::string_view text) {
    const std::optional<std::int32_t> x = ParseCount(text);
    if (!x) {
        return std::nullopt;
    }
    // A single number sets both axes: "600dpi" gives 600 by 600.
    std::optional<std::int32_t> y = x;
    if (!text.empty() && text.front() == 'x') {
        text.remove_prefix(1);
        y = ParseCount(text);
    }
    if (!y) {
        return std::nullopt;
    }
    // The rest must be exactly the unit, so trailing text, or a tenth digit left behind by
    // ParseCount, makes the whole value invalid.
    if (text == "dpi") {
        return PrinterResolution{*x, *y};
    }
    if (text == "dpcm") {
        return PrinterResolution{DotsPerInch(*x), DotsPerInch(*y)};
    }
    return std::nullopt;
}

std::vector<PrinterEntry> CupsPrinterSystem::EnumPrinters() {
    std::vector<PrinterEntry> entries;
    for (const Destination& destination : LocalDestinations()) {
        // CUPS has no hidden printers: every local destination is offered to the user.
        entries.push_back({destination.Name, 0});
    }
    return entries;
}

std::vector<std::string> CupsPrinterSystem::EnumPorts() {
    std::vector<std::string> ports;
    for (const Destination& destination : LocalDestinations()) {
        if (!destination.Port.empty()) {
            ports.push_back(destination.Port);
        }
    }
    return ports;
}

const std::vector<CupsPrinterSystem::Destination>& CupsPrinterSystem::PrinterObject() {
    if (!printer_) {
        printer_ = LocalDestinations();
    }
    return *printer_;
}

int CupsPrinterSystem::PrinterIndex() {
    const std::vector<Destination>& destinations = PrinterObject();
    for (std::size_t i = 0; i < destinations.size(); ++i) {
        if (destinations[i].IsDefault) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const CupsPrinterSystem::Destination* CupsPrinterSystem::Current() {
    const int index = PrinterIndex();
    // The pointer points into the cached list and stays valid only until ResetPrinter drops it.
    return index < 0 ? nullptr : &PrinterObject()[static_cast<std::size_t>(index)];
}

std::string CupsPrinterSystem::CurrentDevice() {
    const Destination* current = Current();
    return current != nullptr ? current->Name : std::string();
}

PrinterResolution CupsPrinterSystem::CurrentResolution() {
    const Destination* current = Current();
    return current != nullptr ? current->Resolution : kDefaultResolution;
}

void CupsPrinterSystem::ResetPrinter() {
    printer_.reset();
}

}  // namespace kbs
