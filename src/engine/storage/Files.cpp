/*
 * Finds the program's folders and reads and writes whole files in them. A write goes to a draft,
 * is forced to the disk and then takes the real name, so readers meet either the old contents or
 * the new. Failures come back as empty or false results, and repeated ones are reported once. The
 * exception is a temporary folder that cannot be made, which throws.
 */
#include "engine/storage/Files.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <stdexcept>

namespace engine {
namespace fs = std::filesystem;
namespace {

// Takes over a string that SDL allocated and frees it once copied; null becomes an empty path.
fs::path takePath(char* fromSdl)
{
    fs::path path = fromSdl ? fromSdl : "";
    SDL_free(fromSdl);
    return path;
}

bool writeThrough(const fs::path& path, std::string_view bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    // Writing no bytes makes fwrite return 0, so empty contents are let through apart. The flush
    // must come before fsync, which knows nothing of what still sits in the stream's buffer.
    const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1) &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    // Closing comes first in the test, so the file is closed even after a failed write.
    return std::fclose(file) == 0 && written;
}

// A file that keeps failing, such as the settings on a full disk, is told of once until it is written.
std::mutex failingMutex;
std::set<fs::path> failing;

// True for the first failure in a row. A success forgets the path, so the next failure is told
// again.
bool isNewFailure(const fs::path& path, bool failed)
{
    const std::scoped_lock lock(failingMutex);
    if (failed)
        return failing.insert(path).second;
    failing.erase(path);
    return false;
}

} // namespace

std::string readFile(const fs::path& path)
{
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error)
        return {};
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // A file that became shorter since its size was taken fails this read and counts as
    // unreadable.
    return file.read(bytes.data(), static_cast<std::streamsize>(size)) ? bytes : std::string();
}

bool writeFile(const fs::path& path, std::string_view bytes)
{
    // The draft lies in the same folder, since rename cannot cross from one file system to
    // another.
    const fs::path draft = path.string() + ".part";
    const bool written = writeThrough(draft, bytes) && std::rename(draft.c_str(), path.c_str()) == 0;
    // Copied at once, before the calls below can change errno.
    const int reason = errno;
    if (isNewFailure(path, !written))
        logLine("Cannot write %s: %s", path.c_str(), std::strerror(reason));
    if (!written)
        unlink(draft.c_str());
    return written;
}

fs::path findAssetDirectory(const char* programName)
{
    // The parent of the executable's folder: /usr/bin/ gives /usr/, and so /usr/share/, the
    // program's name and assets. Where that is no folder, as for a program in /work/build/, the
    // result is /work/assets.
    const fs::path root = (takePath(SDL_GetBasePath()) / "..").lexically_normal();
    const fs::path installed = root / "share" / programName / "assets";
    std::error_code ignored;
    return fs::is_directory(installed, ignored) ? installed : root / "assets";
}

fs::path findWritableDirectory(const char* programName)
{
    return takePath(SDL_GetPrefPath("", programName));
}

Files::Files(fs::path assets, fs::path writable)
    : assetDirectory(std::move(assets)), writableDirectory(std::move(writable))
{
    if (writableDirectory.empty()) {
        logLine("There is no folder to write to; nothing will be kept");
        // No file can lie under this, whereas an empty path would mean the working directory.
        writableDirectory = "/dev/null";
    }
}

void Files::reportMissing(const std::string& name)
{
    if (reported.insert(name).second)
        report(Topic::Missing, name);
}

namespace {

fs::path makeTemporaryFolder()
{
    std::string name = fs::temp_directory_path() / "dessert-kitchen-XXXXXX";
    // mkdtemp fills in the X's in place, so the name returned is that of the folder made.
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot make a temporary folder");
    return name;
}

} // namespace

TemporaryFolder::TemporaryFolder() : path(makeTemporaryFolder()) {}

TemporaryFolder::~TemporaryFolder()
{
    // With an error code, a folder that cannot be deleted is passed over instead of throwing from
    // a destructor.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

} // namespace engine
