// Pictures that the game draws into, erases and saves, and textures from files and bytes.
#include "PixelTest.h"

#include "engine/core/Services.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"

#include <sys/stat.h>

namespace test {
namespace {

constexpr Color red{255, 0, 0, 255};
constexpr Color green{0, 255, 0, 255};
constexpr Color blue{0, 0, 255, 255};

// The number that the file system gives the file, or 0 when none can be read. Rewriting a file in
// place keeps its number, while renaming another file over it brings in that file's number, which
// is how the saving test tells the two apart.
ino_t fileNumber(const std::filesystem::path& path)
{
    struct stat status
    {
    };
    return stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

class RenderTextureTest : public PixelTest
{
protected:
    // A canvas of the screen's size, red in its lower left quarter.
    RenderTexture* canvas()
    {
        engine();
        const auto made = create<RenderTexture>(visibleSize());
        Sprite* quarter = block("red.png", {32, 32}, red);
        quarter->setPosition({16, 16});
        made->draw({quarter});
        return made;
    }
};

TEST_F(RenderTextureTest, NodesCanBeDrawnIntoItBeforeItsScreenRunsAndItShowsThemUpright)
{
    engine();
    Sprite* corner = block("green.png", {8, 8}, green);
    // Sprites are placed by their middle, so this covers x 0 to 8 and y 56 to 64. A picture stored
    // or shown upside down would have green near y 2 instead, so the checks at (2, 62) catch a
    // flip in the texture and on the screen.
    corner->setPosition({4, 60});
    RenderTexture* canvas = this->canvas();
    canvas->draw({corner});
    const Image drawnPixels = canvas->pixels();
    EXPECT_EQ(drawnPixels.at({10, 10}), red);
    EXPECT_EQ(drawnPixels.at({2, 62}), green);
    EXPECT_EQ(drawnPixels.at({40, 40}), transparent);

    // Added without a position, the canvas still lines up with the screen, as it is drawn from its
    // lower left corner and not from its middle like a sprite.
    scene().addChild(canvas);
    const Image screen = capture();
    EXPECT_EQ(screen.at({10, 10}), red);
    EXPECT_EQ(screen.at({2, 62}), green);
    EXPECT_EQ(screen.at({40, 40}), black);
}

TEST_F(RenderTextureTest, NodesCanBeDrawnIntoItFromACallbackAndHiddenOnesLeaveNoTrace)
{
    RenderTexture* canvas = scene().addChild(create<RenderTexture>(Vec2{64, 64}));
    Sprite* hidden = block("green.png", {64, 64}, green);
    hidden->setVisible(false);
    // The callback takes the locals by reference, so it has to run in the step below, while they
    // still exist. Its blue block has no position, so its middle is on the canvas's corner and
    // just the upper right 4 by 4 of its 8 by 8 pixels land inside.
    scene().scheduleOnce(0, [&] { canvas->draw({hidden, block("blue.png", {8, 8}, blue)}); });
    step();
    EXPECT_EQ(canvas->pixels().at({0, 0}), blue);
    EXPECT_EQ(inkedPixels(canvas->pixels()), 4 * 4);
}

// What an erased pixel kept of its colour would glow once the picture is drawn over something.
TEST_F(RenderTextureTest, ErasingClearsColourAndAlphaTogether)
{
    struct Case
    {
        Color brush;
        int opacity;
        Color left;
    };
    // What remains is 255 less brush alpha times opacity over 255. A brush of alpha 128 at full
    // opacity leaves 127, and so does a solid brush at opacity 128; at opacity 0 nothing is taken
    // away.
    const Case cases[] = {{white, 255, transparent},
                          {white.faded(128), 255, red.faded(127)},
                          {white, 128, red.faded(127)},
                          {white, 0, red}};
    for (const auto& [brush, opacity, left] : cases) {
        RenderTexture* canvas = this->canvas();
        Sprite* rubber = block(formatted("brush%d.png", brush.a), {8, 8}, brush);
        rubber->setOpacity(opacity);
        rubber->setPosition({10, 10});
        canvas->erase(*rubber);
        EXPECT_LE(distance(canvas->pixels().at({10, 10}), left), 1) << "brush alpha " << int(brush.a);
        EXPECT_EQ(canvas->pixels().at({20, 20}), red);

        auto* under = scene().addChild(block("blue.png", {64, 64}, blue), Vec2{32, 32});
        scene().addChild(canvas);
        const Color seen = capture().at({10, 10});
        // The red that is left is added to what the blue keeps. With 127 left, that is 127 red and
        // 255 - 127 = 128 blue; had erasing lowered just the alpha, red would still be 255 here.
        EXPECT_LE(distance(seen, {left.r, 0, static_cast<std::uint8_t>(255 - left.a), 255}), 2);
        under->removeFromParent();
        canvas->removeFromParent();
    }
}

// Making, clearing or reading one texture while drawing into another goes back to that other one.
TEST_F(RenderTextureTest, DrawingIntoATextureInsideAnotherGoesBackToTheOuterOne)
{
    engine();
    const auto outer = create<RenderTexture>(Vec2{16, 16});
    {
        // Sends drawing into the outer texture for as long as this object lives; the closing brace
        // ends it.
        const Renderer::Redirect redirect(renderer(), *outer->texture());
        const auto inner = create<RenderTexture>(Vec2{8, 8});
        inner->draw({block("green.png", {32, 32}, green)});
        EXPECT_EQ(inner->pixels().at({4, 4}), green);
        // Must land in the outer texture although the inner one was made, drawn into and read in
        // between. The check at (12, 12) lies beyond the inner texture's 8 by 8, so an area left
        // over from it would show too.
        renderer().clear(blue);
    }
    EXPECT_EQ(outer->pixels().at({12, 12}), blue);
    EXPECT_EQ(renderer().reach(), (Rect{{0, 0}, visibleSize()}));
}

// A texture that the device could not make draws nowhere, rather than on the screen.
TEST_F(RenderTextureTest, ATextureThatCouldNotBeMadeTakesNoDrawing)
{
    engine();
    // A known colour on the screen first, so that a draw or clear that strays there changes the
    // count at the end.
    renderer().clear(blue);
    for (const Vec2 size : {Vec2{0, 0}, Vec2{0.5, 20}, Vec2{100000, 4}}) {
        const auto canvas = create<RenderTexture>(size);
        canvas->draw({block("red.png", {64, 64}, red)});
        canvas->clear(green);
        EXPECT_EQ(inkedPixels(canvas->pixels()), 0);
        EXPECT_FALSE(canvas->save("nothing.png"));
    }
    const Image screen = renderer().readPixels();
    EXPECT_EQ(std::ranges::count(screen.pixels, blue), 64 * 64);
}

TEST_F(RenderTextureTest, ClearingFillsItAndAClearCanvasShowsNothing)
{
    RenderTexture* canvas = scene().addChild(this->canvas());
    canvas->clear(blue);
    EXPECT_EQ(capture().at({40, 40}), blue);
    canvas->clear(transparent);
    EXPECT_EQ(inkedPixels(canvas->pixels()), 0);
    EXPECT_EQ(capture().at({40, 40}), black);
}

// A PNG keeps the alpha, straightened; a JPEG is the picture over black.
TEST_F(RenderTextureTest, ItSavesAsPngOrJpegAtOnce)
{
    RenderTexture* canvas = this->canvas();
    Sprite* band = block("soft.png", {64, 8}, green.faded(128));
    // Covers y 56 to 64 over the full width, so (50, 60) is half green over nothing and (50, 40)
    // was never drawn on.
    band->setPosition({32, 60});
    canvas->draw({band});
    struct Case
    {
        const char* name;
        std::string_view signature;
        Color soft;
    };
    // The extension picks the format. A JPEG has no alpha, so half green over black comes out as a
    // solid 128.
    for (const auto& [name, signature, soft] :
         {Case{"shot.png", "\x89PNG", green.faded(128)}, Case{"shot.jpg", "\xff\xd8", {0, 128, 0, 255}}}) {
        ASSERT_TRUE(canvas->save(name));
        const std::string bytes = readFile(data.path / name);
        EXPECT_TRUE(bytes.starts_with(signature)) << name;
        const auto image = Image::decode(bytes);
        ASSERT_TRUE(image) << name;
        EXPECT_EQ(image->width, 64);
        EXPECT_LE(distance(image->at({50, 60}), soft), 6) << name;
        EXPECT_LE(distance(image->at({10, 20}), red), 6) << name;
        EXPECT_LE(
            distance(image->at({50, 40}), std::string_view(name).ends_with("jpg") ? black : transparent), 6)
            << name;
    }
}

// So a failure or a kill in the middle leaves the last picture whole.
TEST_F(RenderTextureTest, ASavedPictureIsWrittenBesideItsPlaceAndRenamedIntoIt)
{
    RenderTexture* canvas = this->canvas();
    const auto path = data.path / "shot.png";
    ASSERT_TRUE(writeFile(path, "old"));
    const ino_t old = fileNumber(path);
    ASSERT_TRUE(canvas->save("shot.png"));
    EXPECT_NE(fileNumber(path), old) << "written in place";
    EXPECT_FALSE(std::filesystem::exists(data.path / "shot.png.part"));

    // A draft that cannot be written.
    ASSERT_TRUE(writeFile(path, "old"));
    // A directory in the draft's place keeps it from being opened as a file, so the save has to
    // fail before it touches the old picture.
    std::filesystem::create_directory(data.path / "shot.png.part");
    EXPECT_FALSE(canvas->save("shot.png"));
    EXPECT_EQ(readFile(path), "old");
}

TEST_F(RenderTextureTest, TexturesComeFromPictureBytesAndNothingElse)
{
    engine();
    std::string png;
    {
        ASSERT_TRUE(plain(5, 3, green).save(data.path / "a.png"));
        png = readFile(data.path / "a.png");
    }
    const TextureRef texture = decodeTexture(png);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->size, (Vec2{5, 3}));
    EXPECT_TRUE(texture->isOpaque);

    std::string huge = png;
    // In a PNG the width is stored highest byte first from byte 16, after 8 bytes of signature and
    // 8 of chunk length and name. Setting the first of them makes it 0x7f000005, or 2130706437.
    huge[16] = 0x7f; // a width of two thousand million
    // The third keeps 40 bytes, which hold the whole header, ending at byte 33, but no pixels: a
    // readable header alone must not yield a texture here.
    for (const std::string_view junk : {std::string_view(), std::string_view("not a picture"),
                                        std::string_view(png).substr(0, 40), std::string_view(huge)})
        EXPECT_FALSE(decodeTexture(junk)) << junk.size() << " bytes";
}

TEST_F(RenderTextureTest, AMissingOrBrokenPictureIsReportedOnceAndShowsNothing)
{
    expectsMissing = true;
    writeAsset("broken.png", std::string_view("\x89PNG\r\n\x1a\n but no more"));
    scene().addChild(create<Sprite>("absent.png"), Vec2{32, 32});
    scene().addChild(create<Sprite>("absent.png"), Vec2{32, 32});
    Sprite* broken = scene().addChild(create<Sprite>("broken.png"), Vec2{32, 32});
    EXPECT_FALSE(textures().get("broken.png"));
    EXPECT_THAT(missing, ElementsAre("absent.png", "broken.png"));
    EXPECT_EQ(inkedPixels(drawn(scene(), {64, 64})), 0);
    EXPECT_TRUE(broken->contains({32, 32})) << "it can still be touched";
}

// A screen's pictures decode side by side; what they become must not depend on that.
TEST_F(RenderTextureTest, PicturesDecodedWhileAScreenIsBuiltAreTheTexturesThatDecodingAtOnceGives)
{
    std::vector<std::string> names;
    for (int number = 0; number < 24; ++number) {
        // Sides run from 8 to 123, so the decoding jobs differ in length and the largest picture,
        // 123 by 126, still fits the 160 by 160 image used for comparing.
        const int side = 8 + number * 5;
        // A frame of clear pixels round a body whose alpha falls off, and some wholly opaque.
        writeAsset(formatted("p%d.png", number), painted(side, side + 3, [&](int x, int y) {
                       const bool inside = x >= number % 3 && y >= number % 4 && x < side - 2;
                       // Falls from 255 at the left: in picture 1, of side 13, x = 10 gives 255 -
                       // 2000 / 13 = 102. Each fifth picture is opaque throughout.
                       const auto alpha =
                           static_cast<std::uint8_t>(number % 5 == 0 ? 255 : 255 - x * 200 / side);
                       return inside || number % 5 == 0 ? Color{200, 100, 50, 255}.faded(alpha) : transparent;
                   }));
        names.push_back(formatted("p%d.png", number));
    }
    engine();
    std::vector<Sprite*> sprites;
    for (const std::string& name : names) {
        sprites.push_back(scene().addChild(create<Sprite>(name)));
        EXPECT_EQ(sprites.back()->size(), decodeTexture(files().readAsset(name))->size) << name;
    }
    step();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const TextureRef atOnce = decodeTexture(files().readAsset(names[i]));
        const TextureRef& cached = sprites[i]->texture();
        EXPECT_EQ(cached->ink, atOnce->ink) << names[i];
        EXPECT_EQ(cached->isOpaque, atOnce->isOpaque) << names[i];
        Sprite* alone = create<Sprite>(atOnce);
        alone->setPosition({80, 80});
        sprites[i]->setPosition({80, 80});
        EXPECT_EQ(drawn(*sprites[i], {160, 160}).pixels, drawn(*alone, {160, 160}).pixels) << names[i];
    }
}

// A header says how large a picture is before it is decoded, so such a fault shows only later.
TEST_F(RenderTextureTest, APictureBrokenPastItsHeaderIsReportedInTurnByTheEndOfTheFrameAndDrawsNothing)
{
    expectsMissing = true;
    ASSERT_TRUE(plain(30, 20, red).save(data.path / "whole.png"));
    const std::string png = readFile(data.path / "whole.png");
    writeAsset("cut.png", std::string_view(png).substr(0, 40));
    std::string scrambled = png;
    // Byte 41 is where the pixel data starts when its chunk follows the header: 8 of signature, 25
    // of header chunk, 8 of length and name. The last 12 bytes are the closing chunk. The file
    // keeps its length and outline while its contents make no sense.
    std::fill(scrambled.begin() + 41, scrambled.end() - 12, 'x');
    writeAsset("scrambled.png", scrambled);
    writeAsset("whole.png", png);

    Sprite* cut = scene().addChild(create<Sprite>("cut.png"), Vec2{32, 32});
    scene().addChild(create<Sprite>("absent.png"), Vec2{32, 32});
    scene().addChild(create<Sprite>("scrambled.png"), Vec2{32, 32});
    Sprite* whole = scene().addChild(create<Sprite>("whole.png"), Vec2{10, 10});
    EXPECT_EQ(cut->size(), (Vec2{30, 20})) << "sized by its header";
    EXPECT_THAT(missing, ElementsAre("absent.png"));
    step();
    EXPECT_THAT(missing, ElementsAre("absent.png", "cut.png", "scrambled.png"));
    EXPECT_FALSE(textures().get("cut.png"));
    EXPECT_THAT(missing, ElementsAre("absent.png", "cut.png", "scrambled.png")) << "once";
    whole->setVisible(false);
    EXPECT_EQ(inkedPixels(drawn(scene(), {64, 64})), 0);
    EXPECT_TRUE(cut->contains({32, 32})) << "it can still be touched";
}

TEST_F(RenderTextureTest, ANewPictureByNameResizesASpriteAndATextureIsStretchedToIt)
{
    Sprite* sprite = scene().addChild(block("red.png", {10, 10}, red), Vec2{32, 32});
    block("wide.png", {20, 6}, green);
    sprite->setPicture("wide.png");
    EXPECT_EQ(sprite->size(), (Vec2{20, 6}));
    EXPECT_EQ(sprite->pictureName(), "wide.png");
    EXPECT_EQ(inkedPixels(drawn(*sprite, {64, 64})), 20 * 6);

    block("tiny.png", {2, 2}, blue);
    // Unlike setPicture, this leaves the size alone, so 2 by 2 pixels are spread over 20 by 6.
    sprite->setTexture(textures().get("tiny.png"));
    EXPECT_EQ(sprite->size(), (Vec2{20, 6}));
    const Image stretched = drawn(*sprite, {64, 64});
    EXPECT_EQ(inkedPixels(stretched), 20 * 6);
    EXPECT_EQ(stretched.at({32, 32}), blue);

    sprite->setTexture(nullptr);
    EXPECT_EQ(inkedPixels(drawn(*sprite, {64, 64})), 0);
}

} // namespace
} // namespace test
