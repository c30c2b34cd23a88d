#include "convert/FileSystem.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>

namespace kbs {
namespace {

int Result(int status) {
    return status == 0 ? 0 : errno;
}

int MoveNoReplace(const std::string& from, const std::string& to) {
    return Result(::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE));
}

class PosixFileSystem final : public FileSystem {
  public:
    int Status(const std::string& path, bool followLinks, struct stat& info) override {
        return Result(followLinks ? ::stat(path.c_str(), &info) : ::lstat(path.c_str(), &info));
    }

    int ResolveLinks(const std::string& path, std::string& resolved) override {
        const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr),
                                                               &std::free);
        if (!real) {
            return errno;
        }
        resolved = real.get();
        return 0;
    }

    int Open(const std::string& path, int& fd) override {
        fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        return fd < 0 ? errno : 0;
    }

    int StatusOf(int fd, struct stat& info) override { return Result(::fstat(fd, &info)); }

    int Read(int fd, char* buffer, std::size_t size, std::size_t& done) override {
        const ssize_t n = ::read(fd, buffer, size);
        done = n < 0 ? 0 : static_cast<std::size_t>(n);
        return n < 0 ? errno : 0;
    }

    int CreateTemp(const std::string& path, mode_t mode, int& fd) override {
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (fd < 0) {
            return errno;
        }
        // The umask must not narrow the bits of the file this one replaces.
        if (::fchmod(fd, mode) != 0) {
            const int error = errno;
            ::close(fd);
            ::unlink(path.c_str());
            fd = -1;
            return error;
        }
        return 0;
    }

    int Write(int fd, const char* data, std::size_t size, std::size_t& done) override {
        const ssize_t n = ::write(fd, data, size);
        done = n < 0 ? 0 : static_cast<std::size_t>(n);
        return n < 0 ? errno : 0;
    }

    // Starts write-back without waiting for the disk. The old file is only ever renamed,
    // never rewritten, so a crash can at worst leave the new file short while the old bytes
    // stay whole under the backup name; waiting for each file would multiply the run time.
    int Flush(int fd) override {
        return Result(::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE));
    }
    int Close(int fd) override { return Result(::close(fd)); }

    int MoveToBackup(const std::string& from, const std::string& to) override {
        return MoveNoReplace(from, to);
    }
    int PutInPlace(const std::string& from, const std::string& to) override {
        return MoveNoReplace(from, to);
    }
    int MoveBack(const std::string& from, const std::string& to) override {
        return MoveNoReplace(from, to);
    }

    int Remove(const std::string& path) override { return Result(::unlink(path.c_str())); }
};

}  // namespace

FileSystem& SystemFileSystem() {
    static PosixFileSystem system;
    return system;
}

}  // namespace kbs
