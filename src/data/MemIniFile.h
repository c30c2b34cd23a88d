#pragma once
// The in-memory INI file. Its reading and writing rules decide the bytes of every style
// file, so they are kept exactly: see SetText and GetText.

#include <optional>
#include <string>
#include <string_view>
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

    std::optional<std::string_view> Lookup(std::string_view section,
                                           std::string_view key) const override;
    void WriteString(std::string_view section, std::string_view key,
                     const std::string& value) override;
    std::vector<std::string> ReadSection(std::string_view section) const override;
    bool SectionExists(std::string_view section) const override;
    void DeleteKey(std::string_view section, std::string_view key) override;
    void EraseSection(std::string_view section) override;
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
    // A line's key as a lookup sees it: its length (kNoKey for a line without "=") and a
    // hash that ignores letter case, so that a lookup compares few keys in full.
    struct KeyTag {
        static constexpr std::size_t kNoKey = static_cast<std::size_t>(-1);
        std::size_t length;
        std::size_t hash;
        bool operator==(const KeyTag&) const = default;
    };

    // A section's lines as stored, each with its key's tag, and an open-addressing table
    // from key to the last line that has it (rebuilt on demand after a line is erased).
    struct Section {
        std::string name;
        std::vector<std::string> lines;
        std::vector<KeyTag> tags;
        mutable std::vector<int> slots;
        mutable std::size_t slotsUsed = 0;

        // The last line with that key (the last occurrence wins), or -1.
        int FindKey(std::string_view key) const;
        void AddLine(std::string line);
        void EraseLine(std::size_t index);

      private:
        std::string_view KeyOf(std::size_t line) const;
        // The slot of `key`, or the empty slot where it would go.
        std::size_t Probe(std::string_view key, const KeyTag& tag) const;
        void Index(std::size_t line) const;
        void Rebuild() const;
    };

    Section* FindSection(std::string_view name);
    const Section* FindSection(std::string_view name) const;

    std::string fileName_;
    std::vector<Section> sections_;
};

}  // namespace kbs
