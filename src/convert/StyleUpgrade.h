#pragma once
// The content step of the conversion: an old style file's bytes in, the upgraded file's out.

#include <string>

#include "convert/FileConverter.h"

namespace kbs {

// Reads the section "Style" of `bytes` into a freshly defaulted editor style (nothing of an
// earlier file carries over), upgrades it and writes it as a file of that section alone.
// A file without a "Style" section holding a line, or one already in the current layout, is
// left alone. Element values are read in the form OldViewInfoFormat selects; a value that
// cannot be converted throws EConvertError.
Transformed UpgradeStyleFile(const std::string& fileName, const std::string& bytes);

}  // namespace kbs
