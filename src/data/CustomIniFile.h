#pragma once
// The INI store that options read from and write to: typed reads and writes over string
// values, and the section operations. Two stores exist: the in-memory INI file and the user
// config store.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kbs {

class TCustomIniFile {
  public:
    virtual ~TCustomIniFile() = default;

    // The value of the key's line, or nothing when the section or the key is missing.
    virtual std::optional<std::string_view> Lookup(std::string_view section,
                                                   std::string_view key) const = 0;
    virtual void WriteString(std::string_view section, std::string_view key,
                             const std::string& value) = 0;
    // The key of every line of the section, in order; a line without "=" gives "".
    virtual std::vector<std::string> ReadSection(std::string_view section) const = 0;
    virtual void DeleteKey(std::string_view section, std::string_view key) = 0;
    virtual void EraseSection(std::string_view section) = 0;
    virtual void UpdateFile() = 0;

    // The value, or `fallback` when the section or the key is missing.
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view fallback) const;

    // A section exists when it holds at least one line.
    virtual bool SectionExists(std::string_view section) const;

    // A value that is not a number gives the fallback; never an error.
    std::int32_t ReadInteger(std::string_view section, std::string_view key,
                             std::int32_t fallback) const;
    bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;
    double ReadFloat(std::string_view section, std::string_view key, double fallback) const;

    void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);
    void WriteBool(std::string_view section, std::string_view key, bool value);
    void WriteFloat(std::string_view section, std::string_view key, double value);
};

}  // namespace kbs
