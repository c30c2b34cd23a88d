#pragma once
// The in-memory INI file. Its reading and writing rules decide the bytes of every style
// file, so they are kept exactly: see SetText and GetText.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/CustomIniFile.h"

namespace kbs {

class TMemIniFile : public TCustomIniFile {
  public:
    // Reads the whole file when it exists; an absent file or a folder gives an empty store.
    // A file that exists but cannot be read throws EFOpenError.
    explicit TMemIniFile(std::string fileName);
    // A store over text already in memory; UpdateFile writes to `fileName`.
    TMemIniFile(std::string fileName, std::string_view text);

    const std::string& FileName() const { return fileName_; }

    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& fallback) const override;
    void WriteString(const std::string& section, const std::string& key,
                     const std::string& value) override;
    std::vector<std::string> ReadSection(const std::string& section) const override;
    void DeleteKey(const std::string& section, const std::string& key) override;
    void EraseSection(const std::string& section) override;
    // Writes GetText to the file. Throws EFCreateError when it cannot.
    void UpdateFile() override;

    // Parses CP932 text: a zero byte ends it; lines end at CR LF, CR or LF; lines are
    // trimmed of bytes 0x20 and below; empty lines, ";" comments and lines before the
    // first section are dropped; "key = value" is stored as "key=value".
    void SetText(std::string_view text);
    // Every section as "[name]", its lines and one empty line, each ending with CR LF.
    std::string GetText() const;

    std::vector<std::string> SectionNames() const;

  private:
    // Lines as stored; a key index (upper-cased key -> last line with it) makes lookups
    // cheap and is rebuilt after a deletion.
    struct Section {
        std::string name;
        std::vector<std::string> lines;
        mutable std::unordered_map<std::string, std::size_t> keyIndex;
        mutable bool indexValid = false;

        int FindKey(const std::string& key) const;
        void AddLine(std::string line);
    };

    Section* FindSection(const std::string& name);
    const Section* FindSection(const std::string& name) const;

    std::string fileName_;
    std::vector<Section> sections_;
};

}  // namespace kbs
