#pragma once
// Reading parts of a file by position, with failures that name the file and the system's
// reason. Used for the holiday file and for the version block inside an executable.

#include <cstddef>
#include <cstdint>
#include <string>

namespace kbs {

class FileReader {
  public:
    // Opens `fileName` (UTF-8) for reading. Throws EFOpenError when it cannot be opened or is
    // no regular file: a folder cannot be read, and a fifo could block the program for ever.
    explicit FileReader(const std::string& fileName);
    ~FileReader();
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    std::uint64_t Size() const { return size_; }

    // `count` bytes from `offset`. Throws EFOpenError when the file is shorter or a read fails.
    std::string ReadAt(std::uint64_t offset, std::size_t count) const;
    std::string ReadAll() const { return ReadAt(0, static_cast<std::size_t>(size_)); }

  private:
    [[noreturn]] void FailOpen(const std::string& reason) const;

    std::string fileName_;
    int fd_ = -1;
    std::uint64_t size_ = 0;
};

}  // namespace kbs
