// The whole conversion of any bytes taken as a style file, in memory: read in the old form,
// upgrade, write. The written file, read again in the current form into a fresh style and
// written again, must give the same text, but for one thing a file cannot carry: an element
// that holds a not-applicable marker (or a style set beyond bold and italic) in an attribute
// it uses is written with that field empty, which reads back as the field's default. Such an
// element may come back equal to its default record, and is then no longer written.

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "base/Exceptions.h"
#include "convert/StyleUpgrade.h"
#include "data/MemIniFile.h"
#include "style/BaseStyleTables.h"
#include "style/EditorStyleTables.h"
#include "style/EditorStyles.h"
#include "style/ViewInfos.h"

namespace {

using kbs::TDataItem;
using kbs::TEditorStyle;
using kbs::TMemIniFile;
using kbs::TViewInfo;
using kbs::fuzz::Require;

const std::string kSection = "Style";

// Element key -> property number.
const std::map<std::string, int>& ElementNumbers() {
    static const std::map<std::string, int> numbers = [] {
        std::map<std::string, int> keys;
        for (const int number : kbs::BaseElementNumbers) {
            keys.emplace(kbs::KeyNameOf(number), number);
        }
        for (const int number : kbs::EditorElementNumbers) {
            keys.emplace(kbs::KeyNameOf(number), number);
        }
        return keys;
    }();
    return numbers;
}

// A comma text value whose last field ends in a lone lead byte cannot be written so that it
// reads back (see EndsInLoneLeadByte): such a file converts, but not to a stable text.
bool HasUnwritableValue(const std::string& bytes) {
    const TMemIniFile file("", bytes);
    bool unwritable = false;
    for (const char* key : {"Exts", "HeadingStrs", "KeyWordStrs"}) {
        unwritable |= kbs::fuzz::LastFieldEndsInLoneLeadByte(file.ReadString(kSection, key, ""));
    }
    for (const auto& [key, number] : ElementNumbers()) {
        unwritable |= kbs::fuzz::LastFieldEndsInLoneLeadByte(file.ReadString(kSection, key, ""));
    }
    return unwritable;
}

std::string Saved(TEditorStyle& style) {
    TMemIniFile saved("", "");
    style.SaveToStore(saved, kSection);
    return saved.GetText();
}

// The conversion's steps, as UpgradeStyleFile takes them, keeping the style to look at.
TDataItem::Ptr<TEditorStyle> Upgraded(const std::string& bytes) {
    kbs::SetOldViewInfoFormat(true);
    TMemIniFile file("", bytes);
    auto style = TDataItem::Create<TEditorStyle>();
    style->LoadFromStore(file, kSection);
    style->UpgradeFormat();
    style->StampVersion();
    return style;
}

std::string ReadAndSaved(const std::string& text) {
    kbs::SetOldViewInfoFormat(false);
    TMemIniFile file("", text);
    const auto style = TDataItem::Create<TEditorStyle>();
    style->LoadFromStore(file, kSection);
    return Saved(*style);
}

bool SameAttributes(const TViewInfo& a, const TViewInfo& b) {
    return a.Mode() == b.Mode() && a.FontName() == b.FontName() && a.FontSize() == b.FontSize() &&
           a.FontStyle() == b.FontStyle() && a.LineStyle() == b.LineStyle() &&
           a.LineWidth() == b.LineWidth() && a.FontColor() == b.FontColor() &&
           a.BackColor() == b.BackColor() && a.LineColor() == b.LineColor();
}

// Whether the element's value string, read in the current form, gives the element back.
bool Carried(TViewInfo& element) {
    kbs::SetOldViewInfoFormat(false);
    const auto copy = TDataItem::Create<TViewInfo>();
    copy->ParseText(element.GetText());
    return SameAttributes(*copy, element);
}

// The first text without the element lines that the second leaves out, where the element
// is one its value string does not carry.
std::string Expected(const std::string& first, const std::string& second, TEditorStyle& converted) {
    const TMemIniFile again("", second);
    std::string expected;
    for (std::size_t start = 0; start < first.size();) {
        const std::size_t end = std::min(first.find("\r\n", start), first.size());
        const std::string_view line(first.data() + start, end - start);
        start = end + 2;
        const std::string key(line.substr(0, line.find('=')));
        const auto element = ElementNumbers().find(key);
        const bool dropped = element != ElementNumbers().end() &&
                             again.ReadString(kSection, key, "").empty() &&
                             !Carried(*converted.GetElement(element->second));
        if (!dropped) {
            expected.append(line).append("\r\n");
        }
    }
    return expected;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = kbs::fuzz::Text(data, size);
    kbs::SetOldViewInfoFormat(true);  // as the programs read
    kbs::Transformed converted;
    try {
        converted = kbs::UpgradeStyleFile("fuzz.sty", bytes);
    } catch (const kbs::EConvertError&) {
        return 0;  // a colour that is no colour: the one failure allowed
    }
    if (!converted.convert || HasUnwritableValue(bytes)) {
        return 0;
    }
    const auto style = Upgraded(bytes);
    Require(Saved(*style) == converted.bytes, "the conversion is not its own steps");
    const std::string second = ReadAndSaved(converted.bytes);
    Require(second == Expected(converted.bytes, second, *style),
            "the converted style reads back as another style");
    return 0;
}
