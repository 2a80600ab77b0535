#include <gmock/gmock.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    // The software rasteriser then draws on the calling thread. With a thread of its own per core in
    // each of many tests run at once the machine is swamped, and the sanitized build's leak checker
    // cannot stop those threads safely at exit. The programs that a test runs inherit it.
    setenv("LP_NUM_THREADS", "0", 0);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
