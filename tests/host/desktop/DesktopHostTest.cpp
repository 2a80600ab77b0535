/*
 * Checks how the game behaves on a desktop, where its calls for adverts, rewards, sharing and
 * links are answered by DesktopHost. The fixture launches the game with that host and a picture
 * folder inside a temporary home; tests then call AdmobHelper, step frames where an answer needs
 * them, and read the outcome from the game's state, settings, files and log. The search for the
 * user's picture folder is tested without a game, by changing environment variables for the length
 * of a scope.
 */
#include "support/GameTest.h"

#include "app/AdmobHelper.h"
#include "app/BuildSettings.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "host/desktop/DesktopHost.h"

#include <cstdlib>

namespace test {
namespace {

namespace fs = std::filesystem;
using game::AdmobHelper;

// Sets an environment variable, or removes it, until the end of the scope.
class ScopedVariable
{
public:
    // Keeps the pointer to the name, not a copy, so the name must outlive the object, as a literal
    // does. The old value is copied before the change, because setenv and unsetenv may invalidate
    // what getenv returned.
    ScopedVariable(const char* name, const std::optional<std::string>& value) : name(name)
    {
        if (const char* old = std::getenv(name))
            previous = old;
        set(value);
    }
    // A variable that was not set before has no previous value and is removed again.
    ~ScopedVariable() { set(previous); }
    // A copy would restore the variable a second time, possibly over a later change.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void set(const std::optional<std::string>& value) const
    {
        // The 1 lets setenv replace a value that is already there.
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }

    const char* name;
    std::optional<std::string> previous;
};

class OnTheDesktop : public GameTest
{
protected:
    void SetUp() override
    {
        // The host is made inside the launch, so the game has it from the start. One frame then
        // runs before the mark, which separates the launch from what a test causes.
        launch({.makeHost = [this] { return std::make_unique<game::DesktopHost>(pictures()); }});
        game->frame();
        mark();
    }

    fs::path pictures() const { return home.path / "Pictures"; }

    std::vector<std::string> messages() const
    {
        auto lines = reported(Topic::Log);
        // Leaves only the message boxes, as other log lines may come between them.
        std::erase_if(lines, [](const std::string& line) { return !line.starts_with("Message box"); });
        return lines;
    }

    TemporaryFolder home;
};

TEST_F(OnTheDesktop, ThereIsNoBannerAndNoInterstitial)
{
    EXPECT_TRUE(state.IsBannerShow) << "the house banner shows in place of the network's";

    // Set to true first, so that the false below must be the host's answer and not a value left
    // from the start. The answer is checked after a frame has run.
    state.isAvail = true;
    AdmobHelper::isAvailAd();
    game->frame();
    EXPECT_FALSE(state.isAvail);

    AdmobHelper::setValueForCheckScreen("closeApp");
    AdmobHelper::loadAdmob();
    AdmobHelper::loadChartBoost();
    game->wait(1);
    EXPECT_FALSE(game->engine().hasQuit()) << "no interstitial ends, so nothing ends the game";
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(OnTheDesktop, ARewardIsGrantedAtOnce)
{
    // The index becomes the end of the setting's name, so 7 grants V4VC_PlayVideo7 and must leave
    // its neighbour 8 alone.
    state.requestVideoItemIndex = 7;
    AdmobHelper::loadAdcolony_Reward();
    game->frame();
    EXPECT_TRUE(settings().getBool("V4VC_PlayVideo7"));
    EXPECT_FALSE(settings().getBool("V4VC_PlayVideo8"));
}

TEST_F(OnTheDesktop, ItIsOnlineOnlyWhenThereIsAPromotionService)
{
    game::buildSettings.promotionServiceUrl = "";
    EXPECT_FALSE(AdmobHelper::isInternetConnected());
    game::buildSettings.promotionServiceUrl = "http://127.0.0.1:9";
    EXPECT_TRUE(AdmobHelper::isInternetConnected());
}

TEST_F(OnTheDesktop, OnlyWebAddressesAreOpened)
{
    struct Address
    {
        std::string text;
        bool opens;
    };
    // The first entry names Address so that the type of the list can be deduced; the others are
    // converted to it. The scheme may be in capitals, but needs something after it. Other schemes,
    // plain paths and an address with a line break in it are refused.
    for (const auto& [address, opens] : {Address{"https://example.org/games?id=1", true},
                                         {"http://example.org", true},
                                         {"HTTPS://EXAMPLE.ORG", true},
                                         {"", false},
                                         {"https://", false},
                                         {"market://details?id=dessert", false},
                                         {"file:///etc/passwd", false},
                                         {"javascript:alert(1)", false},
                                         {"/usr/bin/xterm", false},
                                         {"https://example.org/\nrm -rf", false}}) {
        // A new mark for each address, so that a line logged for an earlier one does not count
        // here.
        mark();
        AdmobHelper::showMoreApps(address);
        const auto opened = reported(Topic::Log);
        if (opens)
            EXPECT_THAT(opened, ElementsAre("Opening " + address)) << address;
        else
            EXPECT_THAT(opened, IsEmpty()) << address;
    }
}

TEST_F(OnTheDesktop, SharingCopiesThePictureIntoThePicturesFolder)
{
    // The space after the last escape matters: a hexadecimal escape runs on as long as digits
    // follow, and the letter a is one.
    const std::string picture = "\xFF\xD8\xFF\xE0 a picture of a pie";
    ASSERT_TRUE(writeFile(data.path / game::dishPictureFile, picture));
    // Shared twice without a change in between: the number in the file name must move on, so the
    // second copy does not overwrite the first.
    AdmobHelper::ShareImageJNI();
    AdmobHelper::ShareImageJNI();

    const fs::path first = pictures() / "Dessert Kitchen 1.jpg";
    const fs::path second = pictures() / "Dessert Kitchen 2.jpg";
    EXPECT_EQ(readFile(first), picture);
    EXPECT_EQ(readFile(second), picture) << "a second share keeps the first";
    EXPECT_THAT(messages(),
                ElementsAre("Message box \"Dessert Kitchen\": Your picture is saved as " + first.string(),
                            "Message box \"Dessert Kitchen\": Your picture is saved as " + second.string()));
}

TEST_F(OnTheDesktop, SharingWithoutAPictureSaysSo)
{
    AdmobHelper::ShareImageJNI();
    // A failed share must not leave a file behind either.
    EXPECT_FALSE(fs::exists(pictures() / "Dessert Kitchen 1.jpg"));
    EXPECT_THAT(messages(), ElementsAre("Message box \"Dessert Kitchen\": Your picture could not be saved."));
}

TEST_F(OnTheDesktop, AdIdentifiersNeverReachTheLog)
{
    // Set after the fixture's launch and its mark, so the initialisation below is what meets these
    // values.
    game::buildSettings.adIdentifiers = {"ca-app-pub-9~1", "ca-app-pub-9/2",           "ca-app-pub-9/3",
                                         "ca-app-pub-9/4", "abcdefabcdefabcdefabcdef", "a1b2c3d4e5"};
    game::callbacks::initGameViaNative();
    // Gives requests begun by the initialisation time to log something before the topics are
    // searched.
    game->wait(0.5);
    for (const Topic topic : {Topic::Log, Topic::Host, Topic::Screen, Topic::Sound, Topic::Missing})
        for (const std::string& text : reported(topic))
            for (const std::string& identifier : game::buildSettings.adIdentifiers)
                EXPECT_THAT(text, Not(HasSubstr(identifier)));
}

TEST(PicturesFolder, IsTheOneTheDesktopNames)
{
    const TemporaryFolder home;
    const fs::path config = home.path / "config";
    // Both variables point into the temporary folder, so the settings of the user who runs the
    // test have no influence.
    const ScopedVariable homeVariable("HOME", home.path.string());
    const ScopedVariable configVariable("XDG_CONFIG_HOME", config.string());
    // The config folder has not been created yet, so there is no file to read and the default
    // under the home folder applies.
    EXPECT_EQ(game::findPicturesFolder(), home.path / "Pictures") << "without user-dirs.dirs";
    fs::create_directories(config);

    struct Folders
    {
        std::string line;
        fs::path folder;
    };
    // A leading $HOME is replaced by the home folder, an absolute path is taken as it stands, and
    // a line for another kind of folder is passed over, which leaves the default.
    for (const auto& [line, folder] : {Folders{"XDG_PICTURES_DIR=\"$HOME/Bilder\"", home.path / "Bilder"},
                                       {"XDG_PICTURES_DIR=\"/srv/photos\"", "/srv/photos"},
                                       {"XDG_MUSIC_DIR=\"$HOME/Musik\"", home.path / "Pictures"}}) {
        // The file is written anew for each case and opens with a comment line that the search has
        // to skip.
        ASSERT_TRUE(
            writeFile(config / "user-dirs.dirs", "# written by xdg-user-dirs-update\n" + line + "\n"));
        EXPECT_EQ(game::findPicturesFolder(), folder) << line;
    }
}

TEST(PicturesFolder, ComesFromTheHomeConfigWhenNoOtherIsSet)
{
    const TemporaryFolder home;
    const ScopedVariable homeVariable("HOME", home.path.string());
    const ScopedVariable configVariable("XDG_CONFIG_HOME", "");
    // With no config folder named by the environment, the search goes to .config in the home
    // folder.
    fs::create_directories(home.path / ".config");
    ASSERT_TRUE(writeFile(home.path / ".config" / "user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n"));
    EXPECT_EQ(game::findPicturesFolder(), home.path / "Fotos");

    // Hides the temporary home while the file in it remains, so the empty path below comes from
    // the missing variable alone. Objects are destroyed in reverse order: this one puts the
    // temporary home back first, then homeVariable restores the real one.
    const ScopedVariable noHome("HOME", std::nullopt);
    EXPECT_EQ(game::findPicturesFolder(), fs::path());
}

} // namespace
} // namespace test
