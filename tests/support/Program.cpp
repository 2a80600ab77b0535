/*
 * Runs a program in a child process whose standard streams are files in a temporary folder, then
 * returns its exit code and what it wrote.
 */
#include "support/Program.h"

#include "engine/storage/Files.h"
#include "replay/Driver.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

namespace test {

std::vector<std::string> Finished::outLines() const
{
    // "a\n\nb\n" gives "a", "" and "b": blank lines count, the final line break adds none.
    std::vector<std::string> lines;
    std::istringstream text(out);
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

// Through files rather than pipes, so that neither side can block the other.
Finished runProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                    const std::string& input, const std::vector<Environment>& environment)
{
    const replay::TemporaryFolder folder;
    const auto in = folder.path / "in";
    const auto out = folder.path / "out";
    const auto err = folder.path / "err";
    engine::writeFile(in, input);

    std::vector<std::string> words{program.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // These pointers lead into words, which must not change before execv.
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    const pid_t child = fork();
    if (child == 0) {
        // Only the child's environment changes, never the test's own.
        for (const Environment& each : environment)
            each.value ? setenv(each.name.c_str(), each.value->c_str(), 1) : unsetenv(each.name.c_str());
        const auto redirect = [](const std::filesystem::path& path, int flags, int into) {
            const int file = open(path.c_str(), flags, 0600);
            dup2(file, into);
            close(file);
        };
        redirect(in, O_RDONLY, STDIN_FILENO);
        redirect(out, O_WRONLY | O_CREAT | O_TRUNC, STDOUT_FILENO);
        redirect(err, O_WRONLY | O_CREAT | O_TRUNC, STDERR_FILENO);
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and buffers copied from the
        // test process.
        _exit(127);
    }

    Finished finished;
    int status = 0;
    // A failed fork or a death by signal leaves exitCode at -1.
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status))
        finished.exitCode = WEXITSTATUS(status);
    // Read after the wait, when the child has finished writing.
    finished.out = engine::readFile(out);
    finished.err = engine::readFile(err);
    return finished;
}

} // namespace test
