#pragma once
// What became of one path of a conversion run, as data that the programs show.

#include <string>

namespace kbs {

enum class ConvertOutcome { Converted, Skipped, Failed };

struct ConvertResult {
    std::string path;  // as given (UTF-8)
    ConvertOutcome outcome = ConvertOutcome::Failed;
    std::string backupName;  // where the old content went (or would go)
    std::string reason;      // why the file was skipped or failed, in English
    std::string newBytes;    // the converted file's bytes, kept only by a dry run
};

}  // namespace kbs
