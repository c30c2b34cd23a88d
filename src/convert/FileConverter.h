#pragma once
// The conversion of one file in place, and of a list of files in order: the one piece of code
// that the window and the command line both run.
//
// Nothing is lost on a failure: the new content is written completely to a temporary file in
// the same folder, the old file is moved to its backup name (never replacing a file), and the
// temporary file then takes the old name. A failing step undoes the earlier ones.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "convert/ConvertResult.h"
#include "convert/FileSystem.h"

namespace kbs {

// What the content step makes of a file: its new bytes, or why it is left alone.
struct Transformed {
    bool convert = false;
    std::string bytes;
    std::string skipReason;

    static Transformed Into(std::string newBytes) { return {true, std::move(newBytes), {}}; }
    static Transformed Skip(std::string reason) { return {false, {}, std::move(reason)}; }
};

// Old bytes of the file `fileName` in, new bytes out. May throw kbs::Exception (for
// example a value that cannot be converted): the file then fails and stays untouched.
using ContentTransform =
    std::function<Transformed(const std::string& fileName, const std::string& bytes)>;

struct ConvertOptions {
    // Read and report what would happen, touch nothing; results keep the new bytes.
    bool dryRun = false;
    // The window ends a drop at its first failure; the command line goes on.
    bool stopAtFirstError = false;
};

using ResultHandler = std::function<void(const ConvertResult&)>;

class FileConverter {
  public:
    explicit FileConverter(ContentTransform transform, FileSystem& files = SystemFileSystem());

    ConvertResult ConvertFile(const std::string& path, bool dryRun = false) const;

    // Converts `paths` in order and hands each result to `handler` as soon as it is known.
    void ConvertFiles(const std::vector<std::string>& paths, const ConvertOptions& options,
                      const ResultHandler& handler) const;

  private:
    struct Source;

    void Convert(const std::string& path, bool dryRun, ConvertResult& result) const;
    bool FindSource(const std::string& path, Source& source, ConvertResult& result) const;
    bool ReadSource(Source& source, ConvertResult& result) const;
    int ReadAll(int fd, std::size_t expected, std::string& bytes) const;
    bool BackupNameFree(const std::string& backup, ConvertResult& result) const;
    void Replace(const Source& source, const std::string& backup, const std::string& bytes) const;
    std::string CreateTemp(const std::string& target, mode_t mode, int& fd) const;
    std::string WriteTemp(int fd, const std::string& tempName, const std::string& bytes) const;
    std::string MoveIntoPlace(const std::string& tempName, const std::string& target,
                              const std::string& backup) const;
    void RemoveTemp(const std::string& tempName, std::string& reason) const;

    ContentTransform transform_;
    FileSystem& files_;
};

}  // namespace kbs
