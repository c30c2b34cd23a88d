#pragma once
// The version information of an executable file, read from the version block that our
// programs carry (see VersionBlock.h), and the program's own version number.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kbs {

class TVerInfo {
  public:
    // Reads the version block of `fileName` (UTF-8), or of the running program when it is
    // empty. A file without a block, or one that cannot be read, gives DataSize 0.
    explicit TVerInfo(const std::string& fileName = std::string());

    std::int32_t DataSize() const { return static_cast<std::int32_t>(data_.size()); }
    const std::string& Data() const { return data_; }
    // Language and code page of the first translation, four upper-case hexadecimal digits
    // each; empty when the block has no translation.
    const std::string& LangId() const { return langId_; }
    const std::string& CodePage() const { return codePage_; }

    // The raw value at a version-resource path, or nothing when there is none.
    std::optional<std::string_view> QueryValue(std::string_view subBlock) const;
    // The text at a version-resource path, up to its first zero byte, trimmed of control
    // characters and blanks at both ends; empty when there is none.
    std::string GetVersionValue(std::string_view subBlock) const;

    std::string GetFileVersion() const;
    std::string GetInternalName() const;
    std::string GetMajorVersion() const;
    std::string GetMinorVersion() const;
    std::string GetReleaseVersion() const;

  private:
    std::string StringValue(std::string_view name) const;
    void ReadTranslation();

    std::string data_;
    std::string langId_;
    std::string codePage_;
};

// Part `index` (0 to 3) of a dotted version text. Each part keeps at most 10 characters; a
// fifth part and beyond are dropped, as there is room for four.
std::string VersionPart(std::string_view text, int index);

// The program's own version information. The start-up object creates it in the program's
// start-up order and destroys it at the end; used before start-up or after shutdown, it is
// created on first use (read from the running program) and lives until DestroyVerInfo or exit.
TVerInfo& VerInfo();
void CreateVerInfo();
void DestroyVerInfo();

// The version of `info` as a number: major "." minor and release joined (see AppVersion).
double VersionNumber(const TVerInfo& info);

// The program's version as a number: major "." minor and release joined, e.g. 1.04 for the
// file version 1.0.4.1; 0 when that is no number. Always read with "." whatever the locale,
// so the number does not vanish under a locale with a decimal comma.
double AppVersion();
// AppVersion in the shortest general form, e.g. "1.04".
std::string AppVersionText();

}  // namespace kbs
