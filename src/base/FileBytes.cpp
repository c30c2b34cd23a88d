/*
 * Reads and writes whole files through POSIX descriptors. Each descriptor is held in a Descriptor,
 * so it is closed on every way out. A failing call throws, turning errno into EFOpenError or
 * EFCreateError with strerror's text.
 */
#include "base/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/Exceptions.h"

namespace kbs {
namespace {

std::string Reason(int error) {
    return std::strerror(error);
}

// Closes the descriptor on every path out.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    int Release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

  private:
    int fd_;
};

}  // namespace

bool FileExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string ReadFileBytes(const std::string& path) {
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) {
        throw EFOpenError(path, Reason(errno));
    }
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n < 0) {
            // A read cut short by a signal is retried instead of being reported as a failure.
            if (errno == EINTR)
                continue;
            throw EFOpenError(path, Reason(errno));
        }
        if (n == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
    Descriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (fd.Get() < 0) {
        throw EFCreateError(path, Reason(errno));
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd.Get(), bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            // As with reading, a write interrupted by a signal is retried.
            if (errno == EINTR)
                continue;
            throw EFCreateError(path, Reason(errno));
        }
        // write may take fewer bytes than asked, so the loop carries on from `done` until every
        // byte is written.
        done += static_cast<std::size_t>(n);
    }
    // The descriptor is released first so that the destructor does not close it a second time. A
    // failing close is reported as a failed write instead of being ignored.
    if (::close(fd.Release()) != 0) {
        throw EFCreateError(path, Reason(errno));
    }
}

}  // namespace kbs
