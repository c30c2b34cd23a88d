#pragma once
// The file operations of a conversion, one per step, behind an interface so that tests can
// make any single step fail on real files.

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <string>

namespace kbs {

// Every operation returns 0 on success or the system's error number.
class FileSystem {
  public:
    virtual ~FileSystem() = default;

    // stat(2) when `followLinks`, else lstat(2).
    virtual int Status(const std::string& path, bool followLinks, struct stat& info) = 0;
    // The path with every symbolic link in it resolved.
    virtual int ResolveLinks(const std::string& path, std::string& resolved) = 0;
    // Opens for reading without blocking: a fifo or device must never hang the conversion.
    virtual int Open(const std::string& path, int& fd) = 0;
    virtual int StatusOf(int fd, struct stat& info) = 0;
    // `done` is 0 at the end of the file.
    virtual int Read(int fd, char* buffer, std::size_t size, std::size_t& done) = 0;
    // Creates a new file (never an existing one) with exactly the permission bits `mode`.
    virtual int CreateTemp(const std::string& path, mode_t mode, int& fd) = 0;
    virtual int Write(int fd, const char* data, std::size_t size, std::size_t& done) = 0;
    // Hands the written bytes to the disk (write-back started, not awaited).
    virtual int Flush(int fd) = 0;
    virtual int Close(int fd) = 0;
    // The three moves of a conversion. None of them ever replaces an existing file.
    virtual int MoveToBackup(const std::string& from, const std::string& to) = 0;
    virtual int PutInPlace(const std::string& from, const std::string& to) = 0;
    virtual int MoveBack(const std::string& from, const std::string& to) = 0;
    // Removes a temporary file after a failure.
    virtual int Remove(const std::string& path) = 0;
};

// The machine's own file system.
FileSystem& SystemFileSystem();

}  // namespace kbs
