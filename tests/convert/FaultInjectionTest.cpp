// Each step of a conversion made to fail in turn, on real files: the dropped file must keep
// its bytes under its own name, nothing else may change, and the report must say why.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <tuple>
#include <vector>

#include "FakeUpgrade.h"
#include "FaultyFileSystem.h"
#include "FolderSnapshot.h"
#include "convert/FileConverter.h"
#include "support/ScratchDir.h"

namespace kbs {
namespace {

using testing::FakeUpgrade;
using testing::kNewStyle;
using testing::kOldStyle;
using testing::ScratchDir;
using testing::Step;
using testing::TakeSnapshot;

struct FaultCase {
    const char* name;
    Step step;
    int error;
    int occurrence;
    const char* reportSays;
};

const FaultCase kFaults[] = {
    {"Open", Step::Open, EACCES, 1, "cannot open the file"},
    {"Read", Step::Read, EIO, 1, "cannot read the file"},
    {"CloseOfTheDroppedFile", Step::Close, EIO, 1, "cannot close the file"},
    {"CreateTemp", Step::CreateTemp, EACCES, 1, "cannot create a temporary file"},
    {"Write", Step::Write, ENOSPC, 1, "cannot write the temporary file"},
    {"Flush", Step::Flush, EIO, 1, "cannot flush the temporary file"},
    {"CloseOfTheTemp", Step::Close, EIO, 2, "cannot close the temporary file"},
    {"MoveToBackup", Step::MoveToBackup, EACCES, 1, "cannot move the file to its backup name"},
    {"FinalRename", Step::PutInPlace, EIO, 1, "cannot give the temporary file"},
};

// The dropped file in a row of three, or alone.
enum class Place { Alone, SecondOfThree };

std::string NameOf(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

class FaultRow {
  protected:
    void Prepare(Place place) {
        const bool inARow = place == Place::SecondOfThree;
        if (inARow) {
            paths.push_back(dir.Write("first.sty", kOldStyle + "1"));
        }
        dropped = dir.Write("dropped.sty", kOldStyle + "2");
        paths.push_back(dropped);
        if (inARow) {
            paths.push_back(dir.Write("third.sty", kOldStyle + "3"));
        }
        dir.Write("unrelated.txt", "stays as it is");
    }

    // Converts the row, checks that the other files were converted, and leaves in `after`
    // and `expectedAfter` the folder without them (and their backups). Returns the dropped
    // file's result.
    ConvertResult ConvertRow() {
        expectedAfter = TakeSnapshot(dir.Path());
        std::vector<ConvertResult> results;
        FileConverter(FakeUpgrade, files).ConvertFiles(paths, {}, [&](const ConvertResult& r) {
            results.push_back(r);
        });
        after = TakeSnapshot(dir.Path());
        EXPECT_EQ(results.size(), paths.size());
        ConvertResult droppedResult;
        for (const ConvertResult& result : results) {
            if (result.path == dropped) {
                droppedResult = result;
                continue;
            }
            const std::string oldBytes = expectedAfter.at(NameOf(result.path));
            EXPECT_EQ(result.outcome, ConvertOutcome::Converted) << result.reason;
            EXPECT_EQ(after[NameOf(result.path)], "NEW:" + oldBytes);
            EXPECT_EQ(after[NameOf(result.backupName)], oldBytes);
            for (auto* snapshot : {&after, &expectedAfter}) {
                snapshot->erase(NameOf(result.path));
                snapshot->erase(NameOf(result.backupName));
            }
        }
        return droppedResult;
    }

    ScratchDir dir;
    testing::FaultyFileSystem files;
    std::vector<std::string> paths;
    std::string dropped;
    testing::FolderSnapshot after;
    testing::FolderSnapshot expectedAfter;
};

class FaultInjectionTest : public FaultRow,
                           public ::testing::TestWithParam<std::tuple<FaultCase, Place>> {
  protected:
    void SetUp() override { Prepare(std::get<1>(GetParam())); }
};

TEST_P(FaultInjectionTest, FailedStepLeavesTheFileAsItWasAndSaysWhy) {
    const FaultCase& fault = std::get<0>(GetParam());
    files.AddFault(dropped, fault.step, fault.error, fault.occurrence);

    const ConvertResult result = ConvertRow();

    EXPECT_EQ(files.FaultsHit(), 1);
    EXPECT_EQ(result.path, dropped);
    EXPECT_EQ(result.outcome, ConvertOutcome::Failed);
    EXPECT_NE(result.reason.find(fault.reportSays), std::string::npos) << result.reason;
    EXPECT_NE(result.reason.find(std::strerror(fault.error)), std::string::npos) << result.reason;
    // Every other entry of the folder, the dropped file included, as it was; no temporary
    // file and no backup of the dropped file.
    EXPECT_EQ(after, expectedAfter);
}

INSTANTIATE_TEST_SUITE_P(Steps, FaultInjectionTest,
                         ::testing::Combine(::testing::ValuesIn(kFaults),
                                            ::testing::Values(Place::Alone, Place::SecondOfThree)),
                         [](const auto& test) {
                             return std::string(std::get<0>(test.param).name) +
                                    (std::get<1>(test.param) == Place::Alone ? "Alone"
                                                                             : "SecondOfThree");
                         });

class CleanUpFaultTest : public FaultRow, public ::testing::TestWithParam<Place> {
  protected:
    void SetUp() override { Prepare(GetParam()); }
};

TEST_P(CleanUpFaultTest, FailedCleanUpNamesTheTemporaryFileLeftBehind) {
    files.AddFault(dropped, Step::Write, ENOSPC);
    files.AddFault(dropped, Step::CleanUp, EPERM);

    const ConvertResult result = ConvertRow();

    EXPECT_EQ(files.FaultsHit(), 2);
    EXPECT_EQ(result.outcome, ConvertOutcome::Failed);
    EXPECT_NE(result.reason.find("cannot write the temporary file"), std::string::npos);
    EXPECT_NE(result.reason.find("could not be removed"), std::string::npos) << result.reason;
    EXPECT_EQ(ReadFileBytes(dropped), kOldStyle + "2");
    // The one change: the temporary file that could not go, named in the report.
    ASSERT_EQ(after.size(), expectedAfter.size() + 1);
    for (const auto& [name, bytes] : after) {
        if (expectedAfter.count(name) == 0) {
            EXPECT_NE(result.reason.find(name), std::string::npos) << result.reason;
        } else {
            EXPECT_EQ(bytes, expectedAfter.at(name)) << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Places, CleanUpFaultTest,
                         ::testing::Values(Place::Alone, Place::SecondOfThree));

TEST(FaultInjection, FailedRenameBackAfterAFailedFinalRenameSaysWhereTheOldBytesAre) {
    // Both moves failing is the one case where the old bytes cannot return under their own
    // name: the report must point at them.
    ScratchDir dir;
    const std::string path = dir.Write("s.sty", kOldStyle);
    struct BothMovesFail final : testing::FaultyFileSystem {
        int MoveBack(const std::string&, const std::string&) override { return EIO; }
    } files;
    files.AddFault(path, Step::PutInPlace, EIO);

    const ConvertResult result = FileConverter(FakeUpgrade, files).ConvertFile(path);

    EXPECT_EQ(result.outcome, ConvertOutcome::Failed);
    EXPECT_NE(result.reason.find("the old content stays under the backup name \"" +
                                 (dir / "s.kbs_") + "\""),
              std::string::npos)
        << result.reason;
    EXPECT_EQ(ReadFileBytes(dir / "s.kbs_"), kOldStyle);
    EXPECT_EQ(TakeSnapshot(dir.Path()).size(), 1u) << "the temporary file is removed";
}

}  // namespace
}  // namespace kbs
