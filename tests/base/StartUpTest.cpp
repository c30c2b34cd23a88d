/*
 * Checks the ordering StartUp keeps, using three logged steps. Constructing StartUp runs each
 * create action in order, and leaving the scope runs the destroy actions in reverse. A create
 * action that throws makes the constructor undo only the steps already created, and the exception
 * reaches the caller.
 */
#include "base/StartUp.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace kbs {
namespace {

using ::testing::ElementsAre;

// Each create lambda logs "+name" and each destroy lambda logs "-name"; the step named `failing`
// throws instead. The log is captured by reference, so it must outlive the steps.
std::vector<StartUp::Step> Steps(std::vector<std::string>& log, const std::string& failing = "") {
    std::vector<StartUp::Step> steps;
    for (const char* name : {"a", "b", "c"}) {
        steps.push_back({name,
                         [&log, name, failing] {
                             if (name == failing)
                                 throw std::runtime_error("cannot");
                             log.push_back(std::string("+") + name);
                         },
                         [&log, name] { log.push_back(std::string("-") + name); }});
    }
    return steps;
}

TEST(StartUp, CreatesInOrderAndDestroysInReverse) {
    std::vector<std::string> log;
    {
        StartUp startUp(Steps(log));
        EXPECT_THAT(log, ElementsAre("+a", "+b", "+c"));
    }
    EXPECT_THAT(log, ElementsAre("+a", "+b", "+c", "-c", "-b", "-a"));
}

TEST(StartUp, AFailedStepUndoesTheStepsBeforeIt) {
    std::vector<std::string> log;
    EXPECT_THROW(StartUp(Steps(log, "c")), std::runtime_error);
    // Step c never completed, so there is no "-c"; b and a are undone in reverse.
    EXPECT_THAT(log, ElementsAre("+a", "+b", "-b", "-a"));
}

}  // namespace
}  // namespace kbs
