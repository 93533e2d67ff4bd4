// The test program's main: GoogleTest's, with the host's contained failures failing the test
// they happen in, and a test that takes that check away failing too (tests/support/contained.h).
#include "host/host.h"
#include "tests/support/contained.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setContainedObserver(onContained);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ContainedObserverKept);
    return RUN_ALL_TESTS();
}
