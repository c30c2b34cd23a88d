// Reading and writing the page-layout part of the section "Style".

#include <cmath>

#include "style/BaseStyles.h"
#include "style/StyleKeys.h"

namespace kbs {
namespace {

using Key = AnyStyleKey<TBaseStyle>;
// Shorthand for a typed key of TBaseStyle; wrapping each one in Key lets keys of different value
// types share one table.
template <class T>
using K = StyleKey<TBaseStyle, T>;

// Group B: read and written only for a user style (negative DefaultIndex), in this order.
const StyleKeyTable<TBaseStyle>& PageKeys() {
    using S = TBaseStyle;
    // Built once on first call. Its order is the order in which ReadStyleKeys and WriteStyleKeys
    // go through the keys, and each entry names the ini key, the member and the value used when
    // the key is absent.
    static const StyleKeyTable<TBaseStyle> table = {
        Key(K<bool>{"PaperTileVReverse", &S::PaperTileVReverse, false}),
        Key(K<bool>{"PaperTileHReverse", &S::PaperTileHReverse, false}),
        Key(K<bool>{"VScrollBarVisible", &S::VScrollBarVisible, true}),
        Key(K<bool>{"HScrollBarVisible", &S::HScrollBarVisible, true}),
        Key(K<std::int32_t>{"BorderMargin", &S::BorderMargin, 0}),
        Key(K<std::string>{"Category", &S::Category, ""}),
        Key(K<bool>{"PaperVisible", &S::PaperVisible, false}),
        Key(K<bool>{"Orientation", &S::Orientation, false}),
        // Absent means true also for an editor style, whose own default is false.
        Key(K<bool>{"PaperTileVertical", &S::PaperTileVertical, true}),
        Key(K<bool>{"PageLevelReverse", &S::PageLevelReverse, false}),
        Key(K<std::int32_t>{"RatioValue", &S::RatioValue, 0}),
        Key(K<std::int32_t>{"PaperSize", &S::PaperSize, 9}),
        Key(K<std::int32_t>{"PaperWidth", &S::PaperWidth, 0}),
        Key(K<std::int32_t>{"PaperHeight", &S::PaperHeight, 0}),
        Key(K<std::int32_t>{"PaperLevelDivide", &S::PaperLevelDivide, 1}),
        Key(K<std::int32_t>{"PaperVerticalDivide", &S::PaperVerticalDivide, 1}),
        Key(K<std::int32_t>{"StartPageNo", &S::StartPageNo, 1}),
        Key(K<std::int32_t>{"HeaderFooterViewPageCount", &S::HeaderFooterViewPageCount, 2}),
        Key(K<double>{"PaperMarginLeft", &S::PaperMarginLeft, 0}),
        Key(K<double>{"PaperMarginTop", &S::PaperMarginTop, 0}),
        Key(K<double>{"PaperMarginRight", &S::PaperMarginRight, 0}),
        Key(K<double>{"PaperMarginBottom", &S::PaperMarginBottom, 0}),
        Key(K<double>{"MarginLeft", &S::MarginLeft, 20}),
        Key(K<double>{"MarginTop", &S::MarginTop, 20}),
        Key(K<double>{"MarginRight", &S::MarginRight, 20}),
        Key(K<double>{"MarginBottom", &S::MarginBottom, 20}),
        Key(K<double>{"HeaderDistanceX", &S::HeaderDistanceX, 5}),
        Key(K<double>{"HeaderDistanceY", &S::HeaderDistanceY, 5}),
        Key(K<double>{"FooterDistanceX", &S::FooterDistanceX, 5}),
        Key(K<double>{"FooterDistanceY", &S::FooterDistanceY, 15}),
        Key(K<std::string>{"HeaderStr", &S::HeaderStr, ""}),
        Key(K<std::string>{"FooterStr", &S::FooterStr, TBaseStyleSettings::DefaultFooterStr()}),
    };
    return table;
}

// Key of the single division value that MigratePaperDevide reads and then deletes.
constexpr const char* kPaperDevide = "PaperDevide";

}  // namespace

void TBaseStyle::LoadFromIni(TCustomIniFile& ini, const std::string& section) {
    // A missing DefaultIndex reads as -1, so a section without one is treated as a user style and
    // gets its page settings loaded.
    SetDefaultIndex(ini.ReadInteger(section, "DefaultIndex", -1));
    Name = ini.ReadString(section, "Name", DefaultStyleName());
    Version = ini.ReadFloat(section, "Version", 0);
    UseCount = ini.ReadInteger(section, "UseCount", 0);
    if (DefaultIndex >= 0) {
        return;  // a built-in style keeps everything else at its defaults
    }
    LoadPageSettings(ini, section);
}

void TBaseStyle::LoadPageSettings(TCustomIniFile& ini, const std::string& section) {
    // Table keys come first, then the six elements, then the migration, so a PaperDevide value
    // overrides the PaperLevelDivide or PaperVerticalDivide read just before and can use the
    // Orientation already read.
    ReadStyleKeys(PageKeys(), *this, ini, section);
    for (std::size_t i = 0; i < kBaseElementCount; ++i) {
        // BaseElementNumbers maps element i to its property number, e.g. element 2 to kHeader 22,
        // whose key name is "Header".
        LoadElement(ini, section, BaseKeyNames[static_cast<std::size_t>(BaseElementNumbers[i])],
                    *elements_[i], BaseElementDefaults()[i]);
    }
    MigratePaperDevide(ini, section);
}

void TBaseStyle::LoadElement(TCustomIniFile& ini, const std::string& section,
                             const std::string& key, TViewInfo& element,
                             const TViewInfoDefault& defaults) {
    const std::string value = ini.ReadString(section, key, "");
    // An empty or absent value leaves the element's current text, but the unused attributes are
    // cleared either way.
    if (!value.empty()) {
        element.SetText(value);
    }
    ClearUnusedAttributes(element, defaults);
}

// The old single "PaperDevide" value becomes the two division settings; the key is removed
// from the store being read.
void TBaseStyle::MigratePaperDevide(TCustomIniFile& ini, const std::string& section) {
    const std::int32_t devide = ini.ReadInteger(section, kPaperDevide, 0);
    // An absent key, zero or one means no division, and the key stays in the store.
    if (devide <= 1) {
        return;
    }
    // Two sets PaperVerticalDivide when Orientation is true and PaperLevelDivide otherwise,
    // leaving the other count as read.
    if (devide == 2) {
        (Orientation ? PaperVerticalDivide : PaperLevelDivide) = 2;
    } else if (devide == 4 || devide == 9 || devide == 16) {
        // Square counts split evenly both ways, e.g. 9 gives a root of 3 and so 3 by 3; lround
        // turns the floating root into the nearest whole number.
        const auto root = static_cast<std::int32_t>(std::lround(std::sqrt(devide)));
        PaperLevelDivide = root;
        PaperVerticalDivide = root;
    }
    // Every value above one is deleted, including one such as 3 that set nothing.
    ini.DeleteKey(section, kPaperDevide);
}

void TBaseStyle::SaveToIni(TCustomIniFile& ini, const std::string& section) {
    // The four identity keys are written for every style; a built-in style stops after them, as in
    // LoadFromIni.
    ini.WriteInteger(section, "DefaultIndex", DefaultIndex);
    ini.WriteString(section, "Name", Name);
    ini.WriteFloat(section, "Version", Version);
    ini.WriteInteger(section, "UseCount", UseCount);
    if (DefaultIndex >= 0) {
        return;
    }
    SavePageSettings(ini, section);
}

void TBaseStyle::SavePageSettings(TCustomIniFile& ini, const std::string& section) {
    // There is no migration step on saving, so PaperDevide is never written back.
    WriteStyleKeys(PageKeys(), *this, ini, section);
    for (std::size_t i = 0; i < kBaseElementCount; ++i) {
        SaveElement(ini, section, BaseKeyNames[static_cast<std::size_t>(BaseElementNumbers[i])],
                    *elements_[i], BaseElementDefaults()[i]);
    }
}

void TBaseStyle::SaveElement(TCustomIniFile& ini, const std::string& section,
                             const std::string& key, TViewInfo& element,
                             const TViewInfoDefault& defaults) {
    // Only an element that differs from its defaults is written; an unchanged element writes
    // nothing, and on loading an absent key leaves the element's text as it is.
    if (!element.MatchesDefaults(defaults)) {
        ini.WriteString(section, key, element.GetText());
    }
}

}  // namespace kbs
