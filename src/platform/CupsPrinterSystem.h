#pragma once
// The printing service of the machine: the local CUPS destinations, the default destination
// as the current printer, device URIs as ports. A machine without a running CUPS scheduler
// simply has no printers. Printers that would need a network search are left out, so asking
// never waits on the network.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/PrinterSystem.h"

namespace kbs {

class CupsPrinterSystem final : public PrinterSystem {
  public:
    std::vector<PrinterEntry> EnumPrinters() override;
    std::vector<std::string> EnumPorts() override;
    int PrinterIndex() override;
    std::string CurrentDevice() override;
    PrinterResolution CurrentResolution() override;
    void ResetPrinter() override;

    struct Destination {
        std::string Name;  // CP932; "queue/instance" for an instance
        std::string Port;  // device URI, CP932
        PrinterResolution Resolution;
        bool IsDefault = false;
    };

  private:
    const std::vector<Destination>& PrinterObject();
    const Destination* Current();

    std::optional<std::vector<Destination>> printer_;
};

// A resolution option value as CUPS gives it: "600dpi", "600x1200dpi" or the same in "dpcm".
std::optional<PrinterResolution> ParseResolution(std::string_view text);

}  // namespace kbs
