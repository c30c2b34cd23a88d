/*
 * Keeps an INI file in memory as sections in file order. Each section holds its lines as stored, a
 * parallel key tag per line, and a lazily built open-addressing table from key to line. SetText
 * parses text into sections and GetText writes them back. Every lookup or write first finds the
 * section by name, ignoring ASCII case, and then the key through the table. Writes replace a key's
 * line in place or append a new one. Erasing a line drops the table, and the next lookup rebuilds
 * it.
 */
#include "data/MemIniFile.h"

#include "base/Cp932.h"
#include "base/FileBytes.h"
#include "base/Trim.h"

namespace kbs {
namespace {

// The key of a line: the text before its first "=", or none for a keyless line.
bool LineKey(std::string_view line, std::string_view& key) {
    // ReadSection uses this and turns a keyless line into an empty key string.
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
        return false;
    }
    key = line.substr(0, eq);
    return true;
}

}  // namespace

std::string_view TMemIniFile::Section::KeyOf(std::size_t line) const {
    return std::string_view(lines[line]).substr(0, tags[line].length);
}

// The table size is always a power of two (see Rebuild), so the mask wraps the linear probe. Index
// keeps at most half the slots used, so an empty slot always ends the loop. A key is compared in
// full only when its length and hash both match. For example, hash 37 in 16 slots starts at slot
// 5.
std::size_t TMemIniFile::Section::Probe(std::string_view key, const KeyTag& tag) const {
    const std::size_t mask = slots.size() - 1;
    for (std::size_t pos = tag.hash & mask;; pos = (pos + 1) & mask) {
        const int line = slots[pos];
        if (line < 0) {
            return pos;
        }
        const auto l = static_cast<std::size_t>(line);
        if (tags[l] == tag && SameTextAscii(KeyOf(l), key)) {
            return pos;
        }
    }
}

void TMemIniFile::Section::Index(std::size_t line) const {
    if (tags[line].length == KeyTag::kNoKey) {
        return;
    }
    // If one more key would fill past half the table, Index rebuilds instead. For example, 16
    // slots with 8 used gives 9*2 = 18 > 16. After Rebuild the size is at least four times the
    // line count, so this check cannot trigger again from inside it.
    if ((slotsUsed + 1) * 2 > slots.size()) {
        Rebuild();  // indexes every line, this one included
        return;
    }
    int& slot = slots[Probe(KeyOf(line), tags[line])];
    // A repeated key overwrites its slot with the later line, which is how the last occurrence
    // wins. Only a newly filled slot adds to slotsUsed.
    slotsUsed += slot < 0 ? 1 : 0;
    slot = static_cast<int>(line);
}

void TMemIniFile::Section::Rebuild() const {
    // The size is the smallest power of two that is at least 16 and at least four times the line
    // count. For example, 10 lines give 64, because 32 is below 40.
    std::size_t size = 16;
    while (size < lines.size() * 4) {
        size *= 2;
    }
    slots.assign(size, -1);
    slotsUsed = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Index(i);
    }
}

int TMemIniFile::Section::FindKey(std::string_view key) const {
    // Empty slots mean the table was never built or was cleared by EraseLine. A key that is absent
    // lands on an empty slot, which holds -1.
    if (slots.empty()) {
        Rebuild();
    }
    return slots[Probe(key, KeyTag{key.size(), HashTextAscii(key)})];
}

void TMemIniFile::Section::AddLine(std::string line) {
    const std::size_t eq = line.find('=');
    // The tag is taken from the raw text before the first "=". Lines from SetText are already
    // trimmed, so their keys carry no surrounding spaces.
    tags.push_back(eq == std::string::npos
                       ? KeyTag{KeyTag::kNoKey, 0}
                       : KeyTag{eq, HashTextAscii(std::string_view(line).substr(0, eq))});
    lines.push_back(std::move(line));
    // Without a table, indexing waits for the next FindKey, which rebuilds.
    if (!slots.empty()) {
        Index(lines.size() - 1);
    }
}

void TMemIniFile::Section::EraseLine(std::size_t index) {
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(index));
    tags.erase(tags.begin() + static_cast<std::ptrdiff_t>(index));
    // Lines and tags are erased together so they stay parallel.
    slots.clear();  // line numbers moved: rebuilt on the next lookup
}

TMemIniFile::TMemIniFile(std::string fileName) : fileName_(std::move(fileName)) {
    // An empty name or a missing file leaves the store with no sections.
    if (!fileName_.empty() && FileExists(fileName_)) {
        SetText(ReadFileBytes(fileName_));
    }
}

TMemIniFile::TMemIniFile(std::string fileName, std::string_view text)
    : fileName_(std::move(fileName)) {
    SetText(text);
}

TMemIniFile::Section* TMemIniFile::FindSection(std::string_view name) {
    // The search runs backwards, so among sections with the same name the last one wins, matching
    // the rule for keys.
    for (auto it = sections_.rbegin(); it != sections_.rend(); ++it) {
        if (SameTextAscii(it->name, name)) {
            return &*it;
        }
    }
    return nullptr;
}

const TMemIniFile::Section* TMemIniFile::FindSection(std::string_view name) const {
    return const_cast<TMemIniFile*>(this)->FindSection(name);
}

std::optional<std::string_view> TMemIniFile::Lookup(std::string_view section,
                                                    std::string_view key) const {
    const Section* s = FindSection(section);
    const int i = s != nullptr ? s->FindKey(key) : -1;
    if (i < 0) {
        return std::nullopt;
    }
    // A match has the same length as key, so the "=" sits at key.size() and the value starts just
    // after it. The view points into the stored line and is valid only until that section changes.
    return std::string_view(s->lines[static_cast<std::size_t>(i)]).substr(key.size() + 1);
}

void TMemIniFile::WriteString(std::string_view section, std::string_view key,
                              const std::string& value) {
    Section* s = FindSection(section);
    if (s == nullptr) {
        // A new section goes to the end of the file order.
        sections_.push_back({std::string(section), {}, {}, {}, 0});
        s = &sections_.back();
    }
    std::string line;
    line.reserve(key.size() + 1 + value.size());
    line.append(key).append(1, '=').append(value);
    // Matching ignores case, so writing "Size" over a stored "size=3" replaces that line in place
    // with "Size=" and the new value.
    const int i = s->FindKey(key);
    if (i >= 0) {
        s->lines[static_cast<std::size_t>(i)] = std::move(line);
    } else {
        s->AddLine(std::move(line));
    }
}

std::vector<std::string> TMemIniFile::ReadSection(std::string_view section) const {
    std::vector<std::string> keys;
    if (const Section* s = FindSection(section)) {
        // Each line yields one entry, including keyless lines as empty strings.
        for (const std::string& line : s->lines) {
            std::string_view key;
            keys.emplace_back(LineKey(line, key) ? key : std::string_view());
        }
    }
    return keys;
}

bool TMemIniFile::SectionExists(std::string_view section) const {
    const Section* s = FindSection(section);
    // A section header with no lines counts as absent.
    return s != nullptr && !s->lines.empty();
}

void TMemIniFile::DeleteKey(std::string_view section, std::string_view key) {
    if (Section* s = FindSection(section)) {
        const int i = s->FindKey(key);
        if (i >= 0) {
            s->EraseLine(static_cast<std::size_t>(i));
        }
    }
}

void TMemIniFile::EraseSection(std::string_view section) {
    if (Section* s = FindSection(section)) {
        sections_.erase(sections_.begin() + (s - sections_.data()));
    }
}

void TMemIniFile::UpdateFile() {
    WriteFileBytes(fileName_, GetText());
}

void TMemIniFile::SetText(std::string_view text) {
    sections_.clear();
    // Text after the first zero byte is ignored.
    text = text.substr(0, text.find('\0'));
    Section* current = nullptr;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t end = text.find_first_of("\r\n", i);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = TrimControls(text.substr(i, end - i));
        // CR LF is skipped as one break, and a lone CR or LF as one. For example, "a\r\nb" resumes
        // at index 3. "\n\r" is two breaks, and the empty line between them is dropped.
        i = end + ((end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ? 2 : 1);

        if (line.empty() || line.front() == ';') {
            continue;
        }
        // The name inside the brackets is trimmed. A repeated header starts a second section of
        // the same name, and lookups then see only the last one.
        if (line.front() == '[' && line.back() == ']' && line.size() >= 2) {
            sections_.push_back(
                {std::string(TrimControls(line.substr(1, line.size() - 2))), {}, {}, {}, 0});
            current = &sections_.back();
        } else if (current != nullptr) {
            const std::size_t eq = line.find('=');
            if (eq == std::string_view::npos) {
                current->AddLine(std::string(line));
                continue;
            }
            // Spaces around the key and value are removed, so "Width = 10" is stored as
            // "Width=10".
            const std::string_view key = TrimControls(line.substr(0, eq));
            const std::string_view value = TrimControls(line.substr(eq + 1));
            std::string stored;
            stored.reserve(key.size() + 1 + value.size());
            stored.append(key).append(1, '=').append(value);
            current->AddLine(std::move(stored));
        }
    }
}

std::string TMemIniFile::GetText() const {
    // Every section is written, even an empty one, and each is followed by a blank line. For
    // example, section A with x=1 gives "[A]\r\nx=1\r\n\r\n". Comments dropped by SetText do not
    // come back.
    std::string text;
    for (const Section& s : sections_) {
        text += "[" + s.name + "]\r\n";
        for (const std::string& line : s.lines) {
            text += line;
            text += "\r\n";
        }
        text += "\r\n";
    }
    return text;
}

std::vector<std::string> TMemIniFile::SectionNames() const {
    std::vector<std::string> names;
    for (const Section& s : sections_) {
        names.push_back(s.name);
    }
    return names;
}

}  // namespace kbs
