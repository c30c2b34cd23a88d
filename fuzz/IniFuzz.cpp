// The in-memory INI file on any bytes: what it writes back parses to the same store
// (sections, keys, values and their order) and writes back to the same text.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "FuzzCheck.h"
#include "data/MemIniFile.h"

namespace {

// One section as the store answers for it: every line's key, and the value read for it.
using SectionView = std::vector<std::pair<std::string, std::string>>;

SectionView ViewOf(const kbs::TMemIniFile& ini, const std::string& section) {
    static const std::string noValue(1, '\0');  // a zero byte ends the text: never a value
    SectionView view;
    for (const std::string& key : ini.ReadSection(section)) {
        view.emplace_back(key, ini.ReadString(section, key, noValue));
    }
    return view;
}

bool SameStore(const kbs::TMemIniFile& a, const kbs::TMemIniFile& b) {
    if (a.SectionNames() != b.SectionNames()) {
        return false;
    }
    for (const std::string& name : a.SectionNames()) {
        if (ViewOf(a, name) != ViewOf(b, name)) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const kbs::TMemIniFile first("", kbs::fuzz::Text(data, size));
    const std::string written = first.GetText();
    const kbs::TMemIniFile second("", written);
    kbs::fuzz::Require(SameStore(first, second), "the written store parses to another store");
    kbs::fuzz::Require(second.GetText() == written, "the written store writes other text");
    return 0;
}
