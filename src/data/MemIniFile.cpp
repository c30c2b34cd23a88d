#include "data/MemIniFile.h"

#include "base/Cp932.h"
#include "base/FileBytes.h"
#include "base/Trim.h"

namespace kbs {
namespace {

char UpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Names compare with ASCII letter case ignored, double-byte characters byte for byte.
// Equal lead bytes keep both names on the same character boundaries.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size();) {
        const std::size_t n = CharLength(a, i);
        if (n == 2 ? a.compare(i, 2, b.substr(i, 2)) != 0 : UpperAscii(a[i]) != UpperAscii(b[i])) {
            return false;
        }
        i += n;
    }
    return true;
}

// The key of a line: the text before its first "=", or none for a keyless line.
bool LineKey(std::string_view line, std::string_view& key) {
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
        return false;
    }
    key = line.substr(0, eq);
    return true;
}

}  // namespace

// Index of the last line whose key is `key`, or -1: the last occurrence wins.
int TMemIniFile::Section::FindKey(const std::string& key) const {
    if (!indexValid) {
        keyIndex.clear();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            std::string_view lineKey;
            if (LineKey(lines[i], lineKey)) {
                keyIndex[AnsiUpperAscii(lineKey)] = i;
            }
        }
        indexValid = true;
    }
    const auto it = keyIndex.find(AnsiUpperAscii(key));
    return it == keyIndex.end() ? -1 : static_cast<int>(it->second);
}

void TMemIniFile::Section::AddLine(std::string line) {
    std::string_view lineKey;
    if (indexValid && LineKey(line, lineKey)) {
        keyIndex[AnsiUpperAscii(lineKey)] = lines.size();
    }
    lines.push_back(std::move(line));
}

TMemIniFile::TMemIniFile(std::string fileName) : fileName_(std::move(fileName)) {
    if (!fileName_.empty() && FileExists(fileName_)) {
        SetText(ReadFileBytes(fileName_));
    }
}

TMemIniFile::TMemIniFile(std::string fileName, std::string_view text)
    : fileName_(std::move(fileName)) {
    SetText(text);
}

TMemIniFile::Section* TMemIniFile::FindSection(const std::string& name) {
    for (auto it = sections_.rbegin(); it != sections_.rend(); ++it) {
        if (SameName(it->name, name)) {
            return &*it;
        }
    }
    return nullptr;
}

const TMemIniFile::Section* TMemIniFile::FindSection(const std::string& name) const {
    return const_cast<TMemIniFile*>(this)->FindSection(name);
}

std::string TMemIniFile::ReadString(const std::string& section, const std::string& key,
                                    const std::string& fallback) const {
    const Section* s = FindSection(section);
    if (s == nullptr) {
        return fallback;
    }
    const int i = s->FindKey(key);
    if (i < 0) {
        return fallback;
    }
    const std::string& line = s->lines[static_cast<std::size_t>(i)];
    return line.substr(line.find('=') + 1);
}

void TMemIniFile::WriteString(const std::string& section, const std::string& key,
                              const std::string& value) {
    Section* s = FindSection(section);
    if (s == nullptr) {
        sections_.push_back({section, {}, {}, false});
        s = &sections_.back();
    }
    std::string line = key + "=" + value;
    const int i = s->FindKey(key);
    if (i >= 0) {
        s->lines[static_cast<std::size_t>(i)] = std::move(line);
    } else {
        s->AddLine(std::move(line));
    }
}

std::vector<std::string> TMemIniFile::ReadSection(const std::string& section) const {
    std::vector<std::string> keys;
    if (const Section* s = FindSection(section)) {
        for (const std::string& line : s->lines) {
            std::string_view key;
            keys.emplace_back(LineKey(line, key) ? key : std::string_view());
        }
    }
    return keys;
}

void TMemIniFile::DeleteKey(const std::string& section, const std::string& key) {
    if (Section* s = FindSection(section)) {
        const int i = s->FindKey(key);
        if (i >= 0) {
            s->lines.erase(s->lines.begin() + i);
            s->indexValid = false;
        }
    }
}

void TMemIniFile::EraseSection(const std::string& section) {
    if (Section* s = FindSection(section)) {
        sections_.erase(sections_.begin() + (s - sections_.data()));
    }
}

void TMemIniFile::UpdateFile() {
    WriteFileBytes(fileName_, GetText());
}

void TMemIniFile::SetText(std::string_view text) {
    sections_.clear();
    text = text.substr(0, text.find('\0'));
    Section* current = nullptr;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t end = text.find_first_of("\r\n", i);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = TrimControls(text.substr(i, end - i));
        i = end + ((end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ? 2 : 1);

        if (line.empty() || line.front() == ';') {
            continue;
        }
        if (line.front() == '[' && line.back() == ']' && line.size() >= 2) {
            sections_.push_back(
                {std::string(TrimControls(line.substr(1, line.size() - 2))), {}, {}, false});
            current = &sections_.back();
        } else if (current != nullptr) {
            const std::size_t eq = line.find('=');
            if (eq == std::string_view::npos) {
                current->AddLine(std::string(line));
            } else {
                current->AddLine(std::string(TrimControls(line.substr(0, eq))) + "=" +
                                 std::string(TrimControls(line.substr(eq + 1))));
            }
        }
    }
}

std::string TMemIniFile::GetText() const {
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
