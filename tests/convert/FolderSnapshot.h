#pragma once
// Every entry below a folder with what it holds, to prove that nothing else changed.

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>

#include "base/FileBytes.h"

namespace kbs::testing {

// Relative name -> bytes of a file, target of a link, or a mark for anything else.
using FolderSnapshot = std::map<std::string, std::string>;

inline FolderSnapshot TakeSnapshot(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    FolderSnapshot snapshot;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        if (entry.is_symlink()) {
            snapshot[name] = "link to " + fs::read_symlink(entry.path()).string();
        } else if (entry.is_regular_file()) {
            snapshot[name] = ReadFileBytes(entry.path().string());
        } else {
            snapshot[name] = entry.is_directory() ? "folder" : "special";
        }
    }
    return snapshot;
}

inline mode_t PermissionBits(const std::string& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

}  // namespace kbs::testing
