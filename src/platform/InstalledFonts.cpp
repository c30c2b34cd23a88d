/*
 * Lists the installed font families through fontconfig. LoadInstalledFonts builds a fresh
 * configuration, an empty pattern that matches every font and an object set asking only for family
 * names, then hands the resulting font set to FontFamilyNames. The deleters let unique_ptr free
 * each fontconfig object on every return path. InstalledFonts keeps the first result for the rest
 * of the run, so fonts installed later are not seen.
 */
#include "platform/InstalledFonts.h"

#include <memory>
#include <string>

#include "base/Encoding.h"

namespace kbs {
namespace {

struct FontSetDeleter {
    void operator()(FcFontSet* fonts) const { FcFontSetDestroy(fonts); }
};
struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct ObjectSetDeleter {
    void operator()(FcObjectSet* objects) const { FcObjectSetDestroy(objects); }
};
struct ConfigDeleter {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};

StringList LoadInstalledFonts() {
    // A configuration of our own, freed after use, rather than fontconfig's process-wide one.
    const std::unique_ptr<FcConfig, ConfigDeleter> config(FcInitLoadConfigAndFonts());
    const std::unique_ptr<FcPattern, PatternDeleter> all(FcPatternCreate());
    const std::unique_ptr<FcObjectSet, ObjectSetDeleter> objects(
        FcObjectSetBuild(FC_FAMILY, nullptr));
    if (!config || !all || !objects) {
        return {};
    }
    const std::unique_ptr<FcFontSet, FontSetDeleter> fonts(
        FcFontList(config.get(), all.get(), objects.get()));
    return fonts ? FontFamilyNames(*fonts) : StringList();
}

}  // namespace

StringList FontFamilyNames(const FcFontSet& fonts) {
    StringList names;
    for (int i = 0; i < fonts.nfont; ++i) {
        FcChar8* family = nullptr;
        // A pattern may hold several family values, such as localised names; n counts up until
        // fontconfig reports no match.
        for (int n = 0; FcPatternGetString(fonts.fonts[i], FC_FAMILY, n, &family) == FcResultMatch;
             ++n) {
            const std::string name = Utf8ToCp932(reinterpret_cast<const char*>(family));
            // IndexOf ignores ASCII case, so the first spelling met is kept; empty names are
            // dropped.
            if (!name.empty() && names.IndexOf(name) < 0) {
                names.Add(name);
            }
        }
    }
    return names;
}

const StringList& InstalledFonts() {
    static const StringList fonts = LoadInstalledFonts();
    return fonts;
}

}  // namespace kbs
