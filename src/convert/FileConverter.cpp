/*
 * Converts one file in place through the FileSystem interface, and a list of files one after
 * another. ConvertFile runs Convert, which finds and reads the source, hands its bytes to the
 * transform and checks the backup name, then replaces the file or, on a dry run, keeps the new
 * bytes. Steps that leave a file alone record a skip and return false; steps that fail throw, and
 * ConvertFile turns the exception into a Failed result. Replacing goes temporary file, write, old
 * file to the backup name, temporary file to the old name, and a failure undoes what came before.
 */
#include "convert/FileConverter.h"

#include <cerrno>
#include <cstring>
#include <random>
#include <utility>

#include "base/Exceptions.h"
#include "convert/BackupName.h"

namespace kbs {
namespace {

// Builds messages such as "cannot open the file: " followed by the system's text for the error
// number.
std::string Reason(const std::string& what, int error) {
    return what + ": " + std::strerror(error);
}

// A step of the conversion failed; the message says which and why.
class StepFailed : public Exception {
  public:
    StepFailed(const std::string& what, int error) : Exception(Reason(what, error)) {}
};

std::string Quoted(const std::string& name) {
    return "\"" + name + "\"";
}

// Only reached for a mode that a successful stat gave as not regular, and links are always
// followed first, so regular files and links need no case here.
const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a fifo";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "an unknown kind";
}

std::string NotAFile(mode_t mode) {
    return std::string("not a regular file (") + KindOf(mode) + ")";
}

// ENOTDIR counts as missing too: in "notes.txt/x" a component is not a folder, so the path names
// nothing.
bool IsMissing(int error) {
    return error == ENOENT || error == ENOTDIR;
}

// Skipped is not Failed, so ConvertFiles with stopAtFirstError goes on after it.
void Skip(ConvertResult& result, std::string reason) {
    result.outcome = ConvertOutcome::Skipped;
    result.reason = std::move(reason);
}

// A unique name in the folder of `target`, short so that it fits wherever the target does.
std::string TempNameBeside(const std::string& target) {
    // One generator for the whole process, seeded once from the system's random device when first
    // used.
    static std::mt19937_64 random{std::random_device{}()};
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    // For a bare name rfind gives npos and npos + 1 wraps to 0, so no folder is kept; "d/f.txt"
    // gives "d/.kbs-".
    std::string name = target.substr(0, target.rfind('/') + 1) + ".kbs-";
    // sizeof counts the closing zero: 36 letters and digits, indexes 0 to 35, so the last index is
    // sizeof - 2.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    for (int i = 0; i < 10; ++i) {
        name += kLetters[pick(random)];
    }
    return name + ".tmp";
}

}  // namespace

// The file that the conversion reads and replaces: the path given, or the file a link
// names (the link itself stays).
struct FileConverter::Source {
    // The path actually read and replaced; for a link, the fully resolved path of the file it
    // names.
    std::string target;
    // Only the permission bits of the opened file, passed to the temporary file so the replacement
    // keeps them.
    mode_t mode = 0;
    std::string bytes;
};

// files_ is a reference, so the FileSystem given must outlive the converter; by default it is the
// process-wide one.
FileConverter::FileConverter(ContentTransform transform, FileSystem& files)
    : transform_(std::move(transform)), files_(files) {}

// Any exception from the steps or the transform becomes a Failed result with its message; every
// return path of Convert sets Skipped or Converted itself.
ConvertResult FileConverter::ConvertFile(const std::string& path, bool dryRun) const {
    ConvertResult result;
    result.path = path;
    try {
        Convert(path, dryRun, result);
    } catch (const std::exception& error) {
        result.outcome = ConvertOutcome::Failed;
        result.reason = error.what();
    }
    return result;
}

// The handler sees each result before the next path starts; after a failure with stopAtFirstError
// the remaining paths are neither converted nor reported.
void FileConverter::ConvertFiles(const std::vector<std::string>& paths,
                                 const ConvertOptions& options,
                                 const ResultHandler& handler) const {
    for (const std::string& path : paths) {
        const ConvertResult result = ConvertFile(path, options.dryRun);
        handler(result);
        if (options.stopAtFirstError && result.outcome == ConvertOutcome::Failed) {
            return;
        }
    }
}

// Nothing is written before the backup name is known to be free, and a dry run goes through the
// same checks as a real one.
void FileConverter::Convert(const std::string& path, bool dryRun, ConvertResult& result) const {
    Source source;
    if (!FindSource(path, source, result) || !ReadSource(source, result)) {
        return;
    }
    Transformed transformed = transform_(path, source.bytes);
    if (!transformed.convert) {
        Skip(result, std::move(transformed.skipReason));
        return;
    }
    // Taken from the target, so for a link the backup lies beside the linked file, not beside the
    // link.
    const std::string backup = BackupName(source.target);
    if (!BackupNameFree(backup, result)) {
        return;
    }
    if (dryRun) {
        result.newBytes = std::move(transformed.bytes);
    } else {
        Replace(source, backup, transformed.bytes);
    }
    result.outcome = ConvertOutcome::Converted;
    result.backupName = backup;
}

// lstat comes first so that a link is noticed instead of silently followed.
bool FileConverter::FindSource(const std::string& path, Source& source,
                               ConvertResult& result) const {
    struct stat info {};
    int error = files_.Status(path, false, info);
    if (IsMissing(error)) {
        Skip(result, "no such file");
        return false;
    }
    if (error != 0) {
        throw StepFailed("cannot examine the file", error);
    }
    source.target = path;
    // A link is resolved to its final file; that file is replaced while the link keeps its own
    // path.
    if (S_ISLNK(info.st_mode)) {
        error = files_.ResolveLinks(path, source.target);
        if (IsMissing(error)) {
            Skip(result, "the link points to no file");
            return false;
        }
        // stat, following links, then checks what the resolved path is; an error from either step
        // fails the file.
        if (error == 0) {
            error = files_.Status(source.target, true, info);
        }
        if (error != 0) {
            throw StepFailed("cannot follow the link", error);
        }
    }
    // Anything but a regular file is never opened: a fifo or a device could block or react.
    if (!S_ISREG(info.st_mode)) {
        Skip(result, NotAFile(info.st_mode));
        return false;
    }
    return true;
}

bool FileConverter::ReadSource(Source& source, ConvertResult& result) const {
    int fd = -1;
    if (const int error = files_.Open(source.target, fd); error != 0) {
        throw StepFailed("cannot open the file", error);
    }
    struct stat info {};
    int error = files_.StatusOf(fd, info);
    // The path may have been replaced by something else since it was examined.
    const bool regular = error == 0 && S_ISREG(info.st_mode);
    if (regular) {
        // 07777 keeps the permission, setuid, setgid and sticky bits and drops the file-type bits.
        source.mode = info.st_mode & 07777;
        error = ReadAll(fd, static_cast<std::size_t>(info.st_size), source.bytes);
    }
    // Closed before any throw or skip so the descriptor never leaks; a read or fstat error is
    // reported ahead of a close error.
    const int closeError = files_.Close(fd);
    if (error != 0) {
        throw StepFailed(regular ? "cannot read the file" : "cannot examine the file", error);
    }
    if (!regular) {
        Skip(result, NotAFile(info.st_mode));
        return false;
    }
    if (closeError != 0) {
        throw StepFailed("cannot close the file", closeError);
    }
    return true;
}

// Reads to the end; `expected` (the size the file had) only saves reallocations.
int FileConverter::ReadAll(int fd, std::size_t expected, std::string& bytes) const {
    // One byte more than expected: a 100-byte file fills 100 of 101 bytes, and the next read,
    // returning 0 into the spare byte, ends the loop without a resize.
    bytes.resize(expected + 1);
    std::size_t size = 0;
    for (;;) {
        // Grows only for a file that got longer since its stat; the buffer holds at least one
        // byte, so doubling never stays at 0.
        if (size == bytes.size()) {
            bytes.resize(size * 2);
        }
        std::size_t done = 0;
        const int error = files_.Read(fd, bytes.data() + size, bytes.size() - size, done);
        if (error != 0 && error != EINTR) {
            return error;
        }
        // Only a successful read of nothing ends the loop; an interrupted read tries again.
        if (error == 0 && done == 0) {
            bytes.resize(size);
            return 0;
        }
        size += done;
    }
}

// lstat so that any entry at the backup name, even a dangling link, counts as taken and is never
// overwritten.
bool FileConverter::BackupNameFree(const std::string& backup, ConvertResult& result) const {
    struct stat info {};
    const int error = files_.Status(backup, false, info);
    if (error == 0) {
        Skip(result, "the backup name " + Quoted(backup) + " is already taken");
        return false;
    }
    if (!IsMissing(error)) {
        throw StepFailed("cannot examine the backup name " + Quoted(backup), error);
    }
    return true;
}

void FileConverter::Replace(const Source& source, const std::string& backup,
                            const std::string& bytes) const {
    int fd = -1;
    const std::string tempName = CreateTemp(source.target, source.mode, fd);
    // WriteTemp closes the descriptor on every path, so Replace never closes it.
    std::string failure = WriteTemp(fd, tempName, bytes);
    if (failure.empty()) {
        failure = MoveIntoPlace(tempName, source.target, backup);
    }
    // After a successful PutInPlace the failure is empty and the temporary name no longer exists;
    // after any failure the temporary file is still there and is removed.
    if (!failure.empty()) {
        RemoveTemp(tempName, failure);
        throw Exception(failure);
    }
}

std::string FileConverter::CreateTemp(const std::string& target, mode_t mode, int& fd) const {
    // A clash of random names is rare; one that keeps coming back is no clash.
    int error = EEXIST;
    // Retries only on EEXIST, with at most 100 names; any other error ends the loop at once.
    for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
        std::string name = TempNameBeside(target);
        error = files_.CreateTemp(name, mode, fd);
        if (error == 0) {
            return name;
        }
    }
    // error holds the last error number: EEXIST after 100 clashes, otherwise the first other
    // error.
    throw StepFailed("cannot create a temporary file beside it", error);
}

// Writes, flushes and closes; the descriptor is closed on every path out.
std::string FileConverter::WriteTemp(int fd, const std::string& tempName,
                                     const std::string& bytes) const {
    int error = 0;
    // A write may take fewer bytes than offered, so the loop goes on from where the last one
    // stopped.
    for (std::size_t size = 0; error == 0 && size < bytes.size();) {
        std::size_t done = 0;
        error = files_.Write(fd, bytes.data() + size, bytes.size() - size, done);
        if (error == EINTR) {
            error = 0;
        } else if (error == 0 && done == 0) {
            error = EIO;
        }
        size += done;
    }
    const char* step = "cannot write the temporary file ";
    if (error == 0) {
        error = files_.Flush(fd);
        step = "cannot flush the temporary file ";
    }
    const int closeError = files_.Close(fd);
    if (error != 0) {
        return Reason(step + Quoted(tempName), error);
    }
    if (closeError != 0) {
        return Reason("cannot close the temporary file " + Quoted(tempName), closeError);
    }
    return {};
}

// The old file to its backup name, then the temporary file to the old name; a failure of the
// second move brings the old file back.
std::string FileConverter::MoveIntoPlace(const std::string& tempName, const std::string& target,
                                         const std::string& backup) const {
    // When the old file cannot be moved aside nothing has changed yet; only the temporary file
    // remains to remove.
    if (const int error = files_.MoveToBackup(target, backup); error != 0) {
        return Reason("cannot move the file to its backup name " + Quoted(backup), error);
    }
    const int error = files_.PutInPlace(tempName, target);
    if (error == 0) {
        return {};
    }
    std::string failure =
        Reason("cannot give the temporary file " + Quoted(tempName) + " the file's name", error);
    // If the old file cannot be moved back, the message says where its content is, so it is not
    // lost without word.
    if (const int backError = files_.MoveBack(backup, target); backError != 0) {
        failure += "; the old content stays under the backup name " + Quoted(backup) + " (" +
                   std::strerror(backError) + ")";
    }
    return failure;
}

void FileConverter::RemoveTemp(const std::string& tempName, std::string& reason) const {
    // A failed removal is appended to the reason, not thrown, so the original failure stays first
    // in the message.
    if (const int error = files_.Remove(tempName); error != 0) {
        reason += "; the temporary file " + Quoted(tempName) + " could not be removed (" +
                  std::strerror(error) + ")";
    }
}

}  // namespace kbs
