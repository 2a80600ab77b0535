// Runs one of the project's programs as a player or a script would, and keeps what it printed.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace test {

struct Finished
{
    int exitCode = -1; // -1 when it did not exit by itself
    std::string out;
    std::string err;

    std::vector<std::string> outLines() const;
};

struct Environment
{
    std::string name;
    std::optional<std::string> value; // none removes it
};

Finished runProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                    const std::string& input = {}, const std::vector<Environment>& environment = {});

} // namespace test
