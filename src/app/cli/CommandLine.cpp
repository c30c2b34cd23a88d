/*
 * Turns the argument list into a CommandLine. Options set flags or the action, and every other
 * argument is taken as a file. The function stops at the first unknown option, and it reports a
 * missing file list as an error only when the action still converts. UsageText gives the help text
 * that matches these options.
 */
#include "app/cli/CommandLine.h"

namespace kbs {
namespace {

// Applies one option; false when it is no option of ours.
bool ApplyOption(std::string_view arg, CommandLine& line) {
    if (arg == "-n" || arg == "--dry-run") {
        line.dryRun = true;
    } else if (arg == "--stdout") {
        line.toStdout = true;
    } else if (arg == "-h" || arg == "--help") {
        line.action = CommandLine::Action::Help;
    } else if (arg == "--version") {
        line.action = CommandLine::Action::Version;
    } else {
        return false;
    }
    return true;
}

}  // namespace

CommandLine ParseCommandLine(std::span<const char* const> args) {
    CommandLine line;
    // After "--", every argument is a file, even one that starts with '-'.
    bool options = true;
    for (const std::string_view arg : args) {
        if (options && arg == "--") {
            options = false;
        } else if (options && arg.size() > 1 && arg[0] == '-') {
            if (!ApplyOption(arg, line)) {
                // Parsing stops at the first unknown option, and the arguments after it are not
                // looked at.
                line.action = CommandLine::Action::Wrong;
                line.error = "unknown option '" + std::string(arg) + "'";
                return line;
            }
        } else {
            line.files.push_back(arg);
        }
    }
    // Help and Version need no files, so only the Convert action requires at least one.
    if (line.action == CommandLine::Action::Convert && line.files.empty()) {
        line.action = CommandLine::Action::Wrong;
        line.error = "no files given";
    }
    return line;
}

std::string UsageText() {
    // The options and exit statuses listed here must be kept in step with ApplyOption.
    return "Usage: kbs-upgrade [options] FILE...\n"
           "Brings style files of Kakiba2 up to 2.00 to the layout that 2.10 reads.\n"
           "Each FILE is converted in place; its old content is kept under the same name\n"
           "with the extension .kbs_ (appended when it has none).\n"
           "\n"
           "Options:\n"
           "  -n, --dry-run  read each file and report what would happen; change nothing\n"
           "      --stdout   write each converted style to standard output; change nothing\n"
           "  -h, --help     show this help\n"
           "      --version  show the version\n"
           "\n"
           "Exit status: 0 when every file was converted, 1 when some were skipped and\n"
           "none failed, 2 when a file failed or the command line was wrong.\n";
}

}  // namespace kbs
