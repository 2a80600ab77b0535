// Particles, frame animation and the waves grid, as they are drawn.
#include "PixelTest.h"

#include "app/GameApplication.h"
#include "engine/actions/Actions.h"
#include "engine/effects/Particles.h"
#include "engine/effects/WaveGrid.h"
#include "engine/storage/Files.h"

namespace test {
namespace {

constexpr Color red{255, 0, 0, 255};
constexpr Color green{0, 255, 0, 255};
constexpr Color blue{0, 0, 255, 255};

std::string propertyList(const std::string& entries)
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>)" +
           entries + "</dict></plist>\n";
}

// The middle of what is drawn, in points from the lower left.
Vec2 middleOfInk(const Image& image)
{
    Vec2 sum;
    int count = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.at({x, y}).a > 127) {
                // Adds the middles of pixels, so a square over 28 to 32 averages to exactly 30.
                sum += Vec2{x + 0.5, y + 0.5};
                ++count;
            }
    // With nothing drawn there is no count to divide by; the answer is then a point off the
    // picture.
    return count ? sum / static_cast<float>(count) : Vec2{-1, -1};
}

int differentPixels(const Image& first, const Image& second)
{
    int count = 0;
    // Only pixels that differ by more than 8 count, which keeps small rounding out of it. Both
    // pictures must be of one size, as the index runs over the first.
    for (std::size_t i = 0; i < first.pixels.size(); ++i)
        count += distance(first.pixels[i], second.pixels[i]) > 8 ? 1 : 0;
    return count;
}

class EffectsTest : public PixelTest
{
protected:
    void SetUp() override { writeAsset("dot.png", plain(4, 4, white)); }

    void steps(int count)
    {
        for (int i = 0; i < count; ++i)
            step();
    }
};

TEST_F(EffectsTest, ParticlesLiveInTheirNodesSpaceAndTurnWithIt)
{
    // One red particle that flies to the right at 10 points a second.
    writeAsset("one.plist", propertyList(R"(
        <key>texture</key><string>dot.png</string>
        <key>colors</key><array><string>#ff0000</string></array>
        <key>burst</key><integer>1</integer>
        <key>lifespan</key><real>10</real>
        <key>speed</key><real>10</real>
        <key>size</key><real>4</real>)"));
    auto* system = scene().addChild(create<Particles>("one.plist"), Vec2{20, 32});
    // Sixty steps make one second, so the particle is 10 points to the right of its start at (20,
    // 32).
    steps(60);
    ASSERT_EQ(system->count(), 1U);
    EXPECT_LE((middleOfInk(drawn(scene(), {64, 64})) - Vec2{30, 32}).length(), 0.5);
    EXPECT_EQ(capture().at({30, 32}), red);

    // Nothing is stepped from here on, so the same particle moves with its node: turned clockwise,
    // 10 to the right becomes 10 down, at (20, 22). Scaled by 2 around (40, 40), it hangs 20
    // below, at (40, 20).
    system->setRotation(90);
    EXPECT_LE((middleOfInk(drawn(scene(), {64, 64})) - Vec2{20, 22}).length(), 0.5);
    system->setPosition({40, 40});
    system->setScale(2);
    EXPECT_LE((middleOfInk(drawn(scene(), {64, 64})) - Vec2{40, 20}).length(), 0.5);
}

TEST_F(EffectsTest, AHiddenSystemStartsAfreshWhenShownAndAFinishedOneHoldsNothing)
{
    // A stream of half a second whose particles live a quarter of one.
    writeAsset("stream.plist", propertyList(R"(
        <key>texture</key><string>dot.png</string>
        <key>rate</key><real>60</real>
        <key>duration</key><real>0.5</real>
        <key>lifespan</key><real>0.25</real>)"));
    auto* stream = scene().addChild(create<Particles>("stream.plist"), Vec2{32, 32});
    // One particle a frame for 12 frames makes 12. That is 0.2 seconds, less than the 0.25 that a
    // particle lives, so none has died yet.
    steps(12);
    EXPECT_NEAR(stream->count(), 12, 1);

    stream->setVisible(false);
    step();
    EXPECT_EQ(stream->count(), 0U);
    // A full second hidden is more than the whole stream lasts, so particles after it show that
    // the stream began again and did not run on unseen.
    steps(60);
    stream->setVisible(true);
    steps(12);
    EXPECT_NEAR(stream->count(), 12, 1) << "it starts again from its spout";
    EXPECT_GT(inkedPixels(drawn(scene(), {64, 64})), 0);

    // The stream stops after 0.5 seconds and its last particles die 0.25 later, well inside this
    // second.
    steps(60);
    EXPECT_EQ(stream->count(), 0U);
    EXPECT_EQ(inkedPixels(drawn(scene(), {64, 64})), 0);
}

TEST(ParticleDefinition, EachKeyOfThePropertyListSetsItsMemberAndAbsentOnesKeepTheirDefaults)
{
    // A colour may come with or without its #, and 102030 in hex is 16, 32, 48. A whole number is
    // taken for a real one too, as in speedVariance.
    const auto read = ParticleDefinition::parse(propertyList(R"(
        <key>texture</key><string>spark.png</string>
        <key>colors</key><array><string>#ff7a9c</string><string>102030</string></array>
        <key>additive</key><true/>
        <key>alignToMotion</key><false/>
        <key>burst</key><integer>12</integer>
        <key>duration</key><real>0.5</real>
        <key>speed</key><real>300</real><key>speedVariance</key><integer>40</integer>
        <key>gravityX</key><real>1.5</real><key>gravityY</key><integer>-170</integer>
        <key>fadeOut</key><real>0.3</real>)"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->texture, "spark.png");
    EXPECT_THAT(read->colors, ElementsAre(Color{255, 122, 156, 255}, Color{16, 32, 48, 255}));
    EXPECT_TRUE(read->additive);
    EXPECT_FALSE(read->alignToMotion);
    EXPECT_EQ(read->burst, 12);
    EXPECT_EQ(read->duration, 0.5F);
    EXPECT_EQ(read->speed.mean, 300);
    EXPECT_EQ(read->speed.variance, 40);
    EXPECT_EQ(read->gravity, (Vec2{1.5, -170}));
    EXPECT_EQ(read->fadeOut, 0.3F);
    // Untouched.
    EXPECT_EQ(read->lifespan.mean, 1);
    EXPECT_EQ(read->size.mean, 16);
    EXPECT_EQ(read->endScale, 1);
    EXPECT_EQ(read->opacity, 1);
    EXPECT_EQ(read->rate, 0);
}

// The bake writes the lists with a library of its own, so the engine must read all that it writes.
TEST(BakedParticles, EveryDefinitionReadsAndNamesAPictureThatIsThere)
{
    const auto folder = findAssetDirectory(game::programName);
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".plist")
            continue;
        ++count;
        const auto read = ParticleDefinition::parse(readFile(entry.path()));
        ASSERT_TRUE(read) << entry.path().filename();
        EXPECT_TRUE(Image::decode(readFile(folder / read->texture))) << entry.path().filename();
        EXPECT_TRUE(read->burst > 0 || read->rate > 0) << entry.path().filename() << " emits nothing";
    }
    // Without this, an empty folder would pass with nothing checked.
    EXPECT_GT(count, 10);
}

TEST_F(EffectsTest, ABrokenOrMissingSystemIsReportedOnceAndShowsNothing)
{
    expectsMissing = true;
    writeAsset("no_texture.plist", propertyList("<key>burst</key><integer>5</integer>"));
    // Here the list itself reads well, so the report names the picture and not the list.
    writeAsset("lost_texture.plist", propertyList(R"(<key>texture</key><string>lost.png</string>
        <key>burst</key><integer>5</integer>)"));
    writeAsset("not_xml.plist", std::string_view("<plist><dict><key>texture"));
    for (const char* name : {"absent.plist", "no_texture.plist", "lost_texture.plist", "not_xml.plist"})
        for (int twice = 0; twice < 2; ++twice)
            scene().addChild(create<Particles>(name), Vec2{32, 32});
    steps(10);
    EXPECT_THAT(missing, ElementsAre("absent.plist", "no_texture.plist", "lost.png", "not_xml.plist"));
    EXPECT_EQ(inkedPixels(drawn(scene(), {64, 64})), 0);
}

TEST_F(EffectsTest, FrameAnimationShowsEachPictureInTurnAndKeepsTheLast)
{
    Sprite* sprite = scene().addChild(block("a.png", {4, 4}, red), Vec2{32, 32});
    block("b.png", {8, 8}, green);
    block("c.png", {6, 2}, blue);
    sprite->run(animate(0.1, {"a.png", "b.png", "c.png"}));
    struct Sample
    {
        int frames;
        Color seen;
        Vec2 size;
    };
    // Each picture lasts 0.1 seconds, or 6 frames, and the counts add up to 3, 9, 15 and 75. So
    // each picture is caught in the middle of its turn, and the last one again well after the end
    // at 18.
    for (const auto& [frames, seen, size] :
         {Sample{3, red, {4, 4}}, {6, green, {8, 8}}, {6, blue, {6, 2}}, {60, blue, {6, 2}}}) {
        steps(frames);
        EXPECT_EQ(capture().at({32, 32}), seen);
        EXPECT_EQ(sprite->size(), size);
    }
    EXPECT_FALSE(sprite->isBusy());
}

class WaveGridTest : public EffectsTest
{
protected:
    WaveGrid* grid = nullptr;
    Image flat;

    void SetUp() override
    {
        EffectsTest::SetUp();
        // Cells of 3 by 5 points change colour both across and up, so a shift in either direction
        // shows up as different pixels.
        writeAsset("stripes.png",
                   painted(64, 64, [](int x, int y) { return (x / 3 + y / 5) % 2 ? red : green; }));
        grid = scene().addChild(create<WaveGrid>());
        grid->addChild(create<Sprite>("stripes.png"), Vec2{32, 32});
        flat = capture();
    }

    // The last number is how strong the waves are: with 0 in its place, as in a test below, the
    // picture hardly changes.
    static Waves rough(double seconds = 30) { return {seconds, {8, 8}, 3, 12}; }
};

TEST_F(WaveGridTest, ItRipplesWhileItsWavesRunAndIsFlatOnceTheyAreStopped)
{
    grid->run(waves(rough()));
    steps(5);
    EXPECT_GT(differentPixels(capture(), flat), 500);

    grid->stopAllActions();
    EXPECT_EQ(differentPixels(capture(), flat), 0);
}

TEST_F(WaveGridTest, ItIsFlatOnceItsWavesEnd)
{
    // Half a second is 30 frames: after 10 the waves still run, and after 40 they are over.
    grid->run(waves(rough(0.5)));
    steps(10);
    EXPECT_GT(differentPixels(capture(), flat), 500);
    steps(30);
    EXPECT_EQ(differentPixels(capture(), flat), 0);
}

TEST_F(WaveGridTest, OfSeveralWavesTheLatestShows)
{
    grid->run(waves(rough()));
    // Both run at once, and the later, calm one alone decides the picture; a few pixels, 64 of
    // 4096, may differ.
    grid->run(waves({30, {8, 8}, 3, 0}));
    steps(5);
    EXPECT_LE(differentPixels(capture(), flat), 64) << "the calm one came last";

    // The rough waves show again once they come last, though the calm ones still have most of
    // their 30 seconds left.
    grid->run(waves(rough()));
    steps(5);
    EXPECT_GT(differentPixels(capture(), flat), 500);
}

} // namespace
} // namespace test
