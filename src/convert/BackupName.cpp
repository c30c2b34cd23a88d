/*
 * Finds where the last path component starts, cuts a dot found inside it, and appends ".kbs_".
 */
#include "convert/BackupName.h"

namespace kbs {

std::string BackupName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    const std::size_t dot = path.rfind('.');
    // A dot before the last slash belongs to a folder: "a.b/c" gives "a.b/c.kbs_".
    const bool hasExtension = dot != std::string_view::npos && dot >= nameStart;
    std::string backup(hasExtension ? path.substr(0, dot) : path);
    return backup + ".kbs_";
}

}  // namespace kbs
