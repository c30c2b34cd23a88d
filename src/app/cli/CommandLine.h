#pragma once
// The command line of kbs-upgrade.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kbs {

struct CommandLine {
    enum class Action { Convert, Help, Version, Wrong };

    Action action = Action::Convert;
    bool dryRun = false;
    // Write each converted style to standard output instead of replacing the file.
    bool toStdout = false;
    // Views of the arguments, which outlive the run: ten thousand paths are not copied.
    std::vector<std::string_view> files;
    std::string error;  // why the command line is wrong
};

// `args` without the program name. "--" ends the options.
CommandLine ParseCommandLine(std::span<const char* const> args);

// The --help text.
std::string UsageText();

}  // namespace kbs
