/*
 * Tests TZrPrinter and TZrAllPrintersInfo against a FakePrinterSystem whose printer list, current
 * index, device name, ports and listing failure the tests set directly. TZrPrinter keeps a
 * snapshot of all printers as a TZrAllPrintersInfo. Entries carrying kHidden are not usable, and
 * GetIndex maps the system's current device name to a position among the usable entries only.
 * SettingsChanged compares a fresh listing and the current ports with what it holds and raises
 * OnPrintersChange when they differ. When the printers differ it also resets the printer object,
 * which the fake counts in resets, while a change in ports alone does not.
 */
#include "platform/ZrPrinters.h"

#include <gtest/gtest.h>

#include "platform/FakePrinterSystem.h"

namespace kbs {
namespace {

constexpr std::uint32_t kHidden = kPrinterAttributeHidden;

class ZrPrinterTest : public ::testing::Test {
  protected:
    // Makes the printer information on the fake, which the test keeps scripting.
    TZrPrinter& Make(std::vector<PrinterEntry> printers) {
        auto fake = std::make_unique<test::FakePrinterSystem>();
        fake->printers = std::move(printers);
        // The pointer is taken before the move, because after moving the unique_ptr into
        // TZrPrinter, fake is empty.
        fake_ = fake.get();
        printer_ = std::make_unique<TZrPrinter>(std::move(fake));
        printer_->OnPrintersChange = [this](TZrPrinter& sender) {
            EXPECT_EQ(&sender, printer_.get());
            ++changes_;
        };
        return *printer_;
    }

    test::FakePrinterSystem* fake_ = nullptr;
    std::unique_ptr<TZrPrinter> printer_;
    int changes_ = 0;
};

// An empty list and a list whose entries are all hidden both count as having no printer. "B"
// carries kHidden plus another bit and is still hidden. Each of the three calls must throw
// EZrPrinterNoPrinter with the same message, even though the fake reports index 0 on "A".
TEST_F(ZrPrinterTest, WithoutUsablePrinterTheChecksRaiseNoPrinter) {
    for (const auto& printers : {std::vector<PrinterEntry>{},
                                 std::vector<PrinterEntry>{{"A", kHidden}, {"B", kHidden | 1}}}) {
        TZrPrinter& printer = Make(printers);
        fake_->index = 0;
        fake_->device = "A";
        EXPECT_FALSE(printer.HasPrinter());
        for (const auto& check : std::initializer_list<std::function<void()>>{
                 [&] { printer.CheckNoPrinter(); }, [&] { printer.GetIndex(); },
                 [&] { printer.GetResolution(); }}) {
            try {
                check();
                ADD_FAILURE() << "no error";
            } catch (const EZrPrinterNoPrinter& error) {
                EXPECT_STREQ(error.what(), "TZrPrinter.CheckNoPrinter: No Printer");
            }
        }
    }
}

TEST_F(ZrPrinterTest, IndexCountsUsablePrintersOnly) {
    // "H" is hidden at system index 0, so system index 2 ("B") maps to 1 and system index 1 ("A")
    // maps to 0.
    TZrPrinter& printer = Make({{"H", kHidden}, {"A", 0}, {"B", 0}});
    EXPECT_TRUE(printer.HasPrinter());
    fake_->index = 2;
    fake_->device = "B";
    EXPECT_EQ(printer.GetIndex(), 1);
    fake_->index = 1;
    fake_->device = "A";
    EXPECT_EQ(printer.GetIndex(), 0);
}

TEST_F(ZrPrinterTest, IndexFollowsTheCurrentDeviceName) {
    // Among the usable entries A, B and b, "b" is at position 2. It is found by exact name,
    // distinct from "B".
    TZrPrinter& printer = Make({{"A", 0}, {"H", kHidden}, {"B", 0}, {"b", 0}});
    fake_->index = 7;  // beyond the snapshot: the name decides
    fake_->device = "b";
    EXPECT_EQ(printer.GetIndex(), 2);
}

TEST_F(ZrPrinterTest, NoCurrentPrinterGivesMinusOne) {
    TZrPrinter& printer = Make({{"A", 0}});
    // The system's -1 passes through as -1, with no lookup of a device name.
    fake_->index = -1;
    EXPECT_EQ(printer.GetIndex(), -1);
}

// The current device names a hidden entry, which has no usable position, so GetIndex throws
// EZrPrinterIllegalIndex.
TEST_F(ZrPrinterTest, CurrentIndexOnAHiddenEntryIsIllegal) {
    TZrPrinter& printer = Make({{"A", 0}, {"H", kHidden}});
    fake_->index = 1;
    fake_->device = "H";
    try {
        printer.GetIndex();
        FAIL() << "no error";
    } catch (const EZrPrinterIllegalIndex& error) {
        EXPECT_STREQ(error.what(), "TZrPrinter.GetIndex: Printers.PrinterIndex is Illegal");
    }
}

// The snapshot holds only "A", and "a" does not match it, so the lookup fails with a
// std::logic_error.
TEST_F(ZrPrinterTest, CurrentDeviceMissingFromTheSnapshotIsAnInternalError) {
    TZrPrinter& printer = Make({{"A", 0}});
    fake_->index = 0;
    fake_->device = "a";  // names compare exactly
    EXPECT_THROW(printer.GetIndex(), std::logic_error);
}

TEST_F(ZrPrinterTest, ResolutionIsTheCurrentPrinters) {
    TZrPrinter& printer = Make({{"A", 0}});
    // The test sets no resolution, so 600 and 1200 come from the fake's current printer.
    const PrinterResolution resolution = printer.GetResolution();
    EXPECT_EQ(resolution.X, 600);
    EXPECT_EQ(resolution.Y, 1200);
}

// Ports() returns the stored list without asking the system, so it is empty before GetPorts runs.
// GetPorts drops repeats regardless of letter case and keeps the first spelling in first-seen
// order. A later call replaces the whole list.
TEST_F(ZrPrinterTest, PortsAreListedOnceEachInOrder) {
    TZrPrinter& printer = Make({{"A", 0}});
    EXPECT_EQ(printer.Ports().Count(), 0u);
    fake_->ports = {"usb://b", "ipp://a", "USB://B", "ipp://a", "file:/dev/null"};
    EXPECT_EQ(printer.GetPorts().Items(),
              (std::vector<std::string>{"usb://b", "ipp://a", "file:/dev/null"}));
    fake_->ports = {"ipp://a"};
    EXPECT_EQ(printer.GetPorts().Items(), std::vector<std::string>{"ipp://a"});
}

// SameAs holds only when both lists have the same length, the same names compared by letter case,
// the same attributes and the same order. Each case is checked in both directions, and an empty
// list differs from a non-empty one.
TEST(ZrAllPrintersInfo, SameAsComparesNamesAttributesAndOrder) {
    test::FakePrinterSystem fake;
    fake.printers = {{"A", 0}, {"B", kHidden}};
    const TZrAllPrintersInfo base(fake);
    EXPECT_EQ(base.Count(), 2u);
    EXPECT_EQ(base.PrinterName(1), "B");
    EXPECT_EQ(base.PrinterAttributes(1), kHidden);
    struct Case {
        std::vector<PrinterEntry> printers;
        bool same;
    };
    for (const Case& c : std::initializer_list<Case>{
             {{{"A", 0}, {"B", kHidden}}, true},
             {{{"A", 0}}, false},
             {{{"A", 0}, {"B", kHidden}, {"C", 0}}, false},
             {{{"A", 0}, {"b", kHidden}}, false},
             {{{"A", 0}, {"B", 0}}, false},
             {{{"B", kHidden}, {"A", 0}}, false},
             {{}, false},
         }) {
        fake.printers = c.printers;
        const TZrAllPrintersInfo other(fake);
        EXPECT_EQ(base.SameAs(other), c.same);
        EXPECT_EQ(other.SameAs(base), c.same);
    }
}

TEST_F(ZrPrinterTest, UnchangedPrintersAndPortsRaiseNothing) {
    TZrPrinter& printer = Make({{"A", 0}});
    fake_->ports = {"usb://a"};
    // GetPorts stores the current ports first, so SettingsChanged finds neither the ports nor the
    // printers changed.
    printer.GetPorts();
    printer.SettingsChanged();
    EXPECT_EQ(changes_, 0);
    EXPECT_EQ(fake_->resets, 0);
}

TEST_F(ZrPrinterTest, FirstChangeWithPortsReportsAChange) {
    // Ports start empty, so the first look at existing ports differs from them.
    TZrPrinter& printer = Make({{"A", 0}});
    fake_->ports = {"usb://a"};
    printer.SettingsChanged();
    EXPECT_EQ(changes_, 1);
    EXPECT_EQ(printer.Ports().Items(), std::vector<std::string>{"usb://a"});
    // The ports are now stored, so a second call with nothing changed raises nothing.
    printer.SettingsChanged();
    EXPECT_EQ(changes_, 1);
}

TEST_F(ZrPrinterTest, ChangedPortsAloneRaiseOnceAndKeepThePrinterObject) {
    TZrPrinter& printer = Make({{"A", 0}});
    fake_->ports = {"usb://a", "usb://b"};
    printer.GetPorts();
    // The same ports in another order count as changed, so OnPrintersChange fires once. The
    // printer list is equal, so the printer object is not reset.
    fake_->ports = {"usb://b", "usb://a"};
    printer.SettingsChanged();
    EXPECT_EQ(changes_, 1);
    EXPECT_EQ(fake_->resets, 0);
}

TEST_F(ZrPrinterTest, AddedPrinterReplacesSnapshotAndPrinterObject) {
    TZrPrinter& printer = Make({{"A", 0}});
    // A new printer makes the fresh listing differ, so the snapshot is replaced and the printer
    // object is reset once. GetIndex then resolves "B" in the new snapshot.
    fake_->printers.push_back({"B", 0});
    printer.SettingsChanged();
    EXPECT_EQ(changes_, 1);
    EXPECT_EQ(fake_->resets, 1);
    ASSERT_EQ(printer.AllPrinters().Count(), 2u);
    EXPECT_EQ(printer.AllPrinters().PrinterName(1), "B");
    fake_->index = 1;
    fake_->device = "B";
    EXPECT_EQ(printer.GetIndex(), 1);
}

TEST_F(ZrPrinterTest, ChangeWithoutSubscriberAndFailedListingLeaveSnapshotAlone) {
    TZrPrinter& printer = Make({{"A", 0}});
    // Clearing the handler must not make SettingsChanged fail on the emptied list.
    printer.OnPrintersChange = nullptr;
    fake_->printers = {};
    printer.SettingsChanged();
    EXPECT_FALSE(printer.HasPrinter());
    fake_->printers = {{"A", 0}};
    // When listing fails, std::runtime_error reaches the caller, and HasPrinter stays false even
    // though the fake now lists "A".
    fake_->failListing = true;
    EXPECT_THROW(printer.SettingsChanged(), std::runtime_error);
    EXPECT_FALSE(printer.HasPrinter());
}

}  // namespace
}  // namespace kbs
