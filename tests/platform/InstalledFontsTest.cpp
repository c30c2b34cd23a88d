/*
 * Tests the font family list: FontFamilyNames over a fontconfig set built by hand, the
 * InstalledFonts list for this machine, and the screen pixels-per-inch setting.
 */
#include "platform/InstalledFonts.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/Encoding.h"
#include "platform/ScreenPixelsPerInch.h"

namespace kbs {
namespace {

struct FontSetDeleter {
    void operator()(FcFontSet* fonts) const { FcFontSetDestroy(fonts); }
};

// A font set of patterns with the given family names each, made without font files.
std::unique_ptr<FcFontSet, FontSetDeleter> MakeFontSet(
    const std::vector<std::vector<const char*>>& fonts) {
    // FcFontSetAdd hands each pattern over to the set, so the deleter's FcFontSetDestroy frees
    // them all together.
    std::unique_ptr<FcFontSet, FontSetDeleter> set(FcFontSetCreate());
    for (const auto& families : fonts) {
        FcPattern* pattern = FcPatternCreate();
        for (const char* family : families) {
            FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
        }
        FcFontSetAdd(set.get(), pattern);
    }
    return set;
}

TEST(FontFamilyNames, GivesEveryFamilyOnceInCp932) {
    const auto set = MakeFontSet({{"IPAGothic", "IPAゴシック"},
                                  {"DejaVu Sans"},
                                  {},
                                  {"dejavu sans", "IPAゴシック"},
                                  {"IPAMincho", "IPA明朝"}});
    // Families come out in first-seen order. A later name that repeats exactly or differs only in
    // letter case, such as dejavu sans, is dropped, and a pattern with no family adds nothing.
    EXPECT_EQ(FontFamilyNames(*set).Items(),
              (std::vector<std::string>{"IPAGothic", Sj("IPAゴシック"), "DejaVu Sans", "IPAMincho",
                                        Sj("IPA明朝")}));
}

TEST(InstalledFonts, ListsTheMachinesFamiliesWithoutVerticalFaces) {
    const StringList& fonts = InstalledFonts();
    // fontconfig always comes with at least one font family.
    ASSERT_GT(fonts.Count(), 0u);
    for (const std::string& name : fonts.Items()) {
        EXPECT_FALSE(name.empty());
        EXPECT_NE(name.front(), '@') << name;
    }
    // A second call returns the same list object.
    EXPECT_EQ(&InstalledFonts(), &fonts);
}

TEST(ScreenPixelsPerInch, IsNinetySixUntilTheWindowSaysOtherwise) {
    EXPECT_EQ(ScreenPixelsPerInch(), 96);
    SetScreenPixelsPerInch(120);
    EXPECT_EQ(ScreenPixelsPerInch(), 120);
    // Restores the default so that later tests start from 96.
    SetScreenPixelsPerInch(96);
}

}  // namespace
}  // namespace kbs
