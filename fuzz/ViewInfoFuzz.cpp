// The element value string on any bytes, in both forms, and the comma text under it. Parsing
// never fails but with a conversion error, which closes the change bracket, and what is
// written reads back to the same text.
// Input: one byte choosing the current form, the old form or the bare comma text; the text.

#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "base/CommaText.h"
#include "base/Exceptions.h"
#include "style/ViewInfos.h"

namespace {

using kbs::fuzz::LastFieldEndsInLoneLeadByte;
using kbs::fuzz::Require;

std::string Reparsed(const std::string& written) {
    kbs::SetOldViewInfoFormat(false);
    const auto again = kbs::TDataItem::Create<kbs::TViewInfo>();
    again->ParseText(written);
    return again->GetText();
}

void CheckValueString(const std::string& text, bool oldForm) {
    kbs::SetOldViewInfoFormat(oldForm);
    const auto item = kbs::TDataItem::Create<kbs::TViewInfo>();
    try {
        item->SetText(text);  // ParseText inside a change bracket, as the styles read
    } catch (const kbs::EConvertError&) {
        // A colour that is no colour: the one failure allowed, and it leaves no bracket open.
        Require(item->ChangeCount() == 0, "a failed read left the change bracket open");
        return;
    }
    const std::string written = item->GetText();
    if (!LastFieldEndsInLoneLeadByte(text)) {
        Require(Reparsed(written) == written, "a written value string reads back otherwise");
    }
}

void CheckCommaText(const std::string& text) {
    if (!LastFieldEndsInLoneLeadByte(text)) {
        const std::vector<std::string> fields = kbs::SplitCommaText(text);
        Require(kbs::SplitCommaText(kbs::JoinCommaText(fields)) == fields,
                "joined fields split otherwise");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string text = kbs::fuzz::Text(data + 1, size - 1);
    switch (data[0] % 3) {
        case 0:
            CheckValueString(text, false);
            break;
        case 1:
            CheckValueString(text, true);
            break;
        default:
            CheckCommaText(text);
            break;
    }
    return 0;
}
