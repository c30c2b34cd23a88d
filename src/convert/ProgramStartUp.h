#pragma once
// The process-wide objects of both programs, created in their fixed order at start-up and
// destroyed in reverse when the program ends.

#include <vector>

#include "base/StartUp.h"

namespace kbs {

// In order: the search table, the text helpers' scratch state and character types, the
// holiday table, today's day number, version information, printer information. (The font-spec
// parser keeps no scratch list of its own: it uses a local one.)
std::vector<StartUp::Step> ProgramStartUpSteps();

class ProgramStartUp : public StartUp {
  public:
    ProgramStartUp() : StartUp(ProgramStartUpSteps()) {}
};

}  // namespace kbs
