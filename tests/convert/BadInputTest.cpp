// Paths and contents that are no ordinary style file, through the conversion that both
// programs run: each gets a clear outcome and nothing is lost.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "FolderSnapshot.h"
#include "base/Encoding.h"
#include "convert/FileConverter.h"
#include "convert/StyleUpgrade.h"
#include "style/ViewInfos.h"
#include "support/ScratchDir.h"

namespace kbs {
namespace {

namespace fs = std::filesystem;
using testing::ScratchDir;
using testing::TakeSnapshot;

// The smallest content the real upgrade accepts as a style file.
const std::string kStyle = "[Style]\r\nName=a\r\nVertical=1\r\n";

class BadInputTest : public ::testing::Test {
  protected:
    // Runs before every test, so each conversion sees the same view-info format setting.
    void SetUp() override { SetOldViewInfoFormat(true); }

    // Converts `path` and checks that the folder did not change.
    ConvertResult ExpectUntouched(const std::string& path, ConvertOutcome outcome,
                                  const std::string& reasonPart) {
        // The whole folder is compared before and after, so any stray backup, temporary file or
        // rename fails the check.
        const auto before = TakeSnapshot(dir.Path());
        const ConvertResult result = converter.ConvertFile(path);
        EXPECT_EQ(result.outcome, outcome) << path;
        EXPECT_EQ(result.path, path);
        EXPECT_NE(result.reason.find(reasonPart), std::string::npos) << result.reason;
        EXPECT_EQ(TakeSnapshot(dir.Path()), before);
        return result;
    }

    // Converts `path` and checks its new content and its backup.
    void ExpectConverted(const std::string& path, const std::string& backup) {
        const std::string oldBytes = ReadFileBytes(path);
        const ConvertResult result = converter.ConvertFile(path);
        ASSERT_EQ(result.outcome, ConvertOutcome::Converted) << result.reason;
        EXPECT_EQ(result.backupName, backup);
        EXPECT_EQ(ReadFileBytes(backup), oldBytes);
        // Converted output must start with the new header and a DefaultIndex of -1.
        EXPECT_EQ(ReadFileBytes(path).rfind("[Style]\r\nDefaultIndex=-1\r\n", 0), 0u);
    }

    ScratchDir dir;
    // Uses the real UpgradeStyleFile, so the file handling and the upgrade are checked together.
    FileConverter converter{UpgradeStyleFile};
};

TEST_F(BadInputTest, FolderIsSkippedAndNotMoved) {
    fs::create_directory(dir / "styles.sty");
    dir.Write("styles.sty/inner.sty", kStyle);
    // A folder with a style-like name, holding a file, must be neither renamed to a backup nor
    // entered.
    ExpectUntouched(dir / "styles.sty", ConvertOutcome::Skipped, "(a folder)");
}

TEST_F(BadInputTest, MissingPathIsSkipped) {
    ExpectUntouched(dir / "nothing.sty", ConvertOutcome::Skipped, "no such file");
    // A missing parent folder also reports "no such file".
    ExpectUntouched(dir / "nothing/inside.sty", ConvertOutcome::Skipped, "no such file");
}

TEST_F(BadInputTest, FifoAndDeviceAreSkippedWithoutBeingOpened) {
    ASSERT_EQ(::mkfifo((dir / "pipe.sty").c_str(), 0644), 0);
    // Opening the fifo for reading would wait for a writer: fail loudly instead of hanging.
    ::alarm(20);
    ExpectUntouched(dir / "pipe.sty", ConvertOutcome::Skipped, "(a fifo)");
    ::alarm(0);
    const ConvertResult device = converter.ConvertFile("/dev/null");
    EXPECT_EQ(device.outcome, ConvertOutcome::Skipped);
    EXPECT_NE(device.reason.find("(a device)"), std::string::npos) << device.reason;
}

TEST_F(BadInputTest, LinkIsConvertedAsItsFileAndStaysALink) {
    fs::create_directory(dir / "real");
    const std::string target = dir.Write("real/target.sty", kStyle);
    // The relative link target resolves from the link's own folder.
    fs::create_symlink("real/target.sty", dir / "link.sty");

    // The backup is named after the target and sits beside it, since the target is what gets
    // converted.
    ExpectConverted(dir / "link.sty", dir / "real/target.kbs_");

    EXPECT_TRUE(fs::is_symlink(dir / "link.sty"));
    EXPECT_EQ(fs::read_symlink(dir / "link.sty"), "real/target.sty");
    // No backup appears under the link's name.
    EXPECT_FALSE(fs::exists(dir / "link.kbs_"));
}

TEST_F(BadInputTest, DanglingLinkIsSkipped) {
    fs::create_symlink("gone.sty", dir / "link.sty");
    ExpectUntouched(dir / "link.sty", ConvertOutcome::Skipped, "the link points to no file");
}

TEST_F(BadInputTest, ContentThatIsNoStyleIsSkippedAndKept) {
    std::string garbage;
    for (int i = 0; i < 4096; ++i) {
        // i * 7919 mod 251 gives byte values 0 to 250 in a scrambled order, with no valid layout.
        garbage += static_cast<char>((i * 7919) % 251);
    }
    // Empty content, noise, a header with no keys, and a malformed header.
    const std::string cases[] = {"", garbage, "[Style]\r\n\r\n", "[style\r\nName=a\r\n"};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::string path = dir.Write("f" + std::to_string(i) + ".sty", cases[i]);
        ExpectUntouched(path, ConvertOutcome::Skipped, "not a style file");
    }
}

TEST_F(BadInputTest, InvalidCodePageBytesAreCarriedThrough) {
    // A lone lead byte and bytes that are no CP932 at all are kept as they are.
    const std::string name = "Name=\x81\x20\xFF\xFE\xA0z";
    const std::string path = dir.Write("bad.sty", "[Style]\r\n" + name + "\r\n");
    ExpectConverted(path, dir / "bad.kbs_");
    // The name line must come through byte for byte, with nothing replaced.
    EXPECT_NE(ReadFileBytes(path).find(name + "\r\n"), std::string::npos);
}

TEST_F(BadInputTest, HundredMegabyteFileIsConvertedAndKeptWhole) {
    // A style section followed by 100 MB of lines that are no keys.
    std::string big = kStyle;
    // Each line is 1 MiB minus one byte plus '\n', exactly 1 MiB. The loop stops after 100 lines,
    // because the header makes the size pass 100 MiB.
    const std::string line((1u << 20) - 1, 'x');
    while (big.size() < 100u << 20) {
        big += line + '\n';
    }
    const std::string path = dir.Write("big.sty", big);
    const ConvertResult result = converter.ConvertFile(path);
    ASSERT_EQ(result.outcome, ConvertOutcome::Converted) << result.reason;
    // EXPECT_TRUE on == avoids gtest printing both 100 MiB strings if they differ.
    EXPECT_TRUE(ReadFileBytes(dir / "big.kbs_") == big);
    // The converted file keeps only the style keys, so the non-key lines survive only in the
    // backup.
    EXPECT_LT(ReadFileBytes(path).size(), 1000u);
}

TEST_F(BadInputTest, JapaneseNamesAndDotsInFolderNames) {
    // Dots in the folder names must not be taken as the file's extension.
    fs::create_directories(dir / "作品集.v1.2/縦書き");
    const std::string japanese = dir.Write("作品集.v1.2/縦書き/原稿.スタイル", kStyle);
    const std::string noExtension = dir.Write("作品集.v1.2/縦書き/脚本", kStyle);

    ExpectConverted(japanese, dir / "作品集.v1.2/縦書き/原稿.kbs_");
    // A name with no extension gets ".kbs_" appended.
    ExpectConverted(noExtension, dir / "作品集.v1.2/縦書き/脚本.kbs_");
}

TEST_F(BadInputTest, LongPathIsNeverCut) {
    std::string folder = "";
    for (int i = 0; i < 6; ++i) {
        // Each part is 200 bytes, within a single name limit, while the whole path passes 1200
        // bytes. The backup name must come from the full path.
        folder += std::string(200, static_cast<char>('a' + i)) + "/";
    }
    fs::create_directories(dir / folder);
    const std::string path = dir.Write(folder + "style.sty", kStyle);
    ASSERT_GT(path.size(), 1200u);

    ExpectConverted(path, dir / (folder + "style.kbs_"));
}

TEST_F(BadInputTest, BackupNameTooLongForTheFolderFailsWithTheFileKept) {
    // 254 bytes plus ".kbs_" gives a 259-byte backup name, past the 255-byte name limit of common
    // file systems. The move fails with "File name too long", so the outcome is Failed and the
    // file stays untouched.
    const std::string path = dir.Write(std::string(254, 'n'), kStyle);
    ExpectUntouched(path, ConvertOutcome::Failed, "File name too long");
}

}  // namespace
}  // namespace kbs
