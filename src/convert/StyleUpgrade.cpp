#include "convert/StyleUpgrade.h"

#include <vector>

#include "base/CommaText.h"
#include "data/MemIniFile.h"
#include "style/BaseStyleTables.h"
#include "style/EditorStyleTables.h"
#include "style/EditorStyles.h"

namespace kbs {
namespace {

const std::string kStyleSection = "Style";

// The key of every element, base and editor.
const std::vector<std::string>& ElementKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> names;
        for (const int number : BaseElementNumbers) {
            names.emplace_back(KeyNameOf(number));
        }
        for (const int number : EditorElementNumbers) {
            names.emplace_back(KeyNameOf(number));
        }
        return names;
    }();
    return keys;
}

// An old element value has at most seven fields; reading a current one (nine) in the old
// form would take its face for a font spec and its line style for a size.
bool InCurrentLayout(const TMemIniFile& ini) {
    for (const std::string& key : ElementKeys()) {
        if (CommaTextFieldCount(ini.Lookup(kStyleSection, key).value_or("")) > 7) {
            return true;
        }
    }
    return false;
}

}  // namespace

Transformed UpgradeStyleFile(const std::string& fileName, const std::string& bytes) {
    TMemIniFile ini(fileName, bytes);
    if (!ini.SectionExists(kStyleSection)) {
        return Transformed::Skip("no \"Style\" section with a line: not a style file");
    }
    if (InCurrentLayout(ini)) {
        return Transformed::Skip("already in the current layout");
    }
    const auto style = TDataItem::Create<TEditorStyle>();
    style->LoadFromStore(ini, kStyleSection);
    style->UpgradeFormat();
    style->StampVersion();
    TMemIniFile upgraded(fileName, "");
    style->SaveToStore(upgraded, kStyleSection);
    return Transformed::Into(upgraded.GetText());
}

}  // namespace kbs
