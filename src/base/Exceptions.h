#pragma once
// The failures of the system. Each carries a message fit to show a person.

#include <stdexcept>
#include <string>

namespace kbs {

class Exception : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A value in a file that cannot be converted (for example a colour that is no colour).
class EConvertError : public Exception {
  public:
    using Exception::Exception;
};

// A file that cannot be opened, read, created or written; the message names the file and
// the system's reason.
class EFileError : public Exception {
  public:
    EFileError(const std::string& action, const std::string& fileName, const std::string& reason)
        : Exception("Cannot " + action + " file \"" + fileName + "\". " + reason),
          fileName_(fileName),
          reason_(reason) {}
    const std::string& FileName() const { return fileName_; }
    const std::string& Reason() const { return reason_; }

  private:
    std::string fileName_;
    std::string reason_;
};

class EFOpenError : public EFileError {
  public:
    EFOpenError(const std::string& fileName, const std::string& reason)
        : EFileError("open", fileName, reason) {}
};

class EFCreateError : public EFileError {
  public:
    EFCreateError(const std::string& fileName, const std::string& reason)
        : EFileError("create", fileName, reason) {}
};

}  // namespace kbs
