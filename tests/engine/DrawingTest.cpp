// The order, place and blending of what nodes draw, read back from the screen.
#include "PixelTest.h"

#include "engine/render/Painter.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

namespace test {
namespace {

constexpr Color red{255, 0, 0, 255};
constexpr Color green{0, 255, 0, 255};
constexpr Color blue{0, 0, 255, 255};

// The box round the pixels that are more than half covered, in points from the lower left.
Rect inkBox(const Image& image)
{
    // Starts inside out, so that the first covered pixel sets all four sides: pixel (3, 5) alone
    // gives the box from (3, 5) to (4, 6). With nothing covered it stays inside out.
    Rect box{{image.width, image.height}, {0, 0}};
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.at({x, y}).a > 127)
                box = {{std::min(box.min.x, float(x)), std::min(box.min.y, float(y))},
                       {std::max(box.max.x, float(x + 1)), std::max(box.max.y, float(y + 1))}};
    return box;
}

class DrawingTest : public PixelTest
{
protected:
    // A red parent of 20 points square in the middle of the screen.
    Sprite* parent() { return scene().addChild(block("red.png", {20, 20}, red), Vec2{32, 32}); }
};

TEST_F(DrawingTest, ChildrenBelowZeroDrawBehindTheirParent)
{
    for (const auto& [z, seen] : {std::pair{-1, red}, {0, green}, {1, green}}) {
        Sprite* under = parent();
        under->addChild(block("green.png", {20, 20}, green), under->centre(), z);
        EXPECT_EQ(capture().at({32, 32}), seen) << "z " << z;
        under->removeFromParent();
    }
}

TEST_F(DrawingTest, EqualZDrawsInOrderOfArrivalAndChangingZMakesTheLatestArrival)
{
    Sprite* first = scene().addChild(block("red.png", {20, 20}, red), Vec2{32, 32});
    Sprite* second = scene().addChild(block("green.png", {20, 20}, green), Vec2{32, 32});
    EXPECT_EQ(capture().at({32, 32}), green);

    first->setZ(0);
    EXPECT_EQ(capture().at({32, 32}), green) << "the same z changes nothing";
    first->setZ(1);
    EXPECT_EQ(capture().at({32, 32}), red);
    first->setZ(0);
    EXPECT_EQ(capture().at({32, 32}), red) << "back at 0, it came last";
    // Leaving 0 and coming back puts second after first again, though its z ends as it began.
    second->setZ(-3);
    second->setZ(0);
    EXPECT_EQ(capture().at({32, 32}), green);
}

TEST_F(DrawingTest, GlobalZOneLiftsTheNodeAloneAboveTheWholeScene)
{
    Sprite* under = parent();
    // Behind its parent, and under a later sibling of the parent, were it not lifted.
    Sprite* lifted = under->addChild(block("green.png", {8, 8}, green), under->centre(), -1);
    lifted->setGlobalZ(1);
    Sprite* itsChild = lifted->addChild(block("blue.png", {4, 4}, blue), {-4, 4}, -1);
    // Both squares come after the parent and cover the middle, so the lifted green would be hidden
    // if it were drawn in tree order.
    scene().addChild(block("cover.png", {40, 40}, white), Vec2{32, 32});
    scene().addChild(block("red.png", {20, 20}, red), Vec2{32, 32});

    const Image screen = capture();
    EXPECT_EQ(screen.at({32, 32}), green);
    EXPECT_EQ(screen.at({31, 36}), red) << "its child stays where it was drawn";
    ASSERT_TRUE(itsChild->isVisible());
}

// What an opaque picture over the whole screen hides is not drawn; all else must show as before.
TEST_F(DrawingTest, AnOpaquePictureOverTheWholeScreenHidesOnlyWhatLiesUnderIt)
{
    Sprite* under = scene().addChild(block("red.png", {64, 64}, red), Vec2{32, 32});
    Sprite* lifted = under->addChild(block("blue.png", {4, 4}, blue), {10, 10});
    lifted->setGlobalZ(1);
    // The cover is opaque and just as large as the screen, so the red under it need not be drawn;
    // the blue child of the red must still be, being lifted.
    Sprite* cover = scene().addChild(block("white.png", {64, 64}, white), Vec2{32, 32});
    scene().addChild(block("green.png", {4, 4}, green), Vec2{50, 50});

    Image screen = capture();
    EXPECT_EQ(screen.at({1, 62}), white);
    EXPECT_EQ(screen.at({10, 10}), blue) << "lifted above it";
    EXPECT_EQ(screen.at({50, 50}), green) << "drawn after it";

    struct Case
    {
        const char* what;
        std::function<void()> change;
    };
    // Each change lets the corner pixel see red. Turned by 10 degrees, the corner is about 36.5
    // points from the middle along the cover's own side, which reaches only 32; moved by a point,
    // column 0 is bare; at opacity 250 a little red mixes in.
    const Case cases[] = {
        {"turned", [&] { cover->setRotation(10); }},
        {"a point short",
         [&] {
             cover->setPosition({33, 32});
         }},
        {"not quite opaque", [&] { cover->setOpacity(250); }},
    };
    for (const Case& each : cases) {
        cover->setRotation(0);
        cover->setPosition({32, 32});
        cover->setOpacity(255);
        each.change();
        screen = capture();
        EXPECT_NE(screen.at({0, 0}), white) << each.what;
        EXPECT_GT(screen.at({0, 0}).r, 0) << each.what << ": the red below shows";
    }
}

TEST_F(DrawingTest, VisibilityPassesToChildrenAndOpacityDoesNot)
{
    Sprite* under = parent();
    // The child's centre is 2 points in from the parent's lower left corner at (22, 22), so it
    // covers 22 to 26 and pixel (23, 23) belongs to it.
    under->addChild(block("green.png", {4, 4}, green), Vec2{2, 2});

    under->setOpacity(0);
    Image screen = capture();
    EXPECT_EQ(screen.at({32, 32}), black) << "a transparent parent";
    EXPECT_EQ(screen.at({23, 23}), green) << "its opaque child";

    under->setOpacity(128);
    screen = capture();
    EXPECT_LE(distance(screen.at({32, 32}), {128, 0, 0, 255}), 1);
    EXPECT_EQ(screen.at({23, 23}), green);

    under->setVisible(false);
    EXPECT_EQ(capture().at({23, 23}), black);
}

// Premultiplied colour mixes by coverage alone, whichever of picture, opacity or tint makes it clear.
TEST_F(DrawingTest, AHalfTransparentSpriteMixesWithTheColourUnder)
{
    struct Case
    {
        const char* name;
        Color pixel;
        int opacity;
        Color tint;
        Color seen;
    };
    // The first three make half coverage in three ways, each giving 128 of red and leaving 127 of
    // blue. In the fourth, two halves multiply to a quarter: 64 of red and 191 of blue. In the
    // last, red times green is black at full coverage, so no blue is left.
    const Case cases[] = {
        {"half.png", red.faded(128), 255, white, {128, 0, 127, 255}},
        {"red.png", red, 128, white, {128, 0, 127, 255}},
        {"red.png", red, 255, white.faded(128), {128, 0, 127, 255}},
        {"half.png", red.faded(128), 128, white, {64, 0, 191, 255}},
        {"red.png", red, 255, Color{0, 255, 0, 255}, {0, 0, 0, 255}},
    };
    scene().addChild(block("blue.png", {64, 64}, blue), Vec2{32, 32});
    for (const Case& each : cases) {
        Sprite* over = scene().addChild(block(each.name, {20, 20}, each.pixel), Vec2{32, 32});
        over->setOpacity(each.opacity);
        over->setTint(each.tint);
        EXPECT_LE(distance(capture().at({32, 32}), each.seen), 2) << each.name << " at " << each.opacity;
        over->removeFromParent();
    }
}

// Smoothing a scaled picture blends its edge with the transparent pixels beyond, which must not be black.
TEST_F(DrawingTest, ASoftEdgeHasNoDarkFringe)
{
    // Opacity climbs from 0 in the first column to 252 in the eighth, all of it white, so over a
    // white ground every mixture must come out white. Any black blended in from the clear pixels
    // would darken it.
    writeAsset("soft.png", painted(8, 8, [](int x, int) { return white.faded(x * 36); }));
    scene().addChild(block("white.png", {64, 64}, white), Vec2{32, 32});
    Sprite* soft = scene().addChild(create<Sprite>("soft.png"), Vec2{32, 32});
    soft->setScale(6);
    soft->setRotation(10);
    const Image screen = capture();
    for (const Color pixel : screen.pixels)
        ASSERT_EQ(pixel, white);
}

TEST_F(DrawingTest, SpritesAnchorAtTheirCentreAndTheOriginIsAtTheLowerLeft)
{
    // A picture of 10 by 6 points about (20, 30) covers x from 15 to 25 and y from 27 to 33; the
    // checks take its lowest left pixel and the neighbours just outside.
    scene().addChild(block("red.png", {10, 6}, red), Vec2{20, 30});
    const Image screen = capture();
    EXPECT_EQ(inkBox(drawn(scene(), {64, 64})), (Rect{{15, 27}, {25, 33}}));
    EXPECT_EQ(screen.at({15, 27}), red);
    EXPECT_EQ(screen.at({14, 27}), black);
    EXPECT_EQ(screen.at({15, 26}), black);
}

TEST_F(DrawingTest, RotationTurnsClockwiseAndFlippingMirrorsThePictureInPlace)
{
    // Red with a green right end.
    writeAsset("bar.png", painted(20, 4, [](int x, int) { return x >= 16 ? green : red; }));
    Sprite* bar = scene().addChild(create<Sprite>("bar.png"), Vec2{32, 32});
    // Turned clockwise, the right end points down: the bar covers y from 22 to 42 with green in
    // the lowest 4 points, so 24 is green and 40 is red.
    bar->setRotation(90);
    Image screen = capture();
    EXPECT_EQ(screen.at({32, 24}), green);
    EXPECT_EQ(screen.at({32, 40}), red);

    // The picture is mirrored along its own length and not across the screen, so the ends change
    // places on a bar that now stands upright.
    bar->setFlippedX(true);
    screen = capture();
    EXPECT_EQ(screen.at({32, 24}), red);
    EXPECT_EQ(screen.at({32, 40}), green);
}

TEST_F(DrawingTest, AChildStandsInItsParentsUnscaledPictureFromItsLowerLeft)
{
    Sprite* under = parent();
    // Doubled, the parent covers 12 to 52. The first child's 0 to 2 then becomes 12 to 16 on the
    // screen, so pixel 15 is green and 16 is red, while the other's 18 to 20 becomes 48 to 52.
    under->setScale(2);
    under->addChild(block("green.png", {2, 2}, green), Vec2{1, 1});
    under->addChild(block("blue.png", {2, 2}, blue), Vec2{19, 19});
    const Image screen = capture();
    EXPECT_EQ(inkBox(drawn(*under->children()[0], {64, 64})), (Rect{{0, 0}, {2, 2}}));
    EXPECT_EQ(screen.at({12, 12}), green);
    EXPECT_EQ(screen.at({15, 15}), green);
    EXPECT_EQ(screen.at({16, 16}), red);
    EXPECT_EQ(screen.at({48, 48}), blue);
    EXPECT_EQ(screen.at({51, 51}), blue);
}

// The box is the upright one round the picture as it is drawn, edges included.
TEST_F(DrawingTest, TheBoundingBoxHoldsTheTurnedScaledPicture)
{
    struct Case
    {
        float degrees;
        Vec2 scale;
        Vec2 anchor;
    };
    const Case cases[] = {
        {0, {1, 1}, {0.5, 0.5}}, {90, {1, 1}, {0.5, 0.5}},  {45, {1, 1}, {0.5, 0.5}},
        {30, {2, 0.5}, {0, 0}},  {-60, {1.5, 1}, {1, 0.5}}, {180, {-1, 1}, {0.5, 0.5}},
    };
    for (const Case& each : cases) {
        Sprite* bar = scene().addChild(block("red.png", {16, 8}, red), Vec2{32, 32});
        bar->setRotation(each.degrees);
        bar->setScale(each.scale);
        bar->setAnchor(each.anchor);
        // At 90 degrees the 16 by 8 bar gives a box of 8 by 16, from (28, 24) to (36, 40); at 45
        // degrees each side is about 17.
        const Rect box = bar->boundingBox();
        const Rect ink = inkBox(drawn(*bar, {64, 64}));
        for (const auto& [expected, seen] : {std::pair{box.min, ink.min}, std::pair{box.max, ink.max}}) {
            // Slanted corners cover less than half of their pixels, which inkBox() leaves out, so
            // a point of difference is allowed.
            EXPECT_NEAR(seen.x, expected.x, 1) << each.degrees << " degrees";
            EXPECT_NEAR(seen.y, expected.y, 1) << each.degrees << " degrees";
        }
        // A hit is judged by the upright box and not by the turned picture: at 45 degrees the
        // box's corners lie outside the bar and still count, as do the edges.
        EXPECT_TRUE(bar->contains(box.min) && bar->contains(box.max)) << each.degrees << " degrees";
        bar->removeFromParent();
    }
}

TEST_F(DrawingTest, AtScaleZeroANodeAndItsChildrenAreNeitherDrawnNorHit)
{
    Sprite* under = parent();
    Sprite* child = under->addChild(block("green.png", {4, 4}, green), under->centre());
    // One side at zero is enough to flatten the node.
    for (const Vec2 scale : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 0}}) {
        under->setScale(scale);
        EXPECT_EQ(inkedPixels(drawn(scene(), {64, 64})), 0);
        EXPECT_FALSE(under->contains({32, 32}));
        EXPECT_FALSE(child->contains({32, 32}));
        EXPECT_EQ(under->boundingBox().size().x * under->boundingBox().size().y, 0);
    }
    under->setScale(1);
    EXPECT_TRUE(child->contains({32, 32}));
}

// Whatever lies outside the clip is not drawn, in a render texture as on the screen.
TEST_F(DrawingTest, TheClipKeepsDrawingInsideItsBox)
{
    engine();
    const auto canvas = create<RenderTexture>(Vec2{40, 20});
    {
        // Drawing goes to the canvas as long as this object lives, and the block ends it before
        // the canvas is read.
        const Renderer::Redirect redirect(renderer(), *canvas->texture());
        // setClip() hands back the clip it replaces, nothing at first and the box the next time,
        // so that a caller can put an outer clip back.
        EXPECT_EQ(renderer().setClip(Rect{{4, 2}, {12, 6}}), std::nullopt);
        renderer().drawQuads(nullptr, quadOf({{0, 0}, {40, 20}}, {}, red), Blend::Normal);
        EXPECT_EQ(renderer().setClip(std::nullopt), (Rect{{4, 2}, {12, 6}}));
        EXPECT_EQ(renderer().reach(), (Rect{{0, 0}, {40, 20}}));
    }
    EXPECT_EQ(inkBox(canvas->pixels()), (Rect{{4, 2}, {12, 6}}));
    EXPECT_EQ(inkedPixels(canvas->pixels()), 8 * 4);
}

// A scroll view stops at fractions of a point, and its clip then takes the pixels whose middles lie in it.
TEST_F(DrawingTest, AClipOfFractionsTakesThePixelsWhoseMiddlesItHolds)
{
    engine();
    const auto canvas = create<RenderTexture>(Vec2{64, 64});
    // A pixel belongs when its middle does: from 0.4 to 10.6 the middles 0.5 to 10.5 fit, which is
    // pixels 0 to 10, or edges 0 to 11. From 2.6 to 7.4 the first middle is 3.5 and the last 6.5,
    // so the edges are 3 and 7.
    for (const auto& [box, pixels] : {std::pair{Rect{{0.4, 0.4}, {10.6, 10.6}}, Rect{{0, 0}, {11, 11}}},
                                      {Rect{{2.6, 3.4}, {7.4, 8.6}}, Rect{{3, 3}, {7, 9}}},
                                      {Rect{{20.6, 30.2}, {41.2, 50.4}}, Rect{{21, 30}, {41, 50}}}}) {
        canvas->clear(transparent);
        const Renderer::Redirect redirect(renderer(), *canvas->texture());
        renderer().setClip(box);
        renderer().drawQuads(nullptr, quadOf({{0, 0}, {64, 64}}, {}, red), Blend::Normal);
        renderer().setClip(std::nullopt);
        EXPECT_EQ(inkBox(renderer().readPixels()), pixels) << box.min.x << ", " << box.min.y;
    }
}

// A clip inside a clip draws where both allow, and the outer one holds again afterwards.
TEST_F(DrawingTest, NestedClipsMeet)
{
    class Clipping : public Node
    {
    public:
        Rect box;
        void paint(Painter& painter, const Transform& world) const override
        {
            // The box is in the node's own points and is carried to the screen by world. The
            // children are drawn inside Node::paint(), so the clip holds for them as well.
            painter.clipped(world.apply(box), [&] { Node::paint(painter, world); });
        }
    };
    Clipping* outer = scene().addChild(create<Clipping>());
    outer->box = {{8, 8}, {40, 40}};
    // The inner box covers 16 to 56 on the screen and the outer 8 to 40, so red shows only from 16
    // to 40.
    Clipping* inner = outer->addChild(create<Clipping>(), Vec2{16, 16});
    inner->box = {{0, 0}, {40, 40}};
    inner->addChild(block("red.png", {64, 64}, red), Vec2{0, 0});
    outer->addChild(block("green.png", {64, 64}, green), Vec2{32, 32}, -1);
    // Lies at 8 to 12, outside the inner box, so it shows only if leaving the inner clip brings
    // the outer one back.
    outer->addChild(block("blue.png", {4, 4}, blue), Vec2{10, 10});

    const Image screen = capture();
    EXPECT_EQ(inkBox(drawn(scene(), {64, 64})), (Rect{{8, 8}, {40, 40}}));
    EXPECT_EQ(screen.at({16, 16}), red);
    EXPECT_EQ(screen.at({39, 39}), red);
    EXPECT_EQ(screen.at({15, 39}), green);
    EXPECT_EQ(screen.at({10, 10}), blue) << "after the inner clip";
}

TEST_F(DrawingTest, TheHeadlessRendererIsNotTheSoftwareOneWhichCannotErase)
{
    engine();
    EXPECT_NE(renderer().name(), "software");
}

} // namespace
} // namespace test
