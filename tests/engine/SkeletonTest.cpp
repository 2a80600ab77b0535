// The skeletal player: bones, slots and atlas regions, and the four kinds of timeline.
#include "PixelTest.h"

#include "app/GameApplication.h"
#include "engine/effects/Skeleton.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

namespace test {
namespace {

constexpr Color red{255, 0, 0, 255};
constexpr Color green{0, 255, 0, 255};

// A red arm of 8 by 4 from the root, and a green hand of 4 by 4 on a bone at its far end.
constexpr std::string_view atlas = "rig.png\narm 0 0 8 4\nhand 8 0 4 4\n";
// A key starts with its time in seconds, then its values, then perhaps the name of an easing. A
// slot's own x moves its picture along the bone: the arm is 8 long, and 4 puts its left end on the
// root. The hand's bone at 12 leaves a gap, with the arm from 0 to 8 and the hand from 10 to 14.
constexpr std::string_view skeleton = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root"}, {"name": "tip", "parent": "arm", "x": 12}],
  "slots": [{"name": "a", "bone": "arm", "region": "arm", "x": 4}, {"name": "h", "bone": "tip", "region": "hand"}],
  "animations": {
    "reach": {
      "bones": {"root": {"translate": [[0, 0, 0], [1, 10, 0]]}, "arm": {"rotate": [[0, 0], [1, 90]]},
                "tip": {"scale": [[0, 1, 1], [1, 2, 2]]}},
      "slots": {"h": {"opacity": [[0, 1], [1.5, 0, "step"]]}}},
    "still": {}}})";

class SkeletonTest : public PixelTest
{
protected:
    void SetUp() override
    {
        writeAsset("rig.png", painted(12, 4, [](int x, int) { return x < 8 ? red : green; }));
        writeAsset("rig.atlas", atlas);
        writeAsset("rig.json", skeleton);
    }
};

TEST_F(SkeletonTest, BonesCarryTheirSlotsAndTheTimelinesMoveTurnScaleAndFadeThem)
{
    scene().addChild(create<Skeleton>("rig.json", "rig.atlas", "reach"), Vec2{20, 40});
    // Poses the skeleton at time 0 without any time passing. From (20, 40) the arm spans x 20 to
    // 28 and the hand 30 to 34.
    step(0);
    Image screen = capture();
    EXPECT_EQ(screen.at({21, 39}), red);
    EXPECT_EQ(screen.at({27, 41}), red);
    EXPECT_EQ(screen.at({28, 40}), black);
    EXPECT_EQ(screen.at({32, 40}), green);
    EXPECT_EQ(screen.at({35, 40}), black);

    // Moved right by 10, the arm turned down, the hand twice its size.
    for (int frame = 0; frame < 60; ++frame)
        step();
    // After one second the root is at (30, 40). The positive turn of 90 degrees is clockwise, so
    // the arm hangs from y 40 to 32, and the hand, 12 down at (30, 28), covers 8 by 8 pixels
    // instead of 4 by 4.
    screen = capture();
    EXPECT_EQ(screen.at({20, 40}), black);
    EXPECT_EQ(screen.at({30, 38}), red);
    EXPECT_EQ(screen.at({30, 33}), red);
    EXPECT_EQ(screen.at({30, 28}), green);
    EXPECT_EQ(screen.at({28, 26}), green);
    EXPECT_EQ(screen.at({32, 30}), green);

    // The hand goes at 1.5 s, and the last pose holds.
    for (int frame = 0; frame < 60; ++frame)
        step();
    screen = capture();
    EXPECT_EQ(screen.at({30, 28}), black);
    EXPECT_EQ(screen.at({30, 33}), red);
}

TEST_F(SkeletonTest, ItWaitsForItsSceneAndTakesTheNodesOpacityAndPlace)
{
    engine();
    // The node is never added to a scene, so the test has to own it; frames that pass do not
    // advance it.
    const auto rig = share(create<Skeleton>("rig.json", "rig.atlas", "reach"));
    rig->setPosition({20, 40});
    rig->setOpacity(128);
    EXPECT_LE(distance(drawn(*rig, {64, 64}).at({24, 40}), red.faded(128)), 1);
    step();
    EXPECT_LE(distance(drawn(*rig, {64, 64}).at({32, 40}), green.faded(128)), 1) << "it has not started";
}

TEST_F(SkeletonTest, TimelinesEaseFromTheKeyBefore)
{
    struct Case
    {
        const char* ease;
        float time;
        float value;
    };
    // Between the values 10 and 20, half the time gives a share of 0.25 eased in and 0.75 eased
    // out, while smooth at a quarter gives 3 * 0.0625 - 2 * 0.015625 = 0.15625, hence 11.5625.
    // Times outside the keys take the nearest key, and an unknown name counts as linear.
    const Case cases[] = {
        {"linear", 1.5, 15},       {"in", 1.5, 12.5},  {"out", 1.5, 17.5},
        {"smooth", 1.25, 11.5625}, {"step", 1.99, 10}, {"step", 2, 20},
        {"linear", 0, 10},         {"linear", 9, 20},  {"unknown", 1.5, 15},
    };
    for (const auto& [ease, time, value] : cases) {
        const Json keys = Json::parse(formatted(R"([[1, 10], [2, 20, "%s"]])", ease));
        EXPECT_FLOAT_EQ(Timeline(keys, 1).at(time, {}).x, value) << ease << " at " << time;
    }
    EXPECT_EQ(Timeline(Json::parse("[[0, 1, 2], [1, 3, 4]]"), 2).at(0.5, {}), (Vec2{2, 3}));
    // With no keys the value passed in comes back unchanged.
    EXPECT_EQ(Timeline(Json::parse("[]"), 2).at(0.5, {7, 8}), (Vec2{7, 8}));
}

TEST_F(SkeletonTest, ASkeletonThatNamesWhatIsNotThereIsRefused)
{
    const auto regions = Atlas::parse(std::string(atlas));
    ASSERT_TRUE(regions);
    EXPECT_EQ(regions->picture, "rig.png");
    EXPECT_EQ(regions->regions.at("hand"), (Rect{{8, 0}, {12, 4}}));
    EXPECT_TRUE(SkeletonData::parse(skeleton, *regions, "still"));
    EXPECT_FALSE(SkeletonData::parse(skeleton, *regions, "jump"));
    // A parent must be listed before its child, and a slot must name a bone and a region that
    // exist. The first three texts do hold the animation x, so its absence is not what gets them
    // refused.
    for (
        const char* text : {
            R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}], "animations": {"x": {}}})",
            R"({"bones": [{"name": "a"}], "slots": [{"bone": "b", "region": "arm"}], "animations": {"x": {}}})",
            R"({"bones": [{"name": "a"}], "slots": [{"bone": "a", "region": "leg"}], "animations": {"x": {}}})",
            "not json",
        })
        EXPECT_FALSE(SkeletonData::parse(text, *regions, "x")) << text;
    EXPECT_FALSE(Atlas::parse("rig.png\n"));
}

TEST_F(SkeletonTest, AMissingFileIsReportedByNameAndTheSkeletonShowsNothing)
{
    expectsMissing = true;
    writeAsset("empty.atlas", std::string_view("rig.png\n"));
    scene().addChild(create<Skeleton>("rig.json", "lost.atlas", "reach"));
    scene().addChild(create<Skeleton>("rig.json", "empty.atlas", "reach"));
    scene().addChild(create<Skeleton>("lost.json", "rig.atlas", "reach"));
    scene().addChild(create<Skeleton>("rig.json", "rig.atlas", "jump"));
    step();
    // A file that can be read but not used is reported as well: an atlas without regions, and a
    // skeleton without the animation asked for.
    EXPECT_THAT(missing, ElementsAre("lost.atlas", "empty.atlas", "lost.json", "rig.json"));
    EXPECT_EQ(inkedPixels(drawn(scene(), {64, 64})), 0);
}

// The loading animation is baked by the art's own rig, which must write what the player reads.
TEST(BakedSkeleton, TheLoadingAnimationReadsWithEveryRegionInsideItsPicture)
{
    const auto folder = findAssetDirectory(game::programName);
    const auto regions = Atlas::parse(readFile(folder / "food_loading_screen.atlas"));
    ASSERT_TRUE(regions);
    const auto picture = Image::decode(readFile(folder / regions->picture));
    ASSERT_TRUE(picture);
    const Rect whole{{}, {picture->width, picture->height}};
    // Two opposite corners inside the picture mean that the whole rectangle is.
    for (const auto& [name, region] : regions->regions)
        EXPECT_TRUE(whole.contains(region.min) && whole.contains(region.max)) << name;
    const auto data =
        SkeletonData::parse(readFile(folder / "food_loading_screen.json"), *regions, "loading_ani");
    ASSERT_TRUE(data);
    EXPECT_GT(data->slots.size(), 10U);
}

} // namespace
} // namespace test
