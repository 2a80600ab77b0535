// What a device can do to the game's files and sound. Each fault gets one clear line in the log, the game
// plays on, and what was stored before it is still there afterwards.
#include "support/GameTest.h"

#include "app/GameApplication.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"

#include <cstdlib>

namespace test {
namespace {

namespace fs = std::filesystem;
using game::soundKey;

class Faults : public GameTest
{
protected:
    fs::path stored() const { return data.path / "settings.json"; }
    // As the next launch will read them.
    Settings storedSettings() const { return Settings(Files({}, data.path)); }

    // The log lines that contain this.
    std::vector<std::string> logged(const std::string& part) const
    {
        auto lines = reported(Topic::Log);
        std::erase_if(lines, [&](const std::string& line) { return line.find(part) == std::string::npos; });
        return lines;
    }

    // A launch that stores the sound switched off, as a player would leave it.
    void storeSoundOff()
    {
        launch();
        settings().setBool(soundKey, false);
        settings().setInt("getPosterTurnIndex", 4);
        game->frame();
        game.reset();
    }

    void expectSoundOffKept() const
    {
        const Settings kept = storedSettings();
        EXPECT_TRUE(kept.getBool("isFirstTime")) << readFile(stored());
        EXPECT_FALSE(kept.getBool(soundKey));
        EXPECT_EQ(kept.getInt("getPosterTurnIndex"), 4);
    }

    // Through the splash screen and the selection into the fruit pie, and through its first screen.
    void playIntoADish()
    {
        ASSERT_TRUE(finishScreen(*game)) << "stuck on the splash screen";
        ASSERT_TRUE(reaches("LevelSelect"));
        for (const char* screen : {"LevelSelect", "FruitPie_Level1"}) {
            ASSERT_TRUE(finishScreen(*game)) << "stuck on " << screen;
            ASSERT_TRUE(reaches(game->screen()));
        }
    }
};

TEST_F(Faults, WhereNothingCanBeWrittenTheGameSaysSoOnceAndPlaysOn)
{
    // A file stands where the folder should be, so no file can be made in it.
    const fs::path blocked = data.path / "writable";
    ASSERT_TRUE(writeFile(blocked, "not a folder"));
    launch({.data = blocked});
    playIntoADish();
    settings().setBool(soundKey, false);
    game->frame();
    EXPECT_FALSE(settings().getBool(soundKey)) << "kept for this run";
    EXPECT_THAT(logged("Cannot write"), ElementsAre(HasSubstr("settings.json")));
    EXPECT_EQ(readFile(blocked), "not a folder");
}

TEST_F(Faults, AFullDiskLosesNothingStoredBefore)
{
    storeSoundOff();
    // What stands at the draft's place cannot be written, as on a disk with no room left.
    fs::create_directory(data.path / "settings.json.part");
    launch();
    EXPECT_FALSE(settings().getBool(soundKey));
    game::callbacks::myCppFunction();
    playIntoADish();
    EXPECT_THAT(logged("Cannot write"), ElementsAre(HasSubstr("settings.json")));
    expectSoundOffKept();

    fs::remove(data.path / "settings.json.part");
    launch();
    EXPECT_FALSE(settings().getBool(soundKey));
    EXPECT_EQ(settings().getInt("getPosterTurnIndex"), 4);
}

TEST_F(Faults, ADamagedSettingsFileIsSaidOnceAndReplaced)
{
    ASSERT_TRUE(writeFile(stored(), "{\"isSound\": fals"));
    launch();
    EXPECT_THAT(logged("damaged"), ElementsAre(HasSubstr("settings.json")));
    EXPECT_TRUE(settings().getBool(soundKey)) << "as at a first launch";
    playIntoADish();
    EXPECT_TRUE(storedSettings().getBool(soundKey));
    EXPECT_THAT(logged("damaged"), SizeIs(1));
}

// A kill in the middle of a save leaves a half-written draft beside the settings.
TEST_F(Faults, AHalfWrittenDraftLeavesTheEarlierSettings)
{
    storeSoundOff();
    ASSERT_TRUE(writeFile(data.path / "settings.json.part", "{\"isSound\": tr"));
    launch();
    EXPECT_FALSE(settings().getBool(soundKey));
    EXPECT_EQ(settings().getInt("getPosterTurnIndex"), 4);
    EXPECT_THAT(logged("damaged"), IsEmpty());
    game::callbacks::myCppFunction();
    playIntoADish();
    expectSoundOffKept();
    EXPECT_TRUE(storedSettings().getBool("V4VC_VideoAdd"));
    EXPECT_FALSE(fs::exists(data.path / "settings.json.part"));
}

TEST_F(Faults, AKillDuringTheFirstSaveIsAFirstLaunch)
{
    ASSERT_TRUE(writeFile(data.path / "settings.json.part", "{\"isFirstTi"));
    launch();
    EXPECT_THAT(logged("damaged"), IsEmpty());
    EXPECT_TRUE(settings().getBool("isFirstTime"));
    game->frame();
    EXPECT_TRUE(storedSettings().getBool("isFirstTime"));
}

// The real assets, with a picture and a sound deleted and a picture and a sound cut off.
class DamagedAssets : public Faults
{
protected:
    void SetUp() override
    {
        const fs::path real = findAssetDirectory(game::programName);
        for (const auto& entry : fs::directory_iterator(real))
            fs::create_symlink(entry.path(), assets.path / entry.path().filename());
        for (const char* name : {deletedPicture, deletedSound, cutPicture, cutSound})
            fs::remove(assets.path / name);
        const std::string picture = readFile(real / cutPicture);
        ASSERT_TRUE(
            writeFile(assets.path / cutPicture, std::string_view(picture).substr(0, picture.size() / 2)));
        ASSERT_TRUE(writeFile(assets.path / cutSound, ""));
        allowsMissingAssets = true;
        launch({.assets = assets.path});
    }

    // The table, the menu and the click are on most screens; the voice is the pie's first.
    static constexpr const char* deletedPicture = "table.png";
    static constexpr const char* deletedSound = "FruitPie1.mp3";
    static constexpr const char* cutPicture = "BT_Menu.png";
    static constexpr const char* cutSound = "button.mp3";

    TemporaryFolder assets;
};

TEST_F(DamagedAssets, AreNamedOnceAndTheDishCanStillBePlayed)
{
    playIntoADish();
    for (const char* screen : {"FruitPie_Level2", "FruitPie_Level3"}) {
        EXPECT_EQ(game->screen(), screen);
        ASSERT_TRUE(finishScreen(*game)) << "stuck on " << screen;
        ASSERT_TRUE(reaches(game->screen()));
    }
    EXPECT_THAT(reported(Topic::Missing),
                UnorderedElementsAre(deletedPicture, deletedSound, cutPicture, cutSound));
}

TEST_F(Faults, WithNoSoundDeviceTheGamePlaysSilently)
{
    const char* before = std::getenv("SDL_AUDIODRIVER");
    const std::string kept = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    launch({.withSound = true});
    before ? setenv("SDL_AUDIODRIVER", kept.c_str(), 1) : unsetenv("SDL_AUDIODRIVER");

    EXPECT_THAT(logged("No sound device"), SizeIs(1));
    ASSERT_TRUE(finishScreen(*game)) << "stuck on the splash screen";
    EXPECT_TRUE(reaches("LevelSelect"));
    EXPECT_THAT(reported(Topic::Music), Contains(game::musicFile));
}

} // namespace
} // namespace test
