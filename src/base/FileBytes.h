#pragma once
// Whole-file reading and writing with errors that name the file and the system's reason.

#include <string>

namespace kbs {

// True when `path` names an existing regular file (through links). Folders, fifos and
// devices are not files to read: opening a fifo could block for ever.
bool FileExists(const std::string& path);

// The file's bytes. Throws EFOpenError when it cannot be opened or read.
std::string ReadFileBytes(const std::string& path);

// Creates or truncates the file and writes `bytes`. Throws EFCreateError on any failure.
void WriteFileBytes(const std::string& path, const std::string& bytes);

}  // namespace kbs
