#pragma once
// Finding a named section in an ELF file (32 or 64 bits, either byte order) through its
// section headers, without loading the program.

#include <optional>
#include <string>
#include <string_view>

namespace kbs {

// The bytes of the first section called `sectionName` in `fileName`, or nothing when the file
// cannot be read, is no ELF file, is damaged or has no such section. Never throws for a bad
// file: a file without our section is an ordinary case.
std::optional<std::string> ReadElfSection(const std::string& fileName,
                                          std::string_view sectionName);

}  // namespace kbs
