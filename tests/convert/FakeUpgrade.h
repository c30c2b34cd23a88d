#pragma once
// A stand-in for the style upgrade, so that the file handling is tested on its own: a file
// that starts with "[Style]" is converted by prefixing "NEW:", a file holding "BAD" raises
// a conversion error, anything else is not a style file.

#include <string>

#include "base/Exceptions.h"
#include "convert/FileConverter.h"

namespace kbs::testing {

inline Transformed FakeUpgrade(const std::string& /*fileName*/, const std::string& bytes) {
    if (bytes.find("BAD") != std::string::npos) {
        throw EConvertError("'BAD' is not a valid value");
    }
    if (bytes.rfind("[Style]", 0) != 0) {
        return Transformed::Skip("not a style file");
    }
    return Transformed::Into("NEW:" + bytes);
}

inline const std::string kOldStyle = "[Style]\r\nName=old\r\n";
inline const std::string kNewStyle = "NEW:" + kOldStyle;

}  // namespace kbs::testing
