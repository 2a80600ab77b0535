// Text in TrueType fonts.
#include "PixelTest.h"

#include "app/GameApplication.h"
#include "engine/scene/Label.h"
#include "engine/storage/Files.h"

namespace test {
namespace {

constexpr Color red{255, 0, 0, 255};

class LabelTest : public PixelTest
{
protected:
    // Gives the tests a real font under a short name. It is in place before the test body first
    // asks for the scene, which starts the engine.
    void SetUp() override
    {
        std::filesystem::copy_file(findAssetDirectory(game::programName) / "Arial_Rounded_MT_Bold.ttf",
                                   assets.path / "rounded.ttf");
    }
};

TEST_F(LabelTest, ALabelIsAsLargeAsItsTextAndFollowsIt)
{
    Label* label = scene().addChild(create<Label>("Pie", "rounded.ttf", 20), Vec2{32, 32});
    const Vec2 narrow = label->size();
    EXPECT_GT(narrow.x, 10);
    EXPECT_GE(narrow.y, 20);
    EXPECT_LE(narrow.y, 30);
    EXPECT_GT(inkedPixels(drawn(*label, {64, 64})), 40);

    label->setText("Pie pie");
    EXPECT_EQ(label->text(), "Pie pie");
    // The text has more than twice the letters, and the factor of 1.5 leaves room for their
    // different widths.
    EXPECT_GT(label->size().x, narrow.x * 1.5);
    EXPECT_EQ(label->size().y, narrow.y);

    label->setText("");
    EXPECT_EQ(label->size(), (Vec2{0, 0}));
    EXPECT_EQ(inkedPixels(drawn(*label, {64, 64})), 0);

    label->setText("crème brûlée");
    EXPECT_GT(label->size().x, narrow.x * 2);
}

// Straight alpha taken for premultiplied would show as a pale halo round every letter.
TEST_F(LabelTest, TextIsPremultipliedAndTakesItsTint)
{
    Label* label = scene().addChild(create<Label>("Wow", "rounded.ttf", 24), Vec2{32, 32});
    label->setTint(red);
    const Image text = drawn(*label, {64, 64});
    int edges = 0;
    for (const Color pixel : text.pixels) {
        ASSERT_EQ(pixel.g, 0);
        // In premultiplied form a half covered red pixel is about {128, 0, 0, 128}; a red above
        // its alpha would mean that the colour was never multiplied.
        ASSERT_LE(pixel.r, pixel.a);
        edges += pixel.a > 0 && pixel.a < 255 ? 1 : 0;
    }
    EXPECT_GT(edges, 20) << "the letters are smoothed";
    EXPECT_GT(std::ranges::count(text.pixels, red), 20) << "and solid inside";
}

TEST_F(LabelTest, AMissingFontIsReportedOnceAndTheLabelShowsNothing)
{
    // Without this the fixture fails the test at the first missing asset. The font is then asked
    // for at two sizes and the text is changed as well, and still only one report may come.
    expectsMissing = true;
    Label* first = scene().addChild(create<Label>("Pie", "lost.ttf", 20), Vec2{32, 32});
    scene().addChild(create<Label>("Tart", "lost.ttf", 30), Vec2{32, 32});
    first->setText("Cake");
    EXPECT_EQ(first->text(), "Cake");
    EXPECT_THAT(missing, ElementsAre("lost.ttf"));
    EXPECT_EQ(inkedPixels(drawn(scene(), {64, 64})), 0);
}

} // namespace
} // namespace test
