// libFuzzer's way in: every input is read as each of the promotion documents.
#include "fuzz/ReadFeeds.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    test::readAsEveryFeed({reinterpret_cast<const char*>(data), size});
    return 0;
}
