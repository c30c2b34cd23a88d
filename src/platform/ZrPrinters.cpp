/*
 * Keeps a snapshot of the printers that a PrinterSystem lists and answers from it: whether a
 * non-hidden printer exists, the current printer's position among the non-hidden ones, its
 * resolution, and the ports without repeats. SettingsChanged compares a fresh snapshot with the
 * old one. Only when they differ does it replace the snapshot and reset the system's printer, and
 * it notifies listeners on any change of printers or ports. The process-wide instance sits in a
 * ProcessObject built over the CUPS system.
 */
#include "platform/ZrPrinters.h"

#include <stdexcept>

#include "platform/CupsPrinterSystem.h"
#include "platform/ProcessObject.h"

namespace kbs {
namespace {

constinit ProcessObject<TZrPrinter> printerInfo([] {
    return std::make_unique<TZrPrinter>(std::make_unique<CupsPrinterSystem>());
});

}  // namespace

TZrAllPrintersInfo::TZrAllPrintersInfo(PrinterSystem& system) : entries_(system.EnumPrinters()) {}

TZrPrinter::TZrPrinter(std::unique_ptr<PrinterSystem> system)
    : system_(std::move(system)), allPrinters_(std::make_unique<TZrAllPrintersInfo>(*system_)) {}

bool TZrPrinter::HasPrinter() const {
    for (std::uint32_t i = 0; i < allPrinters_->Count(); ++i) {
        if (!allPrinters_->IsHidden(i)) {
            return true;
        }
    }
    return false;
}

void TZrPrinter::CheckNoPrinter() const {
    if (!HasPrinter()) {
        throw EZrPrinterNoPrinter();
    }
}

std::int32_t TZrPrinter::GetIndex() {
    CheckNoPrinter();
    const int index = system_->PrinterIndex();
    if (index == -1) {
        return -1;
    }
    const TZrAllPrintersInfo& all = *allPrinters_;
    if (index >= 0 && static_cast<std::uint32_t>(index) < all.Count() &&
        all.IsHidden(static_cast<std::uint32_t>(index))) {
        throw EZrPrinterIllegalIndex();
    }
    const std::string device = system_->CurrentDevice();
    // Hidden entries before the match are subtracted: with entries A (hidden), B and C and current
    // device C, the result is 2 - 1 = 1.
    std::int32_t hiddenBefore = 0;
    for (std::uint32_t i = 0; i < all.Count(); ++i) {
        if (all.PrinterName(i) == device) {
            return static_cast<std::int32_t>(i) - hiddenBefore;
        }
        hiddenBefore += all.IsHidden(i) ? 1 : 0;
    }
    throw std::logic_error("TZrPrinter.GetIndex: the current printer is not in the snapshot");
}

PrinterResolution TZrPrinter::GetResolution() {
    CheckNoPrinter();
    return system_->CurrentResolution();
}

const StringList& TZrPrinter::GetPorts() {
    const std::vector<std::string> names = system_->EnumPorts();
    // A name that IndexOf already finds is skipped, so a repeated port keeps only its first
    // position.
    ports_.BeginUpdate();
    ports_.Clear();
    for (const std::string& name : names) {
        if (ports_.IndexOf(name) < 0) {
            ports_.Add(name);
        }
    }
    ports_.EndUpdate();
    return ports_;
}

void TZrPrinter::SettingsChanged() {
    auto fresh = std::make_unique<TZrAllPrintersInfo>(*system_);
    if (allPrinters_->SameAs(*fresh)) {
        // The ports are compared before and after a refresh, because an unchanged printer list can
        // still come with changed ports.
        const std::vector<std::string> before = ports_.Items();
        if (GetPorts().Items() != before) {
            RaisePrintersChange();
        }
        return;
    }
    // The system is reset and the new snapshot stored before listeners run, so they see the new
    // state.
    system_->ResetPrinter();
    allPrinters_ = std::move(fresh);
    RaisePrintersChange();
}

void TZrPrinter::RaisePrintersChange() {
    if (OnPrintersChange) {
        OnPrintersChange(*this);
    }
}

TZrPrinter& PrinterInfo() {
    return printerInfo.Get();
}
void CreatePrinterInfo() {
    printerInfo.Create();
}
void DestroyPrinterInfo() {
    printerInfo.Destroy();
}

}  // namespace kbs
