// Sound effects and music, with no device and through the mixer on SDL's dummy driver.
#include "PixelTest.h"

#include "app/GameApplication.h"
#include "engine/audio/Audio.h"
#include "engine/core/Services.h"
#include "engine/storage/Files.h"

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace test {
namespace {

// A quarter of a second of a quiet tone, as a 16-bit mono WAV file.
std::string tone()
{
    // At 44100 samples a second, a quarter of a second is 11025 samples, or 22050 bytes of sound
    // after the 44 bytes of header.
    constexpr std::uint32_t rate = 44100;
    constexpr std::uint32_t samples = rate / 4;
    std::string bytes;
    // Writes the lowest byte first, as WAV numbers are stored: 44100, which is AC44 in hex, goes
    // out in four bytes as 44 AC 00 00.
    const auto put = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<char>(value >> (8 * i)));
    };
    bytes += "RIFF";
    // This size leaves out the first 8 bytes, the "RIFF" mark and the size itself, so it is the
    // other 36 bytes of header plus the samples: 22086.
    put(36 + samples * 2, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2); // PCM
    put(1, 2);
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    bytes += "data";
    put(samples * 2, 4);
    // A step of 0.06 radians makes a tone of about 421 Hz. Negative samples wrap to two's
    // complement, so -800 becomes 64736.
    for (std::uint32_t i = 0; i < samples; ++i)
        put(static_cast<std::uint16_t>(static_cast<std::int16_t>(800 * std::sin(i * 0.06))), 2);
    return bytes;
}

// Chooses SDL's sound driver for as long as it lives.
class SoundDriver
{
public:
    // The environment belongs to the whole process, so the driver is removed again at the end, or
    // a later test would start with it. A copy would remove it while the first object still lives,
    // hence none is allowed.
    explicit SoundDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    ~SoundDriver() { unsetenv("SDL_AUDIODRIVER"); }
    SoundDriver(const SoundDriver&) = delete;
    SoundDriver& operator=(const SoundDriver&) = delete;
};

class AudioTest : public PixelTest
{
protected:
    void SetUp() override
    {
        writeAsset("ding.wav", tone());
        writeAsset("tune.wav", tone());
        writeAsset("broken.wav", std::string_view("RIFF but nothing that plays"));
    }

    // Through a real mixer on that SDL driver, or with no device at all.
    Audio& startHearing(const char* driver = nullptr)
    {
        // Lives to the end of the function, so the driver is set while start() runs and gone when
        // the caller gets the audio. With no driver named it stays empty and the environment is
        // untouched.
        std::optional<SoundDriver> chosen;
        if (driver)
            chosen.emplace(driver);
        start({64, 64}, !driver);
        return audio();
    }
};

TEST_F(AudioTest, PausedMusicStillCountsAsPlaying)
{
    Audio& sound = startHearing();
    EXPECT_FALSE(sound.isMusicPlaying());
    sound.pauseMusic();
    sound.resumeMusic();
    EXPECT_EQ(sound.musicState(), Audio::Music::Stopped) << "there was nothing to pause";

    sound.playMusic("tune.wav");
    EXPECT_EQ(sound.musicState(), Audio::Music::Playing);
    sound.pauseMusic();
    sound.pauseMusic();
    EXPECT_EQ(sound.musicState(), Audio::Music::Paused);
    EXPECT_TRUE(sound.isMusicPlaying());
    sound.resumeMusic();
    EXPECT_EQ(sound.musicState(), Audio::Music::Playing);
    // Resuming carries on the same tune, so it is told of once and not twice.
    EXPECT_THAT(heard, ElementsAre("tune.wav"));
}

TEST_F(AudioTest, EffectsAreToldOfAndLoopsCanBeStoppedOneByOneOrAllAtOnce)
{
    Audio& sound = startHearing();
    const auto once = sound.playEffect("ding.wav");
    const auto first = sound.loopEffect("ding.wav");
    const auto second = sound.loopEffect("tune.wav");
    EXPECT_NE(once, 0);
    EXPECT_NE(first, once);
    EXPECT_TRUE(sound.isLooping());
    // Two loops run here, so stopping one must leave isLooping() true for the other.
    sound.stopEffect(first);
    EXPECT_TRUE(sound.isLooping());
    sound.stopEffect(0);
    sound.stopLoops();
    EXPECT_FALSE(sound.isLooping());
    sound.loopEffect("ding.wav");
    sound.stopAllEffects();
    EXPECT_FALSE(sound.isLooping());
    EXPECT_NE(second, first);
    EXPECT_THAT(heard, ElementsAre("ding.wav", "ding.wav", "tune.wav", "ding.wav"));
}

TEST_F(AudioTest, AMissingSoundIsReportedOnceAndPlaysNothing)
{
    expectsMissing = true;
    Audio& sound = startHearing();
    // Six requests name only two files, and each file is reported the first time it fails, whether
    // an effect, a loop or music asked for it.
    for (int twice = 0; twice < 2; ++twice) {
        sound.playEffect("lost.wav");
        sound.loopEffect("lost.wav");
        sound.playMusic("lost_tune.wav");
    }
    EXPECT_FALSE(sound.isMusicPlaying());
    EXPECT_THAT(missing, ElementsAre("lost.wav", "lost_tune.wav"));
}

// The mixer is real on SDL's dummy driver, which plays to nowhere at the real pace.
TEST_F(AudioTest, TheMixerPlaysTheBakedSoundsAndRefusesBrokenOnes)
{
    expectsMissing = true;
    Audio& sound = startHearing("dummy");
    ASSERT_THAT(logged, Not(Contains(HasSubstr("No sound device"))));
    const auto baked = findAssetDirectory(game::programName);
    for (const char* name : {"BackgroundMusic.mp3", "Apple_Roll1.mp3"})
        std::filesystem::copy_file(baked / name, assets.path / name);

    const auto ding = sound.playEffect("ding.wav");
    EXPECT_TRUE(sound.isEffectPlaying(ding));
    EXPECT_TRUE(sound.isEffectPlaying(sound.playEffect("Apple_Roll1.mp3")));
    sound.playMusic("BackgroundMusic.mp3");
    EXPECT_TRUE(sound.isMusicPlaying());
    EXPECT_TRUE(missing.empty());

    EXPECT_FALSE(sound.isEffectPlaying(sound.playEffect("broken.wav")));
    sound.playMusic("broken.wav");
    EXPECT_FALSE(sound.isMusicPlaying());
    EXPECT_THAT(missing, ElementsAre("broken.wav"));

    sound.stopEffect(ding);
    EXPECT_FALSE(sound.isEffectPlaying(ding));
}

// The mixer has a few channels, and an effect that keeps one after it was meant to end takes it from
// every later one.
TEST_F(AudioTest, StoppedEffectsGiveTheirChannelsBack)
{
    Audio& sound = startHearing("dummy");
    std::vector<Audio::EffectId> loops;
    loops.reserve(40);
    // Loops do not end by themselves, so these fill every channel; the last one finds none free,
    // and its id counts as not playing.
    for (int i = 0; i < 40; ++i)
        loops.push_back(sound.loopEffect("ding.wav"));
    EXPECT_FALSE(sound.isEffectPlaying(loops.back())) << "there are not that many channels";
    sound.stopAllEffects();
    EXPECT_FALSE(sound.isEffectPlaying(loops.front()));
    EXPECT_TRUE(sound.isEffectPlaying(sound.playEffect("ding.wav")));

    // The second round fills the channels again, to show that stopLoops() frees them as
    // stopAllEffects() did.
    for (int i = 0; i < 40; ++i)
        loops.push_back(sound.loopEffect("ding.wav"));
    sound.stopLoops();
    EXPECT_TRUE(sound.isEffectPlaying(sound.playEffect("ding.wav")));
}

TEST_F(AudioTest, WithNoSoundDeviceTheGameRunsSilent)
{
    // No SDL driver goes by this name, so no device opens.
    Audio& sound = startHearing("none");
    EXPECT_THAT(logged, Contains(HasSubstr("No sound device")));
    const auto ding = sound.playEffect("ding.wav");
    sound.playMusic("tune.wav");
    // The state of the music is kept without a device, while an effect that cannot sound counts as
    // not playing.
    EXPECT_TRUE(sound.isMusicPlaying());
    EXPECT_FALSE(sound.isEffectPlaying(ding));
    EXPECT_THAT(heard, ElementsAre("ding.wav", "tune.wav"));
    EXPECT_TRUE(missing.empty());
    step();
}

// ALSA, finding no card, has its say in the game's log and not on the terminal.
TEST_F(AudioTest, AlsaWithNoCardSpeaksOnlyThroughTheLog)
{
    setenv("ALSA_CARD", "no-such-card", 1);
    const std::filesystem::path caught = data.path / "stderr.txt";
    // Whatever is buffered belongs to the real terminal, so it goes out before the descriptor is
    // changed.
    std::fflush(stderr);
    const int terminal = dup(STDERR_FILENO);
    const int file = open(caught.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(file, 0);
    // ALSA writes from C, below any C++ stream, so the descriptor itself is pointed at the file.
    // The copy in terminal is what brings it back later.
    dup2(file, STDERR_FILENO);
    close(file);
    startHearing("alsa");
    // Flushed while the descriptor still points at the file, or late text would reach the terminal
    // and escape the check.
    std::fflush(stderr);
    dup2(terminal, STDERR_FILENO);
    close(terminal);
    unsetenv("ALSA_CARD");

    std::stringstream written;
    written << std::ifstream(caught).rdbuf();
    EXPECT_THAT(written.str(), Not(HasSubstr("ALSA")));
    EXPECT_THAT(logged, Contains(HasSubstr("ALSA")));
    EXPECT_THAT(logged, Contains(HasSubstr("No sound device")));
}

} // namespace
} // namespace test
