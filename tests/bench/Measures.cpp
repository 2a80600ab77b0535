#include "bench/Measures.h"

#include <fstream>
#include <map>

namespace bench {
namespace {

// The numbers after "key:" in a /proc file of such lines, read in one go.
std::map<std::string, long> fields(const char* file)
{
    std::map<std::string, long> found;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (const auto colon = line.find(':'); colon != std::string::npos)
            found[line.substr(0, colon)] = std::strtol(line.c_str() + colon + 1, nullptr, 10);
    return found;
}

} // namespace

double residentMegabytes()
{
    return static_cast<double>(fields("/proc/self/status")["VmRSS"]) / 1024;
}

FileCalls fileCalls()
{
    auto io = fields("/proc/self/io");
    return {io["syscr"], io["syscw"]};
}

} // namespace bench
