#pragma once
// A printing service scripted by the test: what it lists, which printer is current, and a
// record of what it was asked.

#include <stdexcept>

#include "platform/PrinterSystem.h"

namespace kbs::test {

class FakePrinterSystem : public PrinterSystem {
  public:
    std::vector<PrinterEntry> printers;
    std::vector<std::string> ports;
    int index = -1;
    std::string device;
    PrinterResolution resolution{600, 1200};
    bool failListing = false;
    int resets = 0;

    std::vector<PrinterEntry> EnumPrinters() override {
        if (failListing) {
            throw std::runtime_error("listing failed");
        }
        return printers;
    }
    std::vector<std::string> EnumPorts() override { return ports; }
    int PrinterIndex() override { return index; }
    std::string CurrentDevice() override { return device; }
    PrinterResolution CurrentResolution() override { return resolution; }
    void ResetPrinter() override { ++resets; }
};

}  // namespace kbs::test
