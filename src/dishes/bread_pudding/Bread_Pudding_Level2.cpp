/*
 * Cooks the custard in five stages: a tap lights the burner, a bowl and a bottle are dragged over
 * the pot and tipped, the spoon stirs, and a tap on the bread opens the next screen. enterStage()
 * registers the gesture of each stage, and its handler plays the animation that ends in
 * nextStage(). One sprite, that of the mix, is the custard throughout: the pour fills it, the
 * spoon stirs it, and it bobs once cooked.
 */
#include "dishes/bread_pudding/Bread_Pudding_Level2.h"

#include "dishes/kitchen/Pouring.h"

namespace game {
namespace {

enum class Stage
{
    LightStove = 1,
    Custard,
    Vanilla,
    Stir,
    Bread,
};

// Shared by the bowl and the bottle, which come in at different stages and so do not meet here.
constexpr Vec2 parking{1430, 455};
constexpr Vec2 bowlRest{630, 455};
constexpr Vec2 bottleRest{584, 475};
constexpr Vec2 spoonParking{1239, 815};
constexpr Vec2 spoonRest{350, 715};
constexpr Vec2 overPot{270, 750}; // where the hand shows a held thing its way

// In the pot, where the custard lies; it bobs about it once it is cooked.
constexpr Vec2 custardSpot{222, 180};
// In the bottle, tipped over the pot: from its mouth down into the custard.
constexpr Vec2 bottleMouth{48, 230};
// In the bottle's own frame, as the drops are its children. The way from the mouth is (-125, 43);
// turned with the bottle by -100 degrees it becomes about 21 to the left and 131 down.
constexpr Vec2 intoThePot{-77, 273};

// The spoon follows the finger only over the pot.
constexpr Vec2 stirFrom{200, 620};
constexpr Vec2 stirTo{670, 700};

} // namespace

// No .next is given, because the tap on the bread calls the next screen itself.
Bread_Pudding_Level2::Bread_Pudding_Level2()
    : StepScreen(
          {.tableOffset = 379, .voice = "Bread_Pudding2.mp3", .voiceLength = 3.5, .startsWithInput = true})
{
}

void Bread_Pudding_Level2::addSprites()
{
    // Not even in a debug build: the bread leads on.
    nextButton->setEnabled(false);
    nextButton->setVisible(false);

    // The pot comes first: the mix and the vanilla layer are built inside its back half.
    pot = PotOnBurner(*this);
    mix = StirredMix(pot.panBack, custardSpot,
                     {"BP_screen2_boil_bowl_mix_ani1.png", "BP_screen2_boil_bowl_mix_ani2.png",
                      "BP_screen2_boil_bowl_mix_ani3.png", "BP_screen2_boil_bowl_mix_ani4.png"});
    mix.waveCount = 10;
    // Let go, the custard ends its swing; done, it stays as the spoon left it.
    mix.whenLetGo = StirredMix::Swing::SwingsOn;
    mix.whenMixed = StirredMix::Swing::Stopped;
    mix.mixSprite->setPicture("BP_screen2_boil_bowl_milk.png");
    mix.mixSprite->setOpacity(0);
    mix.mixSprite->setVisible(true);
    vanillaLayer = pot.panBack->addSprite("BP_screen2_boil_bowl_vanila.png", pot.panBack->centre(), 1);
    vanillaLayer->setOpacity(0);
    mix.ingredients = {vanillaLayer};

    addCustardBowl();
    addVanillaBottle();

    dropZone = addZone(at(270, 550));
    spoon = MixingSpoon(addSprite("FP_screen1_mix_spoon.png", at(spoonParking), 4), dropZone,
                        Rect{at(stirFrom), at(stirTo)}, mix, [this] { custardIsCooked(); });
    breadPlate = addSprite("FP_screen1_butter_plate.png", at(1359, 442), 7);
    breadPlate->addSprite("BP_screen2_bread.png", breadPlate->centre(), 7);

    logTouches(TouchPhase::Moved, "Move");
    logTouches(TouchPhase::Moved, "nodeBowlBack", pot.stove.sprite);
}

// Turned against the bowl, the stream falls straight down from its lip while the bowl is tipped.
void Bread_Pudding_Level2::addCustardBowl()
{
    custardBowl = addSprite("FP_screen1_bowl_back.png", at(parking));
    custardBowl->setScale(0.8F * scaleFactorMin);
    // The last of the four pictures given to the mix in Bread_Pudding_Level1, so the custard
    // arrives as it looked when stirred.
    custardContent = custardBowl->addSprite("BP_screen1_bowl_mix_ani4.png", {183, 177});
    custardBowlFront = custardBowl->addSprite("FP_screen1_bowl_frant.png", custardBowl->centre(), 1);
    pourStream = custardBowl->addSprite("BP_screen2_liquid_ani1.png", {-44, 146}, 1);
    pourStream->setRotation(50);
    pourStream->setVisible(false);
    // The two pictures alternate from the start, even while the stream is hidden, so the pour has
    // no animation to begin.
    pourStream->run(forever(animate(0.2, {"BP_screen2_liquid_ani1.png", "BP_screen2_liquid_ani2.png"})));
}

void Bread_Pudding_Level2::addVanillaBottle()
{
    vanillaBottle = addSprite("BP_screen2_vanila_bottle_shadow.png", at(parking));
    for (Sprite*& drop : vanillaDrops) {
        drop = vanillaBottle->addSprite("BP_screen2_vanila_drop.png", bottleMouth);
        drop->setScale(0.8F);
        drop->setOpacity(0);
        drop->setRotation(100);
    }
}

void Bread_Pudding_Level2::enterStage()
{
    switch (stage<Stage>()) {
    case Stage::LightStove:
        expect(pot.stove.knobTap(bob(at(285, 285), 0), [this] { lightStove(); }));
        // Nothing travels in at this stage, so the hand is called for at once instead of arm()
        // after a movement.
        return HandIndication();
    case Stage::Custard:
        expect(Drag{.tool = custardBowl,
                    .rest = at(bowlRest),
                    .hint = bob(at(630, 555)),
                    .dropHint = bob(at(overPot)),
                    .target = dropZone,
                    .heldPicture = "FP_screen1_bowl_back_1.png",
                    .returnTime = 0.25,
                    .onDrop = [this] { pourCustard(); }});
        return custardBowl->run(moveTo(0.7, at(bowlRest)), voice(), arm());
    case Stage::Vanilla:
        expect(Drag{.tool = vanillaBottle,
                    .rest = at(bottleRest),
                    .hint = bob(at(595, 668)),
                    .dropHint = bob(at(overPot)),
                    .target = dropZone,
                    .returnTime = 0.25,
                    .onDrop = [this] { tipVanilla(); }});
        return vanillaBottle->run(moveTo(0.7, at(bottleRest)), arm());
    case Stage::Stir: {
        dropZone->setPosition(at(270, 500));
        Drag stir = spoon.drag(*this, at(spoonRest), bob(at(320, 770)));
        stir.sound = "button.mp3";
        expect(std::move(stir));
        return spoon.sprite->run(wait(1), moveTo(0.7, at(350, 815)), moveTo(0.5, at(spoonRest)), arm());
    }
    case Stage::Bread:
        // The one stage without nextStage(): the tap leaves the screen.
        expect(Tap{.tool = breadPlate,
                   .hint = bob(at(630, 555)),
                   .sound = "button.mp3",
                   .locksInput = false,
                   .onTap = ScreenManager::onBread_Pudding_Level3});
        return breadPlate->run(wait(1), moveTo(0.7, at(630, 455)), arm());
    }
}

void Bread_Pudding_Level2::lightStove()
{
    pot.stove.light();
    run(wait(0.5), nextStage());
}

// The custard runs from the bowl's lip into the pot while the bowl empties.
void Bread_Pudding_Level2::pourCustard()
{
    onFeedBackSound();
    pour({.vessel = custardBowl,
          .stream = pourStream,
          .fill = mix.mixSprite,
          .over = at(500, 800),
          .tilt = -50,
          .rest = at(bowlRest),
          .away = at(1500, 455),
          .approach = 0.5,
          .tipped = 4,
          .righting = 0.25,
          .streamDelay = 1,
          .streamTime = 4,
          .fillDelay = 1,
          .pauseAtRest = 0.25,
          .atRest = restingPicture(),
          .then = nextStage()});
    // In the bowl's frame this is (183, 177) + (-180, 15) = (3, 192). The custard shrinks to
    // nothing on its way there, from 1 to 5 seconds, which matches .streamDelay and .streamTime
    // above; they have to change together.
    const Vec2 lip = custardContent->position() + Vec2{-180, 15};
    custardContent->run(wait(1), spawn(scaleTo(4, 0), moveTo(4, lip)), wait(0.2),
                        burstOn(custardBowlFront, pot.panFront->centre()));
}

void Bread_Pudding_Level2::tipVanilla()
{
    vanillaBottle->run(place(at(435, 800)), rotateTo(0.5, -100));
    // One drop a second, from 1 to 5 seconds after the drag ends. The bottle needs 0.5 seconds to
    // tip, so it is over before the first drop falls.
    run(repeat(std::ssize(vanillaDrops),
               sequence(wait(1), call(this, &Bread_Pudding_Level2::VanillaAction))));
}

// A drop falls from the mouth into the pot, and the custard takes a little more of its colour.
void Bread_Pudding_Level2::VanillaAction()
{
    // workCount is the index of the next drop, so it has to be 0 when the bottle is tipped; after
    // the fifth drop it is 5 and the check below lets the bottle go.
    Sprite* drop = vanillaDrops[workCount++];
    drop->run(fadeTo(0.1, 255), sound("Water_drop.mp3"), moveTo(1, intoThePot), fadeTo(0.1, 0));
    // The wait is the drop's fade-in and fall, 0.1 + 1 seconds, so the colour changes as it lands.
    // Five steps of 50 make 250, just within the 255 of full opacity; more drops need a smaller
    // step.
    vanillaLayer->run(wait(1.1), call([this] { vanillaLayer->setOpacity(vanillaLayer->opacity() + 50); }));
    if (workCount < std::ssize(vanillaDrops))
        return;
    // The last drop is done after 0.1 + 1 + 0.1 = 1.2 seconds. The bottle must not be righted
    // sooner, as the drop is its child and would swing with it.
    vanillaBottle->run(wait(1.2), burstOn(pot.panFront), wait(1.1), rotateTo(0.2, 0),
                       moveTo(0.5, at(bottleRest)), restingPicture(), wait(0.5), moveTo(0.5, at(1148, 475)),
                       nextStage());
}

// The spoon leaves, and the custard simmers on in the pot.
void Bread_Pudding_Level2::custardIsCooked()
{
    spoon.putDown(*this);
    // The bobbing has no end, so it is started by a call on the custard's own sprite; put straight
    // into the spoon's sequence, it would keep nextStage() from being reached. The custard moves
    // between heights 175 and 185.
    const Action simmer = call([this] {
        mix.mixSprite->run(
            forever(moveTo(1, custardSpot + Vec2{0, -5}), moveTo(1, custardSpot + Vec2{0, 5})));
    });
    spoon.sprite->run(wait(0.2), burstOn(pot.panFront), wait(0.2), moveTo(0.5, at(471, 693)), wait(0.25),
                      moveTo(0.5, at(1239, 693)), wait(1), simmer, wait(1), nextStage());
}

} // namespace game
