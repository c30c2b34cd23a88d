/*
 * Tests TBaseOption loading and saving through a probe option. Loads from an ini file or from the
 * per-user config store run inside one update bracket, so listeners see one changing/changed pair
 * per load, even when the section is missing or the read throws. Saving rewrites the file with the
 * option's section moved to the end. Registry keys map to ini files under XDG_CONFIG_HOME, and
 * keys that could climb out of that folder are rejected.
 */
#include "data/BaseOptions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

#include "base/Exceptions.h"
#include "data/UserConfigStore.h"
#include "support/ScratchDir.h"

namespace kbs {
namespace {

using ::testing::ElementsAre;

// An option with two values; reading "Fail=1" throws half-way.
class TProbeOption : public TBaseOption {
  public:
    std::string Text = "start";
    int Number = 0;
    int defaultsCalls = 0;
    int loadCalls = 0;

    void SetDefaults() override {
        TBaseOption::SetDefaults();
        ++defaultsCalls;
        Text = "default";
        Number = 1;
    }
    // Text is assigned before the Fail check, so a failing load leaves a half-read option, which
    // the failed-load test relies on.
    void LoadFromIni(TCustomIniFile& ini, const std::string& section) override {
        ++loadCalls;
        Text = ini.ReadString(section, "Text", "");
        if (ini.ReadBool(section, "Fail", false))
            throw std::runtime_error("bad value");
        Number = ini.ReadInteger(section, "Number", 0);
    }
    void SaveToIni(TCustomIniFile& ini, const std::string& section) override {
        ini.WriteString(section, "Text", Text);
        ini.WriteInteger(section, "Number", Number);
    }

  protected:
    friend class TDataItem;
    TProbeOption() = default;
};

struct Pairs {
    std::vector<int> changing, changed;
    void Attach(TDataItem& item) {
        // Records the kind of each notification; loads bracket their work, so they report -1.
        item.OnChanging = [this](TDataItem&, std::int32_t k) { changing.push_back(k); };
        item.OnChange = [this](TDataItem&, std::int32_t k) { changed.push_back(k); };
    }
};

TEST(BaseOption, SectionNameDefaultsToOption) {
    auto option = TDataItem::Create<TProbeOption>();
    // "Option" is the default section name, and an empty section argument falls back to
    // SectionName.
    EXPECT_EQ(option->SectionName, "Option");
    EXPECT_EQ(option->SectionOrDefault(""), "Option");
    EXPECT_EQ(option->SectionOrDefault("Other"), "Other");
}

TEST(BaseOption, LoadingAMissingSectionChangesNothing) {
    testing::ScratchDir dir;
    const std::string path = dir.Write("a.ini", "[Other]\r\nText=x\r\n");
    auto option = TDataItem::Create<TProbeOption>();
    option->Text = "kept";
    const int defaultsBefore = option->defaultsCalls;
    Pairs pairs;
    pairs.Attach(*option);
    // Neither a file without [Option] nor a missing file calls SetDefaults or LoadFromIni, and
    // both return false, yet each load still sends one -1 pair, hence two entries in each list.
    EXPECT_FALSE(option->LoadFromFile(path, ""));
    EXPECT_FALSE(option->LoadFromFile(dir / "absent.ini", ""));
    EXPECT_EQ(option->Text, "kept");
    EXPECT_EQ(option->defaultsCalls, defaultsBefore);
    EXPECT_EQ(option->loadCalls, 0);
    EXPECT_THAT(pairs.changing, ElementsAre(-1, -1));
    EXPECT_THAT(pairs.changed, ElementsAre(-1, -1));
}

TEST(BaseOption, LoadingResetsThenReadsInsideOneBracket) {
    testing::ScratchDir dir;
    const std::string path = dir.Write("a.ini", "[Option]\r\nText=read\r\n");
    auto option = TDataItem::Create<TProbeOption>();
    option->Number = 99;
    Pairs pairs;
    pairs.Attach(*option);
    EXPECT_TRUE(option->LoadFromFile(path, ""));
    EXPECT_EQ(option->Text, "read");
    // The 99 is overwritten: the file has no Number key, so ReadInteger gives its default of 0.
    EXPECT_EQ(option->Number, 0);
    EXPECT_THAT(pairs.changing, ElementsAre(-1));
    EXPECT_THAT(pairs.changed, ElementsAre(-1));
}

TEST(BaseOption, AFailedLoadClosesTheBracketAndPassesTheError) {
    testing::ScratchDir dir;
    const std::string path = dir.Write("a.ini", "[Option]\r\nText=half\r\nFail=1\r\n");
    auto option = TDataItem::Create<TProbeOption>();
    EXPECT_THROW(option->LoadFromFile(path, ""), std::runtime_error);
    // The exception passes out, yet the update count is back at 0, so the bracket was closed on
    // the way out.
    EXPECT_EQ(option->UpdateCount(), 0);
    EXPECT_EQ(option->Text, "half");
    // A path that cannot be opened as an ini file throws EFOpenError, again leaving no bracket
    // open.
    EXPECT_THROW(option->LoadFromFile("/proc/self/mem", ""), EFOpenError);
    EXPECT_EQ(option->UpdateCount(), 0);
}

TEST(BaseOption, SavingMovesTheSectionToTheEnd) {
    testing::ScratchDir dir;
    const std::string path =
        dir.Write("a.ini", "; comment\r\n[A]\r\na=1\r\n[Style]\r\nold=1\r\n[B]\r\nb=2\r\n");
    auto option = TDataItem::Create<TProbeOption>();
    option->Text = " x ";
    option->SaveToFile(path, "Style");
    // The leading comment and the old Style section are dropped, each section is followed by a
    // blank line, the value " x " keeps its spaces, and Number=1 comes from SetDefaults at
    // creation.
    EXPECT_EQ(ReadFileBytes(path),
              "[A]\r\na=1\r\n\r\n[B]\r\nb=2\r\n\r\n[Style]\r\nText= x \r\nNumber=1\r\n\r\n");
}

class BaseOptionRegistry : public ::testing::Test {
  protected:
    testing::ScratchDir dir;
    std::string saved;
    void SetUp() override {
        // Remembers the old value so that TearDown can restore it, then roots the store in the
        // scratch folder.
        if (const char* old = std::getenv("XDG_CONFIG_HOME"))
            saved = old;
        ::setenv("XDG_CONFIG_HOME", dir.Path().c_str(), 1);
    }
    void TearDown() override {
        if (saved.empty()) {
            ::unsetenv("XDG_CONFIG_HOME");
        } else {
            ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
        }
    }
};

TEST_F(BaseOptionRegistry, SavesAndLoadsUnderTheUsersConfigFolder) {
    auto option = TDataItem::Create<TProbeOption>();
    option->Text = "stored";
    option->Number = 5;
    option->SaveToRegistry("App\\Sub", "");
    // The backslash in "App\\Sub" becomes a folder level, giving App/Sub.ini under the program's
    // folder in the config home.
    EXPECT_EQ(ReadFileBytes(dir / "Tsukiyo/App/Sub.ini"),
              "[Option]\r\nText=stored\r\nNumber=5\r\n\r\n");
    auto loaded = TDataItem::Create<TProbeOption>();
    EXPECT_TRUE(loaded->LoadFromRegistry("App\\Sub", ""));
    EXPECT_EQ(loaded->Text, "stored");
    EXPECT_EQ(loaded->Number, 5);
    // A key with no file behind it loads nothing and returns false.
    EXPECT_FALSE(loaded->LoadFromRegistry("Other", ""));
}

TEST_F(BaseOptionRegistry, EmptyKeyUsesTheProgramsInternalName) {
    // Our programs' internal name is empty, so the root key itself is used.
    auto option = TDataItem::Create<TProbeOption>();
    option->SaveToRegistry("", "");
    EXPECT_TRUE(FileExists(dir / "Tsukiyo.ini"));
}

TEST_F(BaseOptionRegistry, KeysCannotLeaveTheStore) {
    auto option = TDataItem::Create<TProbeOption>();
    // Parent steps, an empty component, forward-slash paths and "." are each rejected with an
    // Exception.
    for (const char* key : {"..\\x", "a\\..\\..\\x", "a\\\\b", "a/../../x", "."}) {
        EXPECT_THROW(option->SaveToRegistry(key, ""), Exception) << key;
    }
    // The store also rejects this key when it is constructed directly.
    EXPECT_THROW(TUserConfigStore("Software\\Other\\x"), Exception);
}

}  // namespace
}  // namespace kbs
