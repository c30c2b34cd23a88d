/*
 * Checks that ProgramStartUp creates its process-wide objects in a fixed order, and that after it
 * ends, a getter such as VerInfo builds its object again on first use.
 */
#include "convert/ProgramStartUp.h"

#include <gtest/gtest.h>

#include "platform/VerInfos.h"

namespace kbs {
namespace {

TEST(ProgramStartUp, RunsTheProcessWideObjectsInTheirOrder) {
    std::vector<std::string> names;
    for (const StartUp::Step& step : ProgramStartUpSteps()) {
        names.push_back(step.name);
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"search table", "text helpers", "holiday table", "today",
                                        "version information", "printer information"}));
}

TEST(ProgramStartUp, StartsAndEndsCleanly) {
    {
        ProgramStartUp startUp;
        EXPECT_EQ(AppVersionText(), "1.04");
    }
    // After the end, use creates the objects afresh on first use.
    EXPECT_EQ(VerInfo().GetFileVersion(), "1.0.4.1");
}

}  // namespace
}  // namespace kbs
