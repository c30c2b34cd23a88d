#pragma once
// How kbs-upgrade shows the result of each file, and its exit status.

#include <cstdio>

#include "convert/ConvertResult.h"

namespace kbs {

class ConsoleReport {
  public:
    // Status lines go to `out`, errors to `err`. In stdout mode the converted bytes go to
    // `out` and the status lines to `err`, so that `out` holds nothing but the styles.
    ConsoleReport(std::FILE* out, std::FILE* err, bool dryRun, bool toStdout);

    void Show(const ConvertResult& result);
    // 0 when every file was converted, 1 when some were skipped and none failed, 2 when
    // one failed.
    int ExitStatus() const;

  private:
    std::FILE* out_;
    std::FILE* err_;
    std::FILE* status_;
    bool dryRun_;
    bool toStdout_;
    bool skipped_ = false;
    bool failed_ = false;
};

}  // namespace kbs
