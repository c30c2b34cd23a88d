/*
 * Maps a registry-style key onto an INI file under the user's config folder and forwards every
 * read and write to an in-memory INI store. Each change is saved to disk at once. KeyPath checks
 * the key and turns its subkeys into folders, ConfigRoot picks the base folder, and UpdateFile
 * creates the folders before writing.
 */
#include "data/UserConfigStore.h"

#include <cstdlib>
#include <filesystem>

#include "base/Encoding.h"
#include "base/Exceptions.h"

namespace kbs {
namespace {

// The file of a registry key, relative to the config folder. Subkeys named with "\"
// become folders; nothing in a key may lead outside the store's folder.
std::string KeyPath(std::string_view key) {
    const std::string root = RegistryRoot;
    // The prefix must match the root byte for byte, letter case included.
    if (key.compare(0, root.size(), root) != 0) {
        throw Exception("Settings key outside \"" + root + "\": \"" + Cp932ToUtf8(key) + "\"");
    }
    const std::string utf8 = Cp932ToUtf8(key.substr(root.size()));
    if (utf8.empty()) {
        // The root key itself maps to the single top-level file.
        return "Tsukiyo.ini";
    }
    std::string path = "Tsukiyo";
    std::size_t start = 0;
    // The <= lets the part after the last backslash be handled. A trailing backslash or a doubled
    // one gives an empty part, which throws. For example, the root followed by "A\B" yields a path
    // ending "/A/B.ini".
    while (start <= utf8.size()) {
        std::size_t end = utf8.find('\\', start);
        if (end == std::string::npos)
            end = utf8.size();
        const std::string part = utf8.substr(start, end - start);
        if (part.empty() || part == "." || part == ".." || part.find('/') != std::string::npos) {
            throw Exception("Invalid settings key \"" + utf8 + "\"");
        }
        path += "/" + part;
        start = end + 1;
    }
    return path + ".ini";
}

}  // namespace

std::string TUserConfigStore::ConfigRoot() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // XDG_CONFIG_HOME is used only when it is an absolute path. Otherwise the folder is HOME plus
    // "/.config", or just "/.config" when HOME is unset.
    if (xdg != nullptr && xdg[0] == '/') {
        return xdg;
    }
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : "") + "/.config";
}

TUserConfigStore::TUserConfigStore(std::string_view key)
    : ini_(ConfigRoot() + "/" + KeyPath(key)) {}

std::optional<std::string_view> TUserConfigStore::Lookup(std::string_view section,
                                                         std::string_view key) const {
    return ini_.Lookup(section, key);
}

void TUserConfigStore::WriteString(std::string_view section, std::string_view key,
                                   const std::string& value) {
    ini_.WriteString(section, key, value);
    UpdateFile();
}

std::vector<std::string> TUserConfigStore::ReadSection(std::string_view section) const {
    return ini_.ReadSection(section);
}

void TUserConfigStore::DeleteKey(std::string_view section, std::string_view key) {
    ini_.DeleteKey(section, key);
    UpdateFile();
}

void TUserConfigStore::EraseSection(std::string_view section) {
    ini_.EraseSection(section);
    UpdateFile();
}

void TUserConfigStore::UpdateFile() {
    // Errors from creating the folders are ignored here and left for the file write to report.
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(ini_.FileName()).parent_path(),
                                        error);
    ini_.UpdateFile();
}

}  // namespace kbs
