/*
 * Loads a program's version block from its ELF section into TVerInfo, which keeps the raw bytes
 * and the first translation's language and code page. String lookups join those two into a
 * "\StringFileInfo\<lang><codepage>\<name>" path and trim the found text. VersionPart splits a
 * dotted version, and VersionNumber turns major, minor and release into a double. The process-wide
 * TVerInfo lives in a ProcessObject and is made on first use from the running program if start-up
 * has not created it.
 */
#include "platform/VerInfos.h"

#include <array>
#include <cstdio>

#include "base/NumberText.h"
#include "base/Trim.h"
#include "platform/ElfSection.h"
#include "platform/ProcessObject.h"
#include "platform/ProgramPath.h"
#include "platform/VersionBlock.h"

namespace kbs {
namespace {

constexpr std::size_t kPartLimit = 10;

// Reads two bytes little-endian starting at `at`, so the bytes 0x11 0x04 give the word 0x0411 and
// the text "0411"; the caller must make sure that at + 1 is inside `bytes`.
std::string HexWord(std::string_view bytes, std::size_t at) {
    const unsigned word = static_cast<unsigned char>(bytes[at]) |
                          (static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 1])) << 8);
    std::array<char, 5> text{};
    std::snprintf(text.data(), text.size(), "%04X", word);
    return text.data();
}

// Empty when the file has no version section or the section holds no well-formed block, which
// leaves DataSize at 0.
std::string ReadBlock(const std::string& fileName) {
    const std::optional<std::string> section = ReadElfSection(fileName, kVersionSectionName);
    if (!section) {
        return {};
    }
    const std::optional<std::string_view> block = FindVersionBlock(*section);
    return block ? std::string(*block) : std::string();
}

constinit ProcessObject<TVerInfo> verInfo([] { return std::make_unique<TVerInfo>(); });

}  // namespace

TVerInfo::TVerInfo(const std::string& fileName)
    : data_(ReadBlock(fileName.empty() ? ProgramFileName() : fileName)) {
    ReadTranslation();
}

void TVerInfo::ReadTranslation() {
    const std::optional<std::string_view> translation = QueryValue("\\VarFileInfo\\Translation");
    // The value needs two words, four bytes; a shorter or missing one leaves langId_ and codePage_
    // empty, so StringValue builds paths with nothing between "StringFileInfo\" and the next
    // backslash.
    if (translation && translation->size() >= 4) {
        langId_ = HexWord(*translation, 0);
        codePage_ = HexWord(*translation, 2);
    }
}

std::optional<std::string_view> TVerInfo::QueryValue(std::string_view subBlock) const {
    if (data_.empty()) {
        return std::nullopt;
    }
    return FindVersionValue(data_, subBlock);
}

std::string TVerInfo::GetVersionValue(std::string_view subBlock) const {
    const std::optional<std::string_view> value = QueryValue(subBlock);
    if (!value) {
        return {};
    }
    // Text values carry their terminating zero byte; cutting at the first zero drops it and
    // anything after it.
    return std::string(TrimControls(value->substr(0, value->find('\0'))));
}

std::string TVerInfo::StringValue(std::string_view name) const {
    return GetVersionValue("\\StringFileInfo\\" + langId_ + codePage_ + "\\" + std::string(name));
}

std::string TVerInfo::GetFileVersion() const {
    return StringValue("FileVersion");
}
std::string TVerInfo::GetInternalName() const {
    return StringValue("InternalName");
}
std::string TVerInfo::GetMajorVersion() const {
    return VersionPart(GetFileVersion(), 0);
}
std::string TVerInfo::GetMinorVersion() const {
    return VersionPart(GetFileVersion(), 1);
}
std::string TVerInfo::GetReleaseVersion() const {
    return VersionPart(GetFileVersion(), 2);
}

std::string VersionPart(std::string_view text, int index) {
    std::array<std::string, 4> parts;
    std::size_t current = 0;
    // Each dot moves on to the next part; "1.02.3" gives "1", "02", "3" and "", while characters
    // of a fifth part, or past the tenth in any part, are skipped.
    for (const char c : text) {
        if (c == '.') {
            ++current;
        } else if (current < parts.size() && parts[current].size() < kPartLimit) {
            parts[current] += c;
        }
    }
    if (index < 0 || static_cast<std::size_t>(index) >= parts.size()) {
        return {};
    }
    return std::string(TrimControls(parts[static_cast<std::size_t>(index)]));
}

TVerInfo& VerInfo() {
    return verInfo.Get();
}
void CreateVerInfo() {
    verInfo.Create();
}
void DestroyVerInfo() {
    verInfo.Destroy();
}

double VersionNumber(const TVerInfo& info) {
    const std::string text =
        info.GetMajorVersion() + "." + info.GetMinorVersion() + info.GetReleaseVersion();
    return StrToFloatDef(text, 0.0);
}

double AppVersion() {
    return VersionNumber(VerInfo());
}

std::string AppVersionText() {
    return FloatToStr(AppVersion());
}

}  // namespace kbs
