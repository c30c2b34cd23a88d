/*
 * Turns each file's ConvertResult into console output. It also records whether any file was
 * skipped or failed, so that ExitStatus can sum up the run once Show has been called for every
 * file. Status lines go to status_, which the constructor picks once.
 */
#include "app/cli/ConsoleReport.h"

namespace kbs {

ConsoleReport::ConsoleReport(std::FILE* out, std::FILE* err, bool dryRun, bool toStdout)
    : out_(out), err_(err), status_(toStdout ? err : out), dryRun_(dryRun), toStdout_(toStdout) {}

void ConsoleReport::Show(const ConvertResult& result) {
    const char* path = result.path.c_str();
    switch (result.outcome) {
        case ConvertOutcome::Converted:
            if (toStdout_) {
                std::fwrite(result.newBytes.data(), 1, result.newBytes.size(), out_);
            } else {
                std::fprintf(status_, "%s %s (backup: %s)\n",
                             dryRun_ ? "would convert" : "converted", path,
                             result.backupName.c_str());
            }
            break;
        case ConvertOutcome::Skipped:
            skipped_ = true;
            std::fprintf(status_, "skipped %s: %s\n", path, result.reason.c_str());
            break;
        case ConvertOutcome::Failed:
            failed_ = true;
            // Flushing the status stream first keeps earlier status lines ahead of this error when
            // both streams reach the same terminal.
            std::fflush(status_);
            std::fprintf(err_, "kbs-upgrade: %s: %s\n", path, result.reason.c_str());
            break;
    }
}

int ConsoleReport::ExitStatus() const {
    return failed_ ? 2 : skipped_ ? 1 : 0;
}

}  // namespace kbs
