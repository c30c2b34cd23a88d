// kbs-upgrade: the conversion of style files from a terminal.

#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "app/cli/CommandLine.h"
#include "app/cli/ConsoleReport.h"
#include "convert/FileConverter.h"
#include "convert/ProgramStartUp.h"
#include "convert/StyleUpgrade.h"
#include "platform/VerInfos.h"
#include "style/ViewInfos.h"

namespace {

int Convert(const kbs::CommandLine& line) {
    // Old files carry element values in the old form; the programs read them so throughout.
    kbs::SetOldViewInfoFormat(true);
    kbs::ConsoleReport report(stdout, stderr, line.dryRun, line.toStdout);
    const kbs::FileConverter converter(kbs::UpgradeStyleFile);
    // One file at a time and no stop at a failure, as file tools do.
    for (const std::string_view file : line.files) {
        report.Show(converter.ConvertFile(std::string(file), line.dryRun || line.toStdout));
    }
    return report.ExitStatus();
}

}  // namespace

int main(int argc, char** argv) {
    const kbs::ProgramStartUp startUp;
    const kbs::CommandLine line =
        kbs::ParseCommandLine(std::span<const char* const>(argv + 1, argv + argc));
    switch (line.action) {
        case kbs::CommandLine::Action::Help:
            std::fputs(kbs::UsageText().c_str(), stdout);
            return 0;
        case kbs::CommandLine::Action::Version:
            std::printf("kbs-upgrade %s\n", kbs::AppVersionText().c_str());
            return 0;
        case kbs::CommandLine::Action::Wrong:
            std::fprintf(stderr, "kbs-upgrade: %s\nTry 'kbs-upgrade --help'.\n",
                         line.error.c_str());
            return 2;
        case kbs::CommandLine::Action::Convert:
            break;
    }
    return Convert(line);
}
