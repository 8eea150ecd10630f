#pragma once

#include "common/EndProgram.h"

#include <functional>
#include <gtest/gtest.h>

// Thrown by the test end hook, so that the code after an end never runs.
struct ProgramEnded {};

// The test end hook: counts the ends in `calls`, then throws ProgramEnded. No exception may
// cross Qt's own frames (Qt does not support it, and what they hold leaks), so an end reached
// through Qt's dispatch fails the test: such paths are checked with ExpectRealEnd.
std::function<void()> ThrowingEndHook(int& calls);

// What the end hook of ExpectRealEnd writes just before the program ends.
inline constexpr const char* kRealEndMark = "EndProgram";
void WriteRealEndMark();

// Expects `step` to end the program through EndProgram, for real, so that nothing after the end
// runs: the step runs in a child process (a death test), which must exit with code 0 there. The
// child is a fork (gtest's usual style): a fresh process would make temporary folders of its own,
// which the real end leaves behind as it skips every destructor.
template <class Step> void ExpectRealEnd(Step step) {
    EXPECT_EXIT(
        {
            SetEndProgramHook(WriteRealEndMark);
            step();
        },
        ::testing::ExitedWithCode(0), kRealEndMark);
}
