#pragma once
// The INI store that options read from and write to: typed reads and writes over string
// values, and the section operations. Two stores exist: the in-memory INI file and the user
// config store.

#include <cstdint>
#include <string>
#include <vector>

namespace kbs {

class TCustomIniFile {
  public:
    virtual ~TCustomIniFile() = default;

    virtual std::string ReadString(const std::string& section, const std::string& key,
                                   const std::string& fallback) const = 0;
    virtual void WriteString(const std::string& section, const std::string& key,
                             const std::string& value) = 0;
    // The key of every line of the section, in order; a line without "=" gives "".
    virtual std::vector<std::string> ReadSection(const std::string& section) const = 0;
    virtual void DeleteKey(const std::string& section, const std::string& key) = 0;
    virtual void EraseSection(const std::string& section) = 0;
    virtual void UpdateFile() = 0;

    // A section exists when it holds at least one line.
    bool SectionExists(const std::string& section) const;

    // A value that is not a number gives the fallback; never an error.
    std::int32_t ReadInteger(const std::string& section, const std::string& key,
                             std::int32_t fallback) const;
    bool ReadBool(const std::string& section, const std::string& key, bool fallback) const;
    double ReadFloat(const std::string& section, const std::string& key, double fallback) const;

    void WriteInteger(const std::string& section, const std::string& key, std::int32_t value);
    void WriteBool(const std::string& section, const std::string& key, bool value);
    void WriteFloat(const std::string& section, const std::string& key, double value);
};

}  // namespace kbs
