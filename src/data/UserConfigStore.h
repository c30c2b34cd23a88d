#pragma once
// The per-user settings store that stands in for the registry. The root key
// "Software\Tsukiyo\" is the file Tsukiyo.ini in the user's config folder ($XDG_CONFIG_HOME,
// default ~/.config); a key below it, K, is the file Tsukiyo/K.ini (with K's "\" as folders).
// Sections are the key's subkeys. Every write goes to disk at once, as registry writes do.

#include <string>

#include "data/MemIniFile.h"

namespace kbs {

// The registry base key of the settings store.
inline constexpr const char* RegistryRoot = "Software\\Tsukiyo\\";

class TUserConfigStore : public TCustomIniFile {
  public:
    // `key` is a full registry key in CP932 starting with RegistryRoot. A key outside the
    // root, or one whose parts would leave the store's folder (".", "..", empty parts),
    // throws Exception.
    explicit TUserConfigStore(std::string_view key);

    static std::string ConfigRoot();
    const std::string& Path() const { return ini_.FileName(); }

    std::optional<std::string_view> Lookup(std::string_view section,
                                           std::string_view key) const override;
    void WriteString(std::string_view section, std::string_view key,
                     const std::string& value) override;
    std::vector<std::string> ReadSection(std::string_view section) const override;
    void DeleteKey(std::string_view section, std::string_view key) override;
    void EraseSection(std::string_view section) override;
    void UpdateFile() override;

  private:
    TMemIniFile ini_;
};

}  // namespace kbs
