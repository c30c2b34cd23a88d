// kbs-upgrade as a user runs it, on real files in a scratch folder.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "RunProgram.h"
#include "support/ScratchDir.h"

namespace kbs {
namespace {

namespace fs = std::filesystem;
using testing::RunUpgrade;
using testing::ScratchDir;

// KBS_TEST_DATA_DIR comes from the build. The golden folder pairs each name.kbs input with a
// name.expected output.
const fs::path kGolden = fs::path(KBS_TEST_DATA_DIR) / "golden";

// Copies every file of `from` with the extension `extension` into `to`; returns the copies.
std::vector<std::string> CopyFiles(const fs::path& from, const std::string& extension,
                                   const ScratchDir& to) {
    std::vector<std::string> copies;
    for (const auto& entry : fs::directory_iterator(from)) {
        if (entry.path().extension() == extension) {
            // The copy goes into the scratch folder under the same file name; its path is kept for
            // the run.
            copies.push_back(to / entry.path().filename().string());
            fs::copy_file(entry.path(), copies.back());
        }
    }
    // Sorting makes the order independent of directory iteration, which has no defined order.
    std::sort(copies.begin(), copies.end());
    return copies;
}

// Cuts from.size() bytes off the end and appends `to`, so "/t/a.sty" with ".sty" and ".kbs_" gives
// "/t/a.kbs_". The tail is not compared with `from`, so the path must end with it.
std::string Replaced(std::string path, const std::string& from, const std::string& to) {
    return path.substr(0, path.size() - from.size()) + to;
}

TEST(KbsUpgrade, ConvertsTheGoldenFilesByteForByteInOneRun) {
    ScratchDir dir;
    std::vector<std::string> files = CopyFiles(kGolden, ".kbs", dir);
    // At least five golden files are needed, so an empty or wrong folder cannot pass with nothing
    // checked.
    ASSERT_GE(files.size(), 5u);
    // Plain files after rich ones: nothing of one file may carry into the next.
    std::reverse(files.begin(), files.end());

    // All files go to one process, so state left over from one file would show in the next.
    const auto run = RunUpgrade(files);

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    std::string lines;
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const std::string name = fs::path(file).stem().string();
        // The file must now match its .expected twin byte for byte. The backup, the name plus "_"
        // (.kbs becomes .kbs_), must hold the untouched input.
        EXPECT_EQ(ReadFileBytes(file), ReadFileBytes((kGolden / (name + ".expected")).string()));
        EXPECT_EQ(ReadFileBytes(file + "_"), ReadFileBytes((kGolden / (name + ".kbs")).string()));
        // One line per file, in argument order, is expected on stdout.
        lines += "converted " + file + " (backup: " + file + "_)\n";
    }
    EXPECT_EQ(run.out, lines);
}

TEST(KbsUpgrade, ConvertsTheBundledExamples) {
    ScratchDir dir;
    const auto files = CopyFiles(KBS_EXAMPLES_DIR, ".sty", dir);
    ASSERT_GE(files.size(), 3u);

    const auto run = RunUpgrade(files);

    EXPECT_EQ(run.status, 0) << run.err;
    for (const std::string& file : files) {
        const std::string converted = ReadFileBytes(file);
        // rfind(prefix, 0) == 0 tests that the converted file starts with the new header.
        EXPECT_EQ(converted.rfind("[Style]\r\nDefaultIndex=", 0), 0u) << file;
        EXPECT_NE(converted.find("\r\nVersion=1.04\r\n"), std::string::npos) << file;
        // The backup swaps .sty for .kbs_ and must equal the bundled original, not the scratch
        // copy after conversion.
        EXPECT_EQ(ReadFileBytes(Replaced(file, ".sty", ".kbs_")),
                  ReadFileBytes((fs::path(KBS_EXAMPLES_DIR) / fs::path(file).filename()).string()));
    }
}

class KbsUpgradeRun : public ::testing::Test {
  protected:
    std::string Old(const std::string& name) {
        // Writes old-layout content under the given name in the scratch folder and returns the
        // full path.
        return dir.Write(name, ReadFileBytes((kGolden / "user-horizontal.kbs").string()));
    }
    std::string BadColour(const std::string& name) {
        // A Normal entry with "notacolour" where a colour belongs, so the upgrade reports a
        // conversion error for it.
        return dir.Write(name, "[Style]\r\nNormal=1,,0,0,notacolour,,\r\n");
    }

    ScratchDir dir;
};

TEST_F(KbsUpgradeRun, GoesOnAfterAFailureAndExitsTwo) {
    const std::string bad = BadColour("bad.sty");
    const std::string badBytes = ReadFileBytes(bad);
    const std::string good = Old("good.sty");

    // The failing file comes first, to show that the missing and good files are still handled
    // after it. Any failure makes the status 2.
    const auto run = RunUpgrade({bad, dir / "missing.sty", good});

    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("kbs-upgrade: " + bad + ": "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("notacolour"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "skipped " + (dir / "missing.sty") + ": no such file\n" + "converted " +
                           good + " (backup: " + (dir / "good.kbs_") + ")\n");
    // The failed file keeps its bytes and gets no backup.
    EXPECT_EQ(ReadFileBytes(bad), badBytes);
    EXPECT_FALSE(fs::exists(dir / "bad.kbs_"));
}

TEST_F(KbsUpgradeRun, ExitsOneWhenSomeWereSkippedAndNoneFailed) {
    const std::string good = Old("good.sty");
    const std::string current =
        dir.Write("current.sty", ReadFileBytes((kGolden / "user-vertical.expected").string()));
    fs::create_directory(dir / "folder.sty");
    dir.Write("taken.sty", "[Style]\r\nName=x\r\n");
    // The backup name is already taken. The conversion must be skipped rather than overwrite the
    // older backup.
    dir.Write("taken.kbs_", "an older backup");

    const auto run = RunUpgrade({good, current, dir / "folder.sty", dir / "taken.sty"});

    // Status 1 means some files were skipped and none failed; nothing goes to stderr.
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find("skipped " + current + ": already in the current layout\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("skipped " + (dir / "folder.sty") + ": not a regular file (a folder)"),
              std::string::npos);
    EXPECT_NE(run.out.find("skipped " + (dir / "taken.sty") + ": the backup name"),
              std::string::npos);
    EXPECT_EQ(ReadFileBytes(dir / "taken.kbs_"), "an older backup");
}

TEST_F(KbsUpgradeRun, FifoIsSkippedWithoutWaiting) {
    ASSERT_EQ(::mkfifo((dir / "pipe.sty").c_str(), 0644), 0);
    // RunUpgrade kills the program after 20 seconds and reports -1, so a hang on the fifo fails
    // this check rather than blocking the suite.
    const auto run = RunUpgrade({dir / "pipe.sty", "/dev/null"}, std::chrono::seconds(20));
    EXPECT_EQ(run.status, 1) << "a status of -1 means it hung";
    EXPECT_EQ(run.out, "skipped " + (dir / "pipe.sty") + ": not a regular file (a fifo)\n" +
                           "skipped /dev/null: not a regular file (a device)\n");
}

TEST_F(KbsUpgradeRun, DryRunReportsAndTouchesNothing) {
    const std::string good = Old("good.sty");
    const std::string bad = BadColour("bad.sty");
    const auto before = ReadFileBytes(good);

    for (const char* option : {"-n", "--dry-run"}) {
        const auto run = RunUpgrade({option, good, bad});
        // The failure still sets status 2 on a dry run. Only the good file is reported, as "would
        // convert".
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "would convert " + good + " (backup: " + (dir / "good.kbs_") + ")\n");
        EXPECT_NE(run.err.find(bad), std::string::npos);
    }
    EXPECT_EQ(ReadFileBytes(good), before);
    // Only good.sty and bad.sty remain: a dry run writes no backup and no temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 2);
}

TEST_F(KbsUpgradeRun, StdoutGetsTheConvertedBytesOnly) {
    const std::string a = Old("a.sty");
    const std::string b =
        dir.Write("b.sty", ReadFileBytes((kGolden / "builtin-blackboard.kbs").string()));
    const std::string notes = dir.Write("notes.txt", "no style");

    // With --stdout, converted bytes go to stdout in argument order, and the skip notice for
    // notes.txt goes to stderr.
    const auto run = RunUpgrade({"--stdout", a, notes, b});

    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, ReadFileBytes((kGolden / "user-horizontal.expected").string()) +
                           ReadFileBytes((kGolden / "builtin-blackboard.expected").string()));
    EXPECT_NE(run.err.find("skipped " + notes), std::string::npos) << run.err;
    // Three entries mean no file was replaced and no backup was written.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 3);
}

TEST_F(KbsUpgradeRun, DoubleDashEndsTheOptions) {
    // Writes a file literally named -n. The run then happens inside the scratch folder so the
    // relative name resolves.
    Old("-n");
    const auto run = RunUpgrade({"--", "-n"}, std::chrono::seconds(60), dir.Path().string());
    EXPECT_EQ(run.status, 0) << run.err;
    // After "--", "-n" is a file name, so it is converted instead of switching on a dry run.
    EXPECT_EQ(run.out, "converted -n (backup: -n.kbs_)\n");
    EXPECT_TRUE(fs::exists(dir / "-n.kbs_"));
}

struct CommandLineCase {
    std::vector<std::string> args;
    int status;
    const char* out;
    const char* err;
};

class KbsUpgradeCommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(KbsUpgradeCommandLine, AnswersWithTheRightTextAndStatus) {
    const auto run = RunUpgrade(GetParam().args);
    EXPECT_EQ(run.status, GetParam().status);
    // Only prefixes are compared, since the help text continues past its first line.
    EXPECT_EQ(run.out.rfind(GetParam().out, 0), 0u) << run.out;
    EXPECT_EQ(run.err.rfind(GetParam().err, 0), 0u) << run.err;
}

// Help wins even when a file is given. A missing file list is an error, even after -n.
INSTANTIATE_TEST_SUITE_P(
    Options, KbsUpgradeCommandLine,
    ::testing::Values(CommandLineCase{{"--version"}, 0, "kbs-upgrade 1.04\n", ""},
                      CommandLineCase{{"--help"}, 0, "Usage: kbs-upgrade [options] FILE...", ""},
                      CommandLineCase{{"-h", "x"}, 0, "Usage: kbs-upgrade", ""},
                      CommandLineCase{{}, 2, "", "kbs-upgrade: no files given\n"},
                      CommandLineCase{{"-n"}, 2, "", "kbs-upgrade: no files given\n"},
                      CommandLineCase{
                          {"--bogus", "x.sty"}, 2, "", "kbs-upgrade: unknown option '--bogus'\n"}));

}  // namespace
}  // namespace kbs
