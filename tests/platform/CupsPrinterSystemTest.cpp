/*
 * Tests the CUPS-backed printer service: the parsing of resolution strings, and how
 * CupsPrinterSystem and TZrPrinter behave when no CUPS scheduler can be reached. For each test,
 * the fixture points the CUPS client at a socket path inside a fresh temporary folder, then
 * restores the default server afterwards.
 */
#include "platform/CupsPrinterSystem.h"

#include <cups/cups.h>
#include <gtest/gtest.h>

#include "platform/TempFolder.h"
#include "platform/ZrPrinters.h"

namespace kbs {
namespace {

TEST(ParseResolution, ReadsDotsPerInchAndPerCentimetre) {
    struct Case {
        const char* text;
        std::optional<PrinterResolution> resolution;
    };
    // dpcm values are converted to dots per inch and rounded: 118 × 2.54 = 299.72 gives 300, and
    // 236 × 2.54 = 599.44 gives 599. A missing unit, zero, a missing second number, a trailing
    // blank, a sign and a number that is too large are all rejected.
    for (const Case& c : std::initializer_list<Case>{
             {"600dpi", PrinterResolution{600, 600}},
             {"600x1200dpi", PrinterResolution{600, 1200}},
             {"118dpcm", PrinterResolution{300, 300}},
             {"236x118dpcm", PrinterResolution{599, 300}},
             {"600", std::nullopt},
             {"dpi", std::nullopt},
             {"0dpi", std::nullopt},
             {"600xdpi", std::nullopt},
             {"600dpi ", std::nullopt},
             {"-600dpi", std::nullopt},
             {"1234567890dpi", std::nullopt},
             {"", std::nullopt},
         }) {
        SCOPED_TRACE(c.text);
        const std::optional<PrinterResolution> parsed = ParseResolution(c.text);
        ASSERT_EQ(parsed.has_value(), c.resolution.has_value());
        if (parsed) {
            EXPECT_EQ(parsed->X, c.resolution->X);
            EXPECT_EQ(parsed->Y, c.resolution->Y);
        }
    }
}

// Points this thread's CUPS client at a scheduler socket that does not exist.
class NoScheduler : public ::testing::Test {
  protected:
    void SetUp() override { cupsSetServer(folder_.Path("no-cupsd.sock").c_str()); }
    // Passing nullptr returns the client to its default server, so later tests are unaffected.
    void TearDown() override { cupsSetServer(nullptr); }
    test::TempFolder folder_;
};

TEST_F(NoScheduler, MachineWithoutCupsHasNoPrinter) {
    CupsPrinterSystem system;
    EXPECT_TRUE(system.EnumPrinters().empty());
    EXPECT_TRUE(system.EnumPorts().empty());
    // No printer is current, and the resolution falls back to 300 dpi.
    EXPECT_EQ(system.PrinterIndex(), -1);
    EXPECT_EQ(system.CurrentDevice(), "");
    EXPECT_EQ(system.CurrentResolution().X, 300);

    TZrPrinter printer(std::make_unique<CupsPrinterSystem>());
    EXPECT_FALSE(printer.HasPrinter());
    // With no printer, asking for a resolution throws, while SettingsChanged completes and the
    // port list stays empty.
    EXPECT_THROW(printer.GetResolution(), EZrPrinterNoPrinter);
    printer.SettingsChanged();
    EXPECT_EQ(printer.GetPorts().Count(), 0u);
}

TEST_F(NoScheduler, GlobalPrinterInfoIsMadeOnFirstUseAndAfresh) {
    // Destroying first makes the PrinterInfo call below the one that creates the global object.
    DestroyPrinterInfo();
    TZrPrinter& first = PrinterInfo();
    EXPECT_FALSE(first.HasPrinter());
    EXPECT_EQ(&PrinterInfo(), &first);
    first.OnPrintersChange = [](TZrPrinter&) {};
    // CreatePrinterInfo replaces the object with a new one, so the handler set on the old one is
    // gone.
    CreatePrinterInfo();
    EXPECT_FALSE(PrinterInfo().OnPrintersChange);
    // Leaves no global printer object behind for other tests.
    DestroyPrinterInfo();
}

}  // namespace
}  // namespace kbs
