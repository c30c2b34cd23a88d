/*
 * Creates a uniquely named folder in the system temp directory through mkdtemp, which fills in the
 * XXXXXX suffix. The destructor removes the folder and everything in it and ignores any error.
 * Copying is deleted, so exactly one object owns the removal. Write places a file inside and
 * returns its full path.
 */
#pragma once
// A fresh folder for one test, removed with everything in it when the test ends.

#include <filesystem>
#include <string>

#include "base/FileBytes.h"

namespace kbs::testing {

class ScratchDir {
  public:
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kbs-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a scratch folder");
        }
        path_ = pattern;
    }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

    std::string Write(const std::string& name, const std::string& bytes) const {
        const std::string file = *this / name;
        WriteFileBytes(file, bytes);
        return file;
    }

  private:
    std::filesystem::path path_;
};

}  // namespace kbs::testing
