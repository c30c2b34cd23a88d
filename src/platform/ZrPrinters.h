#pragma once
// A snapshot of the installed printers, and the answers that the page geometry needs from
// it: is there a usable printer, which one is current, and what its resolution is. The
// snapshot follows the system's printer changes when told of them.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "base/StringList.h"
#include "platform/PrinterSystem.h"

namespace kbs {

class EZrPrinter : public Exception {
  public:
    using Exception::Exception;
};

class EZrPrinterNoPrinter : public EZrPrinter {
  public:
    EZrPrinterNoPrinter() : EZrPrinter("TZrPrinter.CheckNoPrinter: No Printer") {}
};

class EZrPrinterIllegalIndex : public EZrPrinter {
  public:
    EZrPrinterIllegalIndex()
        : EZrPrinter("TZrPrinter.GetIndex: Printers.PrinterIndex is Illegal") {}
};

// One listing of the installed printers, in the service's order.
class TZrAllPrintersInfo {
  public:
    explicit TZrAllPrintersInfo(PrinterSystem& system);

    std::uint32_t Count() const { return static_cast<std::uint32_t>(entries_.size()); }
    // Index runs from 0 to Count() - 1.
    const std::string& PrinterName(std::uint32_t index) const { return entries_[index].Name; }
    std::uint32_t PrinterAttributes(std::uint32_t index) const {
        return entries_[index].Attributes;
    }
    bool IsHidden(std::uint32_t index) const {
        return (PrinterAttributes(index) & kPrinterAttributeHidden) != 0;
    }

    // Same printers with the same attributes in the same order (names case-sensitive).
    bool SameAs(const TZrAllPrintersInfo& other) const { return entries_ == other.entries_; }

  private:
    std::vector<PrinterEntry> entries_;
};

class TZrPrinter {
  public:
    using NotifyEvent = std::function<void(TZrPrinter& sender)>;

    explicit TZrPrinter(std::unique_ptr<PrinterSystem> system);

    // Raised when a change of the system's settings changed the printers or their ports.
    NotifyEvent OnPrintersChange;

    const TZrAllPrintersInfo& AllPrinters() const { return *allPrinters_; }
    // Port names from the last GetPorts; empty until then.
    const StringList& Ports() const { return ports_; }

    // Whether the snapshot holds a printer that is not hidden.
    bool HasPrinter() const;
    // Throws EZrPrinterNoPrinter when there is no usable printer.
    void CheckNoPrinter() const;
    // Position of the current printer among the usable printers of the snapshot, from 0; -1
    // when there is no current printer. Throws EZrPrinterNoPrinter without a usable printer,
    // EZrPrinterIllegalIndex when the current index names a hidden entry, and std::logic_error
    // when the current device is not in the snapshot (the snapshot is out of date).
    std::int32_t GetIndex();
    // The current printer's resolution in dots per inch.
    PrinterResolution GetResolution();
    // Refreshes Ports from the system: each port name once (case-insensitive), in order.
    const StringList& GetPorts();

    // Called by the window when the system reports changed settings (this stands for the
    // setting-change broadcast). Takes a new snapshot; when the printers differ, it replaces
    // the snapshot, makes the printer object start afresh and raises OnPrintersChange; when
    // they do not, it raises OnPrintersChange only if the port list changed.
    void SettingsChanged();

  private:
    void RaisePrintersChange();

    std::unique_ptr<PrinterSystem> system_;
    std::unique_ptr<TZrAllPrintersInfo> allPrinters_;
    StringList ports_;
};

// The program's printer information, on the CUPS service. Created and destroyed by the
// start-up object in the program's start-up order; used before start-up or after shutdown,
// it is created on first use and lives until DestroyPrinterInfo or exit.
TZrPrinter& PrinterInfo();
void CreatePrinterInfo();
void DestroyPrinterInfo();

}  // namespace kbs
