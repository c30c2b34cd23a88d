/*
 * Reads the running program's path from the /proc/self/exe link (empty on any error) and its
 * folder by keeping everything through the last slash.
 */
#include "platform/ProgramPath.h"

#include <filesystem>
#include <system_error>

namespace kbs {

std::string ProgramFileName() {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.string();
}

std::string ProgramFolder() {
    const std::string file = ProgramFileName();
    const std::size_t slash = file.rfind('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

}  // namespace kbs
