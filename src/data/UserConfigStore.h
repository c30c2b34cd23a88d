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
    explicit TUserConfigStore(const std::string& key);

    static std::string ConfigRoot();
    const std::string& Path() const { return ini_.FileName(); }

    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& fallback) const override;
    void WriteString(const std::string& section, const std::string& key,
                     const std::string& value) override;
    std::vector<std::string> ReadSection(const std::string& section) const override;
    void DeleteKey(const std::string& section, const std::string& key) override;
    void EraseSection(const std::string& section) override;
    void UpdateFile() override;

  private:
    TMemIniFile ini_;
};

}  // namespace kbs
