/*
 * Tests TVerInfo, which finds a version block in a program file and answers lookups of its values
 * by path. A default-constructed TVerInfo reads the running test program, and a TVerInfo built
 * from a path reads that file, where the block sits in a ".kbs_version" section of an ELF image.
 * Files without a readable block, and blocks that are damaged, must leave every accessor empty.
 * The tests build their own blocks with BuildVersionBlock so they can place them in ELF images of
 * every word size and byte order. A last test checks how VersionPart splits version text at dots.
 */
#include "platform/VerInfos.h"

#include <gtest/gtest.h>

#include <array>

#include "base/NumberText.h"
#include "platform/ElfImage.h"
#include "platform/ProgramPath.h"
#include "platform/TempFolder.h"
#include "platform/VersionBlock.h"

namespace kbs {
namespace {

// Prefix of the string-value paths for the language and code page that the blocks here carry.
// StringPath appends a value name to it, so "ProductVersion" becomes
// "\StringFileInfo\041103A4\ProductVersion".
constexpr std::string_view kStrings = "\\StringFileInfo\\041103A4\\";
// Binary value stored under "\VarFileInfo\Translation" in kOtherEntries. Without that entry LangId
// stays empty and the getters that build StringFileInfo paths find nothing, as
// WithoutTranslationStringsAreNotFound shows.
constexpr std::string_view kTranslation{"\x11\x04\xA4\x03", 4};

std::string StringPath(const char* name) {
    return std::string(kStrings) + name;
}

TEST(VerInfoOwnProgram, CarriesTheProjectsVersionBlock) {
    const TVerInfo info;
    EXPECT_GT(info.DataSize(), 0);
    EXPECT_EQ(info.LangId(), "0411");
    EXPECT_EQ(info.CodePage(), "03A4");
    EXPECT_EQ(info.GetFileVersion(), "1.0.4.1");
    EXPECT_EQ(info.GetVersionValue(StringPath("ProductVersion")), "1.0.0.0");
    // The stored value is a lone NUL (see the next test), and this getter returns it as an empty
    // string.
    EXPECT_EQ(info.GetInternalName(), "");
    EXPECT_EQ(info.GetMajorVersion(), "1");
    EXPECT_EQ(info.GetMinorVersion(), "0");
    EXPECT_EQ(info.GetReleaseVersion(), "4");
}

// QueryValue returns the raw stored bytes, so an empty value shows as one NUL byte. A name the
// block lacks, such as SpecialBuild, gives no value at all rather than an empty one.
TEST(VerInfoOwnProgram, StandardStringsArePresentAndEmpty) {
    const TVerInfo info;
    for (const char* name : {"CompanyName", "FileDescription", "InternalName", "LegalCopyright",
                             "OriginalFilename", "ProductName", "Comments"}) {
        SCOPED_TRACE(name);
        const std::optional<std::string_view> value = info.QueryValue(StringPath(name));
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(*value, std::string_view("\0", 1));
    }
    EXPECT_FALSE(info.QueryValue(StringPath("SpecialBuild")).has_value());
}

TEST(VerInfoOwnProgram, EmptyNameMeansTheRunningProgramsFile) {
    const TVerInfo byDefault;
    const TVerInfo byName(ProgramFileName());
    // Both objects read the same file, so their data compare equal byte for byte.
    EXPECT_EQ(byDefault.Data(), byName.Data());
}

TEST(VerInfoOwnProgram, AppVersionIsOnePointZeroFour) {
    // The expected values match joining the major part, a dot, then the minor and release parts:
    // "1" + "." + "0" + "4" gives "1.04".
    EXPECT_DOUBLE_EQ(AppVersion(), 1.04);
    EXPECT_EQ(AppVersionText(), "1.04");
}

// DestroyVerInfo runs before any use, yet AppVersionText still answers, so the global instance is
// recreated on demand. Two calls to VerInfo() after CreateVerInfo return the same object, and
// VerInfo() after a second destroy still yields a working instance.
TEST(VerInfoGlobal, IsCreatedOnFirstUseAndAfterDestruction) {
    DestroyVerInfo();
    EXPECT_EQ(AppVersionText(), "1.04");
    CreateVerInfo();
    const TVerInfo* created = &VerInfo();
    EXPECT_EQ(&VerInfo(), created);
    EXPECT_EQ(VerInfo().GetFileVersion(), "1.0.4.1");
    DestroyVerInfo();
    EXPECT_EQ(VerInfo().GetFileVersion(), "1.0.4.1");
}

// Every accessor must report nothing when no block was found, whatever the reason.
void ExpectNoVersion(const TVerInfo& info) {
    EXPECT_EQ(info.DataSize(), 0);
    EXPECT_EQ(info.LangId(), "");
    EXPECT_EQ(info.CodePage(), "");
    EXPECT_EQ(info.GetFileVersion(), "");
    EXPECT_EQ(info.GetVersionValue("\\VarFileInfo\\Translation"), "");
    // The text is a lone "." then, which is no number.
    EXPECT_EQ(VersionNumber(info), 0.0);
}

// Each file lacks a usable block in a different way: the system shell, a text file that merely
// contains the version words, a missing path, the folder path itself, an empty file, an ELF image
// with no version section, that image cut to 40 bytes, and the image with its last ten bytes
// removed.
TEST(VerInfoWithoutBlock, FilesOfEveryKindGiveNothing) {
    const test::TempFolder folder;
    const test::ElfImage otherSections{true, false, {{".text", "code"}, {".data", "data"}}};
    const std::string elf = otherSections.Bytes();
    for (const std::string& file :
         {std::string("/bin/sh"), folder.Write("notes.txt", "FileVersion 1.0.4.1\n"),
          folder.Path("missing"), folder.Path(""), folder.Write("empty", ""),
          folder.Write("other.elf", elf), folder.Write("cut.elf", elf.substr(0, 40)),
          folder.Write("headerless.elf", elf.substr(0, elf.size() - 10))}) {
        SCOPED_TRACE(file);
        ExpectNoVersion(TVerInfo(file));
    }
}

// Copies the built block into a string so tests can pad, truncate and patch it byte by byte.
template <std::size_t Size>
std::string ToBytes(const std::array<unsigned char, Size>& block) {
    return std::string(block.begin(), block.end());
}

constexpr std::array kOtherEntries{
    VersionEntry::Text("\\StringFileInfo\\041103A4\\FileVersion", " 2.1.0.0 \t"),
    VersionEntry::Text("\\StringFileInfo\\041103A4\\InternalName", {"KBS\0hidden", 10}),
    VersionEntry::Binary("\\VarFileInfo\\Translation", kTranslation),
};
// Byte length of the built block. DataSize must report exactly this even when padding follows the
// block in its section.
constexpr std::size_t kOtherSize = VersionBlockSize(kOtherEntries);
const std::string kOtherBlock =
    ToBytes(BuildVersionBlock<VersionBlockSize(kOtherEntries)>(kOtherEntries));

class VerInfoOfFile : public ::testing::Test {
  protected:
    // Writes the block as the ".kbs_version" section next to a ".text" section, always to the same
    // file "program" in the fixture's folder, so each call overwrites the previous image. It
    // returns the file's path.
    std::string WriteElf(const std::string& section, bool wide = true, bool bigEndian = false) {
        const test::ElfImage image{wide, bigEndian, {{".text", "code"}, {".kbs_version", section}}};
        return folder_.Write("program", image.Bytes());
    }
    test::TempFolder folder_;
};

TEST_F(VerInfoOfFile, ReadsTheBlockInEveryWordSizeAndByteOrder) {
    for (const bool wide : {true, false}) {
        for (const bool bigEndian : {false, true}) {
            // The trace shows the two flags as digits, for example "10" for wide and
            // little-endian.
            SCOPED_TRACE(std::to_string(wide) + std::to_string(bigEndian));
            // Padding after the block, as a linker or a sanitizer may add to the section.
            const TVerInfo info(WriteElf(kOtherBlock + std::string(3, '\0'), wide, bigEndian));
            EXPECT_EQ(info.DataSize(), static_cast<std::int32_t>(kOtherSize));
            EXPECT_EQ(info.GetFileVersion(), "2.1.0.0");
            EXPECT_EQ(info.GetInternalName(), "KBS");
        }
    }
}

TEST_F(VerInfoOfFile, VersionTwoPointOneReadsAsTwoPointOne) {
    const TVerInfo info(WriteElf(kOtherBlock));
    EXPECT_DOUBLE_EQ(VersionNumber(info), 2.1);
    EXPECT_EQ(FloatToStr(VersionNumber(info)), "2.1");
}

TEST_F(VerInfoOfFile, LooksUpPathsWithoutRegardToLetterCase) {
    const TVerInfo info(WriteElf(kOtherBlock));
    // Both the fixed path parts and the value name match in any letter case.
    EXPECT_EQ(info.GetVersionValue("\\stringfileinfo\\041103a4\\FILEVERSION"), "2.1.0.0");
}

// With no Translation entry, LangId is empty, so GetFileVersion, which builds its path from
// LangId, finds nothing. A full path given to GetVersionValue still reaches the value.
TEST_F(VerInfoOfFile, WithoutTranslationStringsAreNotFound) {
    constexpr std::array entries{
        VersionEntry::Text("\\StringFileInfo\\041103A4\\FileVersion", "2.1.0.0"),
    };
    const TVerInfo info(WriteElf(ToBytes(BuildVersionBlock<VersionBlockSize(entries)>(entries))));
    EXPECT_GT(info.DataSize(), 0);
    EXPECT_EQ(info.LangId(), "");
    EXPECT_EQ(info.GetFileVersion(), "");
    EXPECT_EQ(info.GetVersionValue("\\StringFileInfo\\041103A4\\FileVersion"), "2.1.0.0");
}

// Each copy breaks one rule. The first byte of the magic is changed. The first value's length is
// set to 0x7F, reaching past the block. The low byte of the size field at offset 8 is set one
// short, so the last entry overruns it. A size of 4 is smaller than the header. The last two
// copies cut the block to one byte short and to five bytes.
TEST_F(VerInfoOfFile, DamagedBlocksGiveNothing) {
    std::string badMagic = kOtherBlock;
    badMagic[0] = 'X';
    std::string entryPastEnd = kOtherBlock;
    entryPastEnd[kVersionHeaderSize + 2] = '\x7F';  // the first value's length
    std::string sizeCutsEntry = kOtherBlock;
    sizeCutsEntry[8] = static_cast<char>(kOtherSize - 1);
    std::string sizeBelowHeader = kOtherBlock;
    sizeBelowHeader[8] = 4;
    for (const std::string& section :
         {badMagic, entryPastEnd, sizeCutsEntry, sizeBelowHeader,
          kOtherBlock.substr(0, kOtherSize - 1), kOtherBlock.substr(0, 5)}) {
        ExpectNoVersion(TVerInfo(WriteElf(section)));
    }
}

// The image holds only the version section, so it is the first real section header.
TEST_F(VerInfoOfFile, SectionOutsideTheFileGivesNothing) {
    const test::ElfImage image{true, false, {{".kbs_version", kOtherBlock}}};
    std::string bytes = image.Bytes();
    // The size field of the first real section header (after the null entry).
    const std::size_t sizeField = image.SectionTableOffset() + 64 + 0x20;
    // Byte 3 of the little-endian size adds 0x10000000 to the section's size, which reaches far
    // beyond the end of the file.
    bytes[sizeField + 3] = '\x10';
    ExpectNoVersion(TVerInfo(folder_.Write("program", bytes)));
}

// An index past the last part gives "". A part longer than ten characters keeps its first ten.
// Spaces around a part are trimmed. Parts beyond the fourth are still reachable by index. An empty
// part between two dots still counts, so index 2 of "1..3" is "3".
TEST(VersionPart, CutsAtDotsKeepsTenCharactersAndTrims) {
    struct Case {
        std::string_view text;
        int index;
        std::string_view part;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"1.0.4.1", 0, "1"},
             {"1.0.4.1", 2, "4"},
             {"1.0.4.1", 3, "1"},
             {"1.0", 2, ""},
             {"", 0, ""},
             {"12345678901234.5", 0, "1234567890"},
             {" 1 . 2 ", 0, "1"},
             {" 1 . 2 ", 1, "2"},
             {"1.2.3.4.5", 3, "4"},
             {"1..3", 2, "3"},
         }) {
        SCOPED_TRACE(std::string(c.text) + " #" + std::to_string(c.index));
        EXPECT_EQ(VersionPart(c.text, c.index), c.part);
    }
}

}  // namespace
}  // namespace kbs
