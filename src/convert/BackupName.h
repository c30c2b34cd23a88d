#pragma once
// The name a converted file's old content is kept under.

#include <string>
#include <string_view>

namespace kbs {

// `path` with its extension replaced by ".kbs_", or with ".kbs_" appended when it has none.
// The extension runs from the last "." after the last "/". Paths are UTF-8 bytes, where no
// byte of a multibyte character can be taken for "." or "/".
std::string BackupName(std::string_view path);

}  // namespace kbs
