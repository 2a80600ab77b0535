/*
 * Three stages run one after another: the plate is dragged over the pot and tipped, the spoon is
 * tapped for two strokes, and the burner's knob is tapped. enterStage describes the touch a stage
 * waits for and moves the tool into place; the handler for that touch plays the animation, and in
 * the first two stages its action sequence ends in nextStage. The pot holds its own hidden set of
 * cubes, so a cube never passes from plate to pot: one set is hidden while the other is shown.
 * Bobbing starts with the sprites and lasts until putOut.
 */
#include "dishes/bread_pudding/Bread_Pudding_Level4.h"

namespace game {
namespace {

enum class Stage
{
    Bread = 1,
    Stir,
    BurnerOff,
};

constexpr Vec2 plateRest{630, 455};
constexpr Vec2 spoonRest{350, 715};
constexpr Vec2 stirHint{320, 770};

// In the pot, about the custard's middle, where the cubes float.
constexpr Vec2 potSpots[] = {{260, 190}, {180, 213}, {102, 171}, {247, 210}, {224, 186}, {159, 179},
                             {341, 183}, {308, 199}, {331, 134}, {206, 111}, {162, 160}, {158, 180},
                             {97, 137},  {150, 121}, {211, 145}, {127, 196}, {314, 164}, {267, 130}};
constexpr Vec2 floatAbove{0, 25};
constexpr Vec2 plateSpots[] = {{186, 82},  {43, 68},  {88, 98}, {95, 52},  {163, 48}, {138, 96},
                               {108, 127}, {200, 68}, {65, 49}, {130, 49}, {117, 76}, {152, 75}};

// The six cubes of the loaf, in turn; soaking 1 to 3 is how far they have drunk the custard.
std::string cube(int index, int soaking = 0)
{
    // There are six pictures for any number of cubes, so the index wraps: index 7 gives 7 % 6 + 1
    // = 2, the second picture.
    const int number = index % 6 + 1;
    // Zero means dry bread, whose picture name has no second number; cube(7, 2) gives
    // BP_screen2_bread_piece_2_2.png.
    return soaking ? formatted("BP_screen2_bread_piece_%d_%d.png", number, soaking)
                   : formatted("BP_screen2_bread_piece_%d.png", number);
}

Action bobbing(Vec2 from, float by)
{
    // Both ends are absolute positions, so repeating never makes a cube drift. The first move
    // covers half the swing, since the cube starts in the middle.
    return forever(moveTo(1, from - Vec2{0, by}), moveTo(1, from + Vec2{0, by}));
}

} // namespace

Bread_Pudding_Level4::Bread_Pudding_Level4()
    : StepScreen({.interstitial = Interstitial::ChartBoost,
                  .tableOffset = 379,
                  .voice = "Bread_Pudding4.mp3",
                  .voiceLength = 2.62,
                  .startsWithInput = true,
                  .next = ScreenManager::onBread_Pudding_Level5})
{
}

void Bread_Pudding_Level4::addSprites()
{
    pourZone = addZone(at(270, 620), "detect_hotizontal.png", stretched(1.5F, 1.5F));
    pot = PotOnBurner(*this);
    pot.burn();
    // The pot has to exist by now, because its contents are hung on pot.panBack.
    addPotContents();
    spoon = addSprite("FP_screen1_mix_spoon.png", at(1239, 815), 4);
    addPlate();
    logTouches(TouchPhase::Moved, "Move");
}

// The custard bobs and the cubes float in it, each about its own place, until the burner goes out.
void Bread_Pudding_Level4::addPotContents()
{
    Sprite* back = pot.panBack;
    // The custard goes inside the grid and the cubes directly on the pan, so the waves run on the
    // grid later have the custard alone beneath them.
    custardGrid = back->addChild(create<WaveGrid>());
    custard = custardGrid->addChild(create<Sprite>("BP_screen2_boil_bowl_mix_ani4.png"), back->centre());
    custard->run(forever(moveTo(1, {222, 173}), moveTo(1, {222, 183})));
    for (int i = 0; i < potCubeCount; ++i) {
        const Vec2 spot = potSpots[i] + floatAbove;
        // Pot cubes start at soaking 1, as they are already wet when first seen. They bob while
        // hidden, so showing one needs no further movement.
        potCubes[i] = back->addSprite(cube(i, 1), spot);
        potCubes[i]->setVisible(false);
        potCubes[i]->run(bobbing(spot, 5));
    }
}

void Bread_Pudding_Level4::addPlate()
{
    // The cubes are children of the plate and so slide and tilt with it.
    breadPlate = addSprite("BP_screen2_bread_plate.png", at(1359, 442), 7);
    for (int i = 0; i < plateCubeCount; ++i)
        plateCubes[i] = breadPlate->addSprite(cube(i), plateSpots[i]);
}

void Bread_Pudding_Level4::enterStage()
{
    switch (stage<Stage>()) {
    case Stage::Bread:
        // The drag is described before the plate moves, but arm() comes at the end of the run,
        // when the plate has reached its rest.
        expect(Drag{.tool = breadPlate,
                    .rest = at(plateRest),
                    .hint = bob(at(630, 555)),
                    .dropHint = bob(at(270, 750)),
                    .target = pourZone,
                    .probe = Vec2{},
                    .returnTime = 0.25,
                    .onDrop = [this] { pour(); }});
        return breadPlate->run(wait(1), moveTo(0.7, at(plateRest)), voice(), arm());
    case Stage::Stir:
        expect(Tap{
            .tool = spoon, .hint = bob(at(stirHint)), .sound = "button.mp3", .onTap = [this] { stir(2); }});
        return spoon->run(wait(1), moveTo(0.7, at(350, 815)), moveTo(0.5, at(spoonRest)), arm());
    case Stage::BurnerOff:
        expect(pot.stove.knobTap(bob(at(285, 285), 0), [this] { putOut(); }));
        return HandIndication();
    }
}

// Over the pot the plate tips, and the custard starts to ripple.
void Bread_Pudding_Level4::pour()
{
    onFeedBackSound();
    // tipCubes starts after 1 second, when the plate is tilted. The last of 12 cubes then waits 11
    // * 0.5 = 5.5 seconds and hops for 0.7, ending at 6.2, just inside the 6.5 second wait. More
    // cubes or a longer gap would need a longer wait, or the plate would straighten under a
    // hopping cube.
    breadPlate->run(moveTo(0.5, at(425, 800)), rotateTo(0.5, -50), call([this] { tipCubes(); }), wait(6.5),
                    rotateTo(0.25, 0), moveTo(0.5, at(plateRest)), wait(0.25), moveTo(0.5, at(1500, 455)),
                    nextStage());
    custardGrid->run(forever(waves({.seconds = 4, .tiles = {20, 7}, .count = 7, .amplitude = 7})));
}

// The cubes hop off the plate's low side one by one, from the last; more of them float up in the pot.
void Bread_Pudding_Level4::tipCubes()
{
    for (int i = plateCubeCount - 1; i >= 0; --i) {
        Sprite* hopping = plateCubes[i];
        // The delay counts from the end: cube 11 goes at once, cube 10 after 0.5 seconds. The hop
        // is measured in the plate's own coordinates, so it follows the tilt.
        hopping->run(wait((plateCubeCount - 1 - i) * 0.5), sound(Cue::Whoosh),
                     spawn(moveTo(0.7, hopping->position() + Vec2{-100, -5}), rotateBy(0.7, 360)), hide());
    }
    for (int i = 0; i < potCubeCount; ++i)
        potCubes[i]->run(wait(i * 0.34), show());
}

void Bread_Pudding_Level4::stir(int soaking)
{
    onFeedBackSound();
    const bool isLast = soaking == 3;
    // The first stroke, stir(2), lines up stir(3) as the next tap; the last one leaves nothing to
    // tap, since the stage is about to change.
    if (!isLast)
        expect(Tap{
            .tool = spoon, .hint = bob(at(stirHint)), .sound = "button.mp3", .onTap = [this] { stir(3); }});
    // The pictures change after four moves of 0.5 seconds, long after stir has returned, so
    // soaking is captured by value.
    const Action soak = call([this, soaking] {
        for (int i = 0; i < potCubeCount; ++i)
            potCubes[i]->setPicture(cube(i, soaking));
    });
    // The first stroke stays within the stage, so enterStage does not run again and the spoon must
    // be armed and input turned on here. The last stroke leaves the table and moves on instead.
    const Action away = isLast ? sequence(moveTo(0.5, at(350, 815)), picture("FP_screen1_mix_spoon.png"),
                                          wait(0.3), moveTo(0.5, at(1500, 815)), nextStage())
                               : sequence(moveTo(0.5, at(spoonRest)), picture("FP_screen1_mix_spoon.png"),
                                          call(this, &StepScreen::armTools), inputOn());
    spoon->run(picture("FP_screen1_mix_spoon1.png"), moveTo(0.5, at(275, 715)), moveTo(0.5, at(275, 615)),
               moveTo(0.5, at(400, 715)), moveTo(0.5, at(400, 615)), soak, away);
}

// Everything in the pot stops where it is.
void Bread_Pudding_Level4::putOut()
{
    pot.stove.turnKnobOff();
    // The waves run on the grid and the bobbing on the custard and on each cube, so they are
    // stopped separately.
    custardGrid->stopAllActions();
    custard->stopAllActions();
    for (Sprite* each : potCubes)
        each->stopAllActions();
    for (Sprite* each : plateCubes)
        each->stopAllActions();
    pot.stove.coolDown(flourish());
}

} // namespace game
