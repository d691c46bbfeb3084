/*
 * Checks that Paths::fromRoot maps backslash paths below the root folder, collapses a doubled
 * separator, and drops ".." parts so that a path never climbs above the root.
 */
#include <gtest/gtest.h>

#include "platform/Paths.h"
#include "TempEnvironment.h"

TEST(Paths, WindowsPathsMapBelowTheRootAndNeverLeaveIt)
{
    TempEnvironment environment;
    EXPECT_EQ(Paths::fromRoot("\\tesqa\\log"), environment.rootFolder() + "/tesqa/log");
    EXPECT_EQ(Paths::fromRoot("\\tesqa\\/KalvoVidUru01022026.log"),
              environment.rootFolder() + "/tesqa/KalvoVidUru01022026.log");
    EXPECT_EQ(Paths::fromRoot("\\..\\..\\etc\\passwd"), environment.rootFolder() + "/etc/passwd");
}
