/*
 * Exercises TMemIniFile, which holds an INI text in memory, through its public calls: a
 * constructor taking a file name and optional text, lookups and writes by section and key, typed
 * reads and writes, GetText for the written form and UpdateFile for saving. Most tests check their
 * result through GetText, whose output shows the layout the class keeps: each section as its
 * bracketed name, one CR LF-terminated line per entry, then an empty line. Name lookups ignore
 * ASCII letter case. Where a section or key name repeats, the last one is the one that is read and
 * changed.
 */
#include "data/MemIniFile.h"

#include <gtest/gtest.h>

#include <map>

#include "base/Cp932.h"

#include "base/Encoding.h"
#include "base/Exceptions.h"
#include "support/ScratchDir.h"

namespace kbs {
namespace {

TEST(MemIniFile, ReadingRules) {
    struct Case {
        const char* name;
        std::string text;
        std::string written;
    };
    // Each case feeds raw text to the constructor with an empty file name and compares the
    // rewritten form, so a rule shows up as what survives the round trip. The zero-byte case
    // builds its string with an explicit length, so the bytes after the embedded zero reach the
    // parser at all.
    const Case cases[] = {
        {"lines before the first section are dropped", "a=1\r\n[S]\r\nb=2\r\n",
         "[S]\r\nb=2\r\n\r\n"},
        {"comments and empty lines are dropped", "[S]\n;c=1\n\n  \nb=2\n", "[S]\r\nb=2\r\n\r\n"},
        {"CR, LF and CR LF all end lines", "[S]\rb=2\nc=3\r\nd=4",
         "[S]\r\nb=2\r\nc=3\r\nd=4\r\n\r\n"},
        {"blanks and control bytes are trimmed", "\t[ S ] \r\n  key  =  value \x01\r\n",
         "[S]\r\nkey=value\r\n\r\n"},
        {"a keyless line is kept trimmed", "[S]\r\n  just text  \r\n", "[S]\r\njust text\r\n\r\n"},
        {"a zero byte ends the text", std::string("[S]\r\na=1\0\r\nb=2\r\n", 17),
         "[S]\r\na=1\r\n\r\n"},
        {"only the first = splits", "[S]\r\na = b=c\r\n", "[S]\r\na=b=c\r\n\r\n"},
        {"a section without lines is kept", "[Empty]\r\n[S]\r\n", "[Empty]\r\n\r\n[S]\r\n\r\n"},
    };
    for (const Case& c : cases) {
        TMemIniFile ini("", c.text);
        EXPECT_EQ(ini.GetText(), c.written) << c.name;
    }
}

TEST(MemIniFile, LookupIgnoresLetterCaseAndTheLastOccurrenceWins) {
    // Two sections share one name, and each holds two keys that share one name. The reads below
    // show that the later [STYLE] section and its later KEY=y are the ones found.
    TMemIniFile ini("", "[Style]\r\nName=one\r\nname=two\r\n[STYLE]\r\nKey=x\r\nKEY=y\r\n");
    EXPECT_EQ(ini.ReadString("style", "key", "-"), "y");
    EXPECT_EQ(ini.ReadString("Style", "Name", "-"), "-");  // only the last section is seen
    // The write replaces KEY=y where it stands and takes the spelling passed in, leaving Key=x and
    // the first section untouched.
    ini.WriteString("style", "kEy", "z");
    EXPECT_EQ(ini.GetText(),
              "[Style]\r\nName=one\r\nname=two\r\n\r\n[STYLE]\r\nKey=x\r\nkEy=z\r\n\r\n");
    ini.DeleteKey("Style", "key");
    // Erasing removes only the later of the two same-named sections, so the first [Style] comes
    // back as the whole text.
    ini.EraseSection("style");
    EXPECT_EQ(ini.GetText(), "[Style]\r\nName=one\r\nname=two\r\n\r\n");
}

TEST(MemIniFile, DoubleByteNamesCompareExactly) {
    // Ｂ is 0x82 0x61: its trail byte must not be upper-cased into a match with 0x82 0x41.
    const std::string lower = Sj("Ｂ");
    // This name differs from lower only in the trail byte, which is where a byte-wise case fold
    // would make the two equal.
    const std::string upper = "\x82\x41";
    TMemIniFile ini("", "[" + lower + "]\r\nk=1\r\n");
    EXPECT_TRUE(ini.SectionExists(lower));
    EXPECT_FALSE(ini.SectionExists(upper));
}

TEST(MemIniFile, WritingReplacesInPlaceOrAppends) {
    TMemIniFile ini("", "[A]\r\nx=1\r\ny=2\r\n");
    // Matching ignores case, so this overwrites x=1 in place and the stored key takes the new
    // spelling X. Unknown keys go to the end of their section, and unknown sections go to the end
    // of the text.
    ini.WriteString("a", "X", "9");
    // The value is stored with its blanks, as the expected text shows; only reading trims them.
    ini.WriteString("A", "z", " 3 ");
    ini.WriteString("New", "k", "v");
    EXPECT_EQ(ini.GetText(), "[A]\r\nX=9\r\ny=2\r\nz= 3 \r\n\r\n[New]\r\nk=v\r\n\r\n");
    // A value written with blanks around it reads back without them.
    TMemIniFile again("", ini.GetText());
    EXPECT_EQ(again.ReadString("A", "z", ""), "3");
}

TEST(MemIniFile, ManyKeysAgreeWithAPlainModel) {
    // Enough keys to grow the lookup table several times, with rewrites in another letter
    // case, deletions and a duplicate added after them.
    TMemIniFile ini("", "");
    std::map<std::string, std::string> model;  // upper-cased key -> value
    for (int i = 0; i < 300; ++i) {
        const std::string key = "Key" + std::to_string(i);
        ini.WriteString("S", key, std::to_string(i));
        model[AnsiUpperAscii(key)] = std::to_string(i);
    }
    // Every third key is rewritten through an upper-case name, which must land on the existing
    // entry rather than add a second one.
    for (int i = 0; i < 300; i += 3) {
        const std::string key = "KEY" + std::to_string(i);
        ini.WriteString("s", key, "again");
        model[key] = "again";
    }
    // Keys 1, 8, 15 and so on are deleted through a lower-case name.
    for (int i = 1; i < 300; i += 7) {
        ini.DeleteKey("S", "key" + std::to_string(i));
        model.erase("KEY" + std::to_string(i));
    }
    // Appending a second [S] section with key8 makes reread see only that section. So key8 reads
    // dup there, while key9, rewritten to again in the first section, reads as missing.
    TMemIniFile reread("", ini.GetText() + "[S]\r\nkey8=dup\r\n");
    model["KEY8"] = "dup";  // a second section of that name hides the first
    for (int i = 0; i < 300; ++i) {
        const std::string key = "kEy" + std::to_string(i);
        const auto it = model.find(AnsiUpperAscii(key));
        // Key 8 is deleted in ini but the model now holds dup for it, so only reread is checked
        // for that key.
        if (i == 8) {
            EXPECT_EQ(reread.ReadString("S", key, "-"), "dup");
            continue;
        }
        EXPECT_EQ(ini.ReadString("S", key, "-"), it == model.end() ? "-" : it->second) << key;
    }
    EXPECT_EQ(reread.ReadString("S", "key9", "-"), "-");
}

TEST(MemIniFile, TypedValues) {
    TMemIniFile ini("",
                    "[S]\r\nhex=0x1F\r\nbare=1F\r\nneg=-5\r\nb=2\r\nf=2.5\r\nbadf=x\r\nempty=\r\n");
    // A 0x prefix is read as hexadecimal, so 0x1F gives 31. Bare hex digits do not parse and give
    // the default.
    EXPECT_EQ(ini.ReadInteger("S", "hex", 7), 31);
    EXPECT_EQ(ini.ReadInteger("S", "bare", 7), 7);
    EXPECT_EQ(ini.ReadInteger("S", "neg", 7), -5);
    EXPECT_EQ(ini.ReadInteger("S", "missing", 7), 7);
    // A non-zero integer counts as true: b=2 reads true.
    EXPECT_TRUE(ini.ReadBool("S", "b", false));
    EXPECT_FALSE(ini.ReadBool("S", "bare", false));
    EXPECT_TRUE(ini.ReadBool("S", "missing", true));
    EXPECT_EQ(ini.ReadFloat("S", "f", 0), 2.5);
    // A value that is not a number, or an empty one, yields the default.
    EXPECT_EQ(ini.ReadFloat("S", "badf", 1.5), 1.5);
    EXPECT_EQ(ini.ReadFloat("S", "empty", 1.5), 1.5);
    ini.WriteInteger("T", "i", -12);
    ini.WriteBool("T", "t", true);
    ini.WriteBool("T", "f", false);
    // Whole numbers are written without a fractional part, so 20 comes out as r=20, and booleans
    // are written as 1 and 0.
    ini.WriteFloat("T", "r", 20);
    ini.WriteFloat("T", "q", 2.5);
    EXPECT_EQ(ini.GetText().substr(ini.GetText().find("[T]")),
              "[T]\r\ni=-12\r\nt=1\r\nf=0\r\nr=20\r\nq=2.5\r\n\r\n");
}

TEST(MemIniFile, SectionExistsWhenItHoldsAnyLine) {
    // A section counts as existing only if it holds at least one line. A line without = still
    // counts, and ReadSection lists it as an empty key name.
    TMemIniFile ini("", "[OnlyText]\r\nno key here\r\n[Empty]\r\n");
    EXPECT_TRUE(ini.SectionExists("OnlyText"));
    EXPECT_EQ(ini.ReadSection("OnlyText"), std::vector<std::string>{""});
    EXPECT_FALSE(ini.SectionExists("Empty"));
    EXPECT_FALSE(ini.SectionExists("Missing"));
}

TEST(MemIniFile, Files) {
    testing::ScratchDir dir;
    // A missing file and a path naming a folder both load as empty rather than throwing.
    EXPECT_TRUE(TMemIniFile(dir / "absent.ini").SectionNames().empty());
    EXPECT_TRUE(TMemIniFile(dir.Path().string()).SectionNames().empty());  // a folder

    const std::string path = dir.Write("style.ini", "[S]\nk=v\n");
    TMemIniFile ini(path);
    ini.WriteString("S", "n", Sj("縦"));
    // UpdateFile writes the whole text back with CR LF endings, although the source used bare LF,
    // with the new key at the end of its section.
    ini.UpdateFile();
    EXPECT_EQ(ReadFileBytes(path), "[S]\r\nk=v\r\nn=" + Sj("縦") + "\r\n\r\n");

    TMemIniFile nowhere(dir / "no/such/folder.ini");
    try {
        // Creating the file fails, which surfaces as EFCreateError carrying the path and the
        // system's error text.
        nowhere.UpdateFile();
        FAIL() << "writing into a missing folder must fail";
    } catch (const EFCreateError& e) {
        EXPECT_EQ(e.FileName(), dir / "no/such/folder.ini");
        EXPECT_NE(std::string(e.what()).find("No such file or directory"), std::string::npos);
    }
}

TEST(MemIniFile, AFileThatCannotBeReadRaises) {
    // A regular file whose reading fails (even for root): the process's own memory at 0.
    EXPECT_THROW(TMemIniFile("/proc/self/mem"), EFOpenError);
}

}  // namespace
}  // namespace kbs
