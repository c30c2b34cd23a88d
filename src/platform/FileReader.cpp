/*
 * Opens one file read-only, checks that it is a regular file, and records its size at that moment.
 * ReadAt then reads any range with pread, which leaves no shared file position, so reads need no
 * order. FailOpen closes the descriptor itself before throwing, because a destructor never runs
 * for an object whose constructor throws.
 */
#include "platform/FileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/Exceptions.h"

namespace kbs {

FileReader::FileReader(const std::string& fileName) : fileName_(fileName) {
    // O_NONBLOCK keeps the open itself from waiting on a fifo; it is refused just below.
    fd_ = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0) {
        FailOpen(std::strerror(errno));
    }
    struct stat info {};
    if (::fstat(fd_, &info) != 0) {
        FailOpen(std::strerror(errno));
    }
    if (S_ISDIR(info.st_mode)) {
        FailOpen(std::strerror(EISDIR));
    }
    if (!S_ISREG(info.st_mode)) {
        FailOpen("Not a regular file");
    }
    size_ = static_cast<std::uint64_t>(info.st_size);
}

FileReader::~FileReader() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

void FileReader::FailOpen(const std::string& reason) const {
    if (fd_ >= 0) {
        ::close(fd_);
    }
    throw EFOpenError(fileName_, reason);
}

std::string FileReader::ReadAt(std::uint64_t offset, std::size_t count) const {
    std::string bytes(count, '\0');
    std::size_t done = 0;
    while (done < count) {
        // pread may return fewer bytes than asked, so the loop carries on from `done`; an
        // interrupted call is simply repeated.
        const ssize_t got =
            ::pread(fd_, bytes.data() + done, count - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            throw EFOpenError(fileName_, std::strerror(errno));
        }
        if (got == 0) {
            throw EFOpenError(fileName_, "Unexpected end of file");
        }
        done += static_cast<std::size_t>(got);
    }
    return bytes;
}

}  // namespace kbs
