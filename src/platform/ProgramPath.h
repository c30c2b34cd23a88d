#pragma once
// Where the running program lives: the folder that holds its data files and the file that
// holds its version block.

#include <string>

namespace kbs {

// Absolute path of the running executable (UTF-8), or empty when the system cannot tell.
std::string ProgramFileName();

// Folder part of ProgramFileName() with its trailing "/"; empty when the path is unknown.
std::string ProgramFolder();

}  // namespace kbs
