/*
 * Answers the game's host requests on a desktop without any Java side. A request name is matched
 * to a callback, a link to open or a picture to save, and other names do nothing. Sharing copies
 * the dish picture from the writable folder into the pictures folder, which findPicturesFolder
 * reads from the desktop's own configuration.
 */
#include "host/desktop/DesktopHost.h"

#include "app/BuildSettings.h"
#include "app/GameState.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/storage/Files.h"

#include <cstdlib>
#include <fstream>

namespace game {

using namespace engine;
namespace fs = std::filesystem;

DesktopHost::DesktopHost(fs::path picturesFolder) : picturesFolder(std::move(picturesFolder))
{
    callbacks::HideBannerAd();
}

void DesktopHost::request(std::string_view method, std::span<const std::string> arguments)
{
    if (method == "isAvailAd")
        callbacks::NotAvailAd();
    else if (method == "loadAdcolony_Reward")
        callbacks::myCppFunction();
    else if (method == "showMoreApps")
        openUrl(arguments.front());
    else if (method == "ShareImageJNI")
        sharePicture();
}

bool DesktopHost::isConnected()
{
    // No network is asked: a build with a promotion address counts as online.
    return !buildSettings.promotionServiceUrl.empty();
}

// Each picture gets a name of its own, so that none is lost.
void DesktopHost::sharePicture() const
{
    std::error_code ignored;
    fs::path copy;
    // The empty path forces a first pass; if 1 and 2 exist, the loop ends with 3. An error in the
    // check counts as not existing and ends it too.
    for (int number = 1; copy.empty() || fs::exists(copy, ignored); ++number)
        copy = picturesFolder / formatted("Dessert Kitchen %d.jpg", number);

    const std::string picture = readFile(files().writablePath(dishPictureFile));
    // A failure here needs no handling of its own, since the write below then fails and the player
    // is told.
    fs::create_directories(picturesFolder, ignored);
    if (!picturesFolder.empty() && !picture.empty() && writeFile(copy, picture))
        showMessageBox("Dessert Kitchen", "Your picture is saved as " + copy.string());
    else
        showMessageBox("Dessert Kitchen", "Your picture could not be saved.");
}

fs::path findPicturesFolder()
{
    const char* home = std::getenv("HOME");
    if (!home)
        return {};
    // A variable that is set but empty counts as unset.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::ifstream folders((config && *config ? fs::path(config) : fs::path(home) / ".config") /
                          "user-dirs.dirs");

    // The line reads XDG_PICTURES_DIR="$HOME/Bilder", or has an absolute path.
    constexpr std::string_view opening = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view homeWord = "$HOME";
    for (std::string line; std::getline(folders, line);) {
        if (!line.starts_with(opening))
            continue;
        // In the example the opening takes 18 characters and the last quote stands at 30, leaving
        // the 12 of $HOME/Bilder. Without a closing quote, rfind finds the opening one at 17; 17 -
        // 18 wraps to npos, and the rest of the line is taken.
        std::string folder = line.substr(opening.size(), line.rfind('"') - opening.size());
        return folder.starts_with(homeWord) ? folder.replace(0, homeWord.size(), home) : folder;
    }
    // Reached when the file cannot be opened or has no such line.
    return fs::path(home) / "Pictures";
}

} // namespace game
