/*
 * Tests FileConverter, driven by FakeUpgrade on a scratch folder. Each file's bytes are
 * transformed, its old bytes are kept under a backup name, and each outcome is reported through a
 * callback in the order the files were given. Folder snapshots taken before and after prove that
 * skipped, failed and dry-run files leave the disk exactly as it was. Options turn on dry runs and
 * stopping at the first failure. The last two tests check that the system file system's moves and
 * temporary-file creation refuse to touch an existing file.
 */
#include "convert/FileConverter.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "FakeUpgrade.h"
#include "FolderSnapshot.h"
#include "support/ScratchDir.h"

namespace kbs {
namespace {

using testing::FakeUpgrade;
using testing::kNewStyle;
using testing::kOldStyle;
using testing::ScratchDir;
using testing::TakeSnapshot;

class FileConverterTest : public ::testing::Test {
  protected:
    // Collects the results ConvertFiles hands to the callback, one per converted, skipped or
    // failed file, so tests can check their count and order; with stopAtFirstError the list ends
    // at the failing file.
    std::vector<ConvertResult> ConvertAll(const std::vector<std::string>& paths,
                                          ConvertOptions options = {}) {
        std::vector<ConvertResult> results;
        converter.ConvertFiles(paths, options,
                               [&](const ConvertResult& result) { results.push_back(result); });
        return results;
    }

    ScratchDir dir;
    FileConverter converter{FakeUpgrade};
};

TEST_F(FileConverterTest, ConvertsEachFileInOrderKeepingTheOldBytesAsBackup) {
    // The names are given out of alphabetical order to show that results follow the given order;
    // "b" has no extension, so its backup is "b.kbs_", while "c.sty" gives "c.kbs_".
    const std::vector<std::string> paths = {dir.Write("c.sty", kOldStyle + "c"),
                                            dir.Write("a.sty", kOldStyle + "a"),
                                            dir.Write("b", kOldStyle + "b")};
    const auto results = ConvertAll(paths);

    ASSERT_EQ(results.size(), 3u);
    const char* backups[] = {"c.kbs_", "a.kbs_", "b.kbs_"};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(paths[i]);
        EXPECT_EQ(results[i].path, paths[i]);
        EXPECT_EQ(results[i].outcome, ConvertOutcome::Converted);
        EXPECT_EQ(results[i].backupName, dir / backups[i]);
        // Picks the tag written into file i: "cab"[0] is 'c' for c.sty, so that file must end as
        // kNewStyle + "c" and its backup as kOldStyle + "c".
        const std::string tag(1, "cab"[i]);
        EXPECT_EQ(ReadFileBytes(paths[i]), kNewStyle + tag);
        EXPECT_EQ(ReadFileBytes(dir / backups[i]), kOldStyle + tag);
    }
    // Three converted files plus three backups make six entries; a seventh would be a leftover
    // temporary file.
    EXPECT_EQ(TakeSnapshot(dir.Path()).size(), 6u) << "no temporary file may stay";
}

TEST_F(FileConverterTest, NewFileKeepsThePermissionBitsOfTheOldOne) {
    // A umask of 077 would strip group and other bits from a freshly created file, so modes such
    // as 0644 surviving show they are copied from the old file and not left to the default.
    const mode_t umaskBefore = ::umask(077);
    for (const mode_t mode : {0644, 0755, 0400, 0664}) {
        const std::string path = dir.Write("p.sty", kOldStyle);
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        EXPECT_EQ(converter.ConvertFile(path).outcome, ConvertOutcome::Converted);
        EXPECT_EQ(testing::PermissionBits(path), mode) << std::oct << mode;
        // Removes the backup so that the next round's conversion of p.sty is not skipped for a
        // taken backup name.
        std::filesystem::remove(dir / "p.kbs_");
    }
    ::umask(umaskBefore);
}

TEST_F(FileConverterTest, TakenBackupNameLeavesFileAndBackupUntouched) {
    const std::string path = dir.Write("taken.sty", kOldStyle);
    // Occupying the backup name must make the converter skip, with a reason that names both the
    // problem and the full backup path.
    dir.Write("taken.kbs_", "an earlier backup");
    const auto before = TakeSnapshot(dir.Path());

    const ConvertResult result = converter.ConvertFile(path);

    EXPECT_EQ(result.outcome, ConvertOutcome::Skipped);
    EXPECT_NE(result.reason.find("backup name"), std::string::npos) << result.reason;
    EXPECT_NE(result.reason.find(dir / "taken.kbs_"), std::string::npos) << result.reason;
    EXPECT_EQ(TakeSnapshot(dir.Path()), before);
}

TEST_F(FileConverterTest, ABackupNameTakenByAFolderOrLinkAlsoSkips) {
    const std::string folderCase = dir.Write("f.sty", kOldStyle);
    std::filesystem::create_directory(dir / "f.kbs_");
    const std::string linkCase = dir.Write("l.sty", kOldStyle);
    // A dangling link still occupies the name, so the check must look at the name itself and not
    // follow the link.
    std::filesystem::create_symlink("nowhere", dir / "l.kbs_");
    const auto before = TakeSnapshot(dir.Path());

    for (const auto& result : ConvertAll({folderCase, linkCase})) {
        EXPECT_EQ(result.outcome, ConvertOutcome::Skipped) << result.path;
    }
    EXPECT_EQ(TakeSnapshot(dir.Path()), before);
}

TEST_F(FileConverterTest, FileTheTransformRejectsIsSkippedAndNotMoved) {
    const std::string path = dir.Write("notes.txt", "just some notes");
    const auto before = TakeSnapshot(dir.Path());

    const ConvertResult result = converter.ConvertFile(path);

    EXPECT_EQ(result.outcome, ConvertOutcome::Skipped);
    // FakeUpgrade declines text that is not a style, and this comes back as Skipped with its
    // reason, not as a failure.
    EXPECT_EQ(result.reason, "not a style file");
    EXPECT_EQ(TakeSnapshot(dir.Path()), before);
}

TEST_F(FileConverterTest, ConversionErrorFailsThatFileOnlyAndNamesTheReason) {
    const std::vector<std::string> paths = {dir.Write("1.sty", kOldStyle),
                                            dir.Write("2.sty", kOldStyle + "BAD"),
                                            dir.Write("3.sty", kOldStyle)};
    const auto results = ConvertAll(paths);

    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].outcome, ConvertOutcome::Converted);
    EXPECT_EQ(results[1].outcome, ConvertOutcome::Failed);
    EXPECT_EQ(results[1].path, paths[1]);
    // The conversion error fails only 2.sty: its bytes stay as they were, no backup is made, and
    // 3.sty is still converted.
    EXPECT_EQ(results[1].reason, "'BAD' is not a valid value");
    EXPECT_EQ(ReadFileBytes(paths[1]), kOldStyle + "BAD");
    EXPECT_FALSE(std::filesystem::exists(dir / "2.kbs_"));
    EXPECT_EQ(results[2].outcome, ConvertOutcome::Converted);
}

TEST_F(FileConverterTest, WindowModeStopsAtTheFirstFailure) {
    const std::vector<std::string> paths = {
        dir.Write("1.sty", kOldStyle), dir.Write("2.sty", "BAD"), dir.Write("3.sty", kOldStyle)};
    // With stopAtFirstError, 2.sty fails, so 3.sty yields no result and keeps its old bytes with
    // no backup.
    const auto results = ConvertAll(paths, {.dryRun = false, .stopAtFirstError = true});

    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1].outcome, ConvertOutcome::Failed);
    EXPECT_EQ(ReadFileBytes(paths[0]), kNewStyle);
    EXPECT_EQ(ReadFileBytes(paths[2]), kOldStyle);
    EXPECT_FALSE(std::filesystem::exists(dir / "3.kbs_"));
}

TEST_F(FileConverterTest, DryRunReportsTheOutcomeAndTouchesNothing) {
    const std::vector<std::string> paths = {dir.Write("a.sty", kOldStyle),
                                            dir.Write("b.txt", "not a style"),
                                            dir.Write("c.sty", "BAD")};
    const auto before = TakeSnapshot(dir.Path());

    // A dry run still reports the backup name and the new bytes it would write, while the snapshot
    // shows that nothing on disk changed.
    const auto results = ConvertAll(paths, {.dryRun = true});

    EXPECT_EQ(TakeSnapshot(dir.Path()), before);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].outcome, ConvertOutcome::Converted);
    EXPECT_EQ(results[0].backupName, dir / "a.kbs_");
    EXPECT_EQ(results[0].newBytes, kNewStyle);
    EXPECT_EQ(results[1].outcome, ConvertOutcome::Skipped);
    EXPECT_EQ(results[2].outcome, ConvertOutcome::Failed);
}

TEST(SystemFileSystemTest, MovesNeverReplaceAnExistingFile) {
    ScratchDir dir;
    const std::string from = dir.Write("from", "from");
    const std::string to = dir.Write("to", "to");
    FileSystem& files = SystemFileSystem();

    // Each of the three moves returns EEXIST when the target exists, and both files keep their
    // bytes.
    EXPECT_EQ(files.MoveToBackup(from, to), EEXIST);
    EXPECT_EQ(files.PutInPlace(from, to), EEXIST);
    EXPECT_EQ(files.MoveBack(from, to), EEXIST);
    EXPECT_EQ(ReadFileBytes(from), "from");
    EXPECT_EQ(ReadFileBytes(to), "to");
}

TEST(SystemFileSystemTest, CreateTempNeverOpensAnExistingFile) {
    ScratchDir dir;
    const std::string path = dir.Write("t", "kept");
    int fd = -1;
    // CreateTemp must fail with EEXIST on an existing path and leave that file's bytes as they
    // were.
    EXPECT_EQ(SystemFileSystem().CreateTemp(path, 0644, fd), EEXIST);
    EXPECT_EQ(ReadFileBytes(path), "kept");
}

}  // namespace
}  // namespace kbs
