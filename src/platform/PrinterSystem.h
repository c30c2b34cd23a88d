#pragma once
// What the printer information asks of the system's printing service. The program uses the
// CUPS implementation; tests put a scripted one in its place.

#include <cstdint>
#include <string>
#include <vector>

namespace kbs {

// Attribute bit of an entry that is not offered to the user.
inline constexpr std::uint32_t kPrinterAttributeHidden = 0x20;

struct PrinterEntry {
    std::string Name;  // CP932
    std::uint32_t Attributes = 0;

    bool operator==(const PrinterEntry&) const = default;
};

struct PrinterResolution {
    std::int32_t X = 0;  // dots per inch
    std::int32_t Y = 0;
};

class PrinterSystem {
  public:
    virtual ~PrinterSystem() = default;

    // The installed printers, as the service lists them now.
    virtual std::vector<PrinterEntry> EnumPrinters() = 0;
    // The ports (device addresses) of the installed printers, in the service's order; names
    // may repeat.
    virtual std::vector<std::string> EnumPorts() = 0;

    // The printer object: the printer list it took when first used, and the current printer
    // in it. Index of the current printer in that list, or -1 when there is none.
    virtual int PrinterIndex() = 0;
    // Name of the current printer's device (CP932).
    virtual std::string CurrentDevice() = 0;
    virtual PrinterResolution CurrentResolution() = 0;
    // Drops the printer object, so that its next use starts afresh from the service.
    virtual void ResetPrinter() = 0;
};

}  // namespace kbs
