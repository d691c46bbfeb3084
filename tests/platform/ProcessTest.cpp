/*
 * Checks that Process::end exits with the given status, and that while an EndRecorder exists the
 * call is only noted, with its status, and the test goes on running.
 */
#include <gtest/gtest.h>

#include "platform/Process.h"

TEST(Process, EndsTheProcessWithItsStatus)
{
    EXPECT_EXIT(Process::end(3), testing::ExitedWithCode(3), "");
}

TEST(Process, ARecorderKeepsTheProcessAliveAndNotesTheEnd)
{
    Process::EndRecorder recorder;
    EXPECT_FALSE(recorder.ended());
    Process::end(1);
    EXPECT_TRUE(recorder.ended());
    EXPECT_EQ(recorder.status(), 1);
}
