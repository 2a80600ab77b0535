// The two folders that the program knows: its assets, and the one it may write to.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace engine {

// The whole file; empty when it cannot be read.
std::string readFile(const std::filesystem::path& path);
// Writes beside the file's place and renames, so a failure or a kill leaves the old file whole.
// A failure is logged, once until the file is written again.
bool writeFile(const std::filesystem::path& path, std::string_view bytes);

// The assets that belong to the running executable, whether it was built here or installed.
std::filesystem::path findAssetDirectory(const char* programName);
// The user's folder for this program's data; empty when it cannot be made.
std::filesystem::path findWritableDirectory(const char* programName);

// A fresh folder under the system's temporary one, deleted with all it holds: a run that keeps
// nothing, as replay's and the tests' are.
class TemporaryFolder
{
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path path;
};

class Files
{
public:
    Files(std::filesystem::path assets, std::filesystem::path writable);

    std::filesystem::path assetPath(const std::string& name) const { return assetDirectory / name; }
    std::filesystem::path writablePath(const std::string& name) const { return writableDirectory / name; }

    std::string readAsset(const std::string& name) const { return readFile(assetPath(name)); }
    // Tells of an asset that is absent or broken, once for each name.
    void reportMissing(const std::string& name);

private:
    std::filesystem::path assetDirectory;
    std::filesystem::path writableDirectory;
    std::set<std::string> reported;
};

} // namespace engine
