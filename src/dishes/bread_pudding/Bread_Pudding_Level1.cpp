/*
 * Plays the making of a custard base in five stages. addSprites() builds the whole scene at the
 * start, with the tools parked far to the right; enterStage() then brings in the tool of the
 * current stage and registers the drag it answers to. A drop calls that stage's pouring method,
 * which hands on nextStage() to be run at its end. Stirring ends through the callback given to the
 * spoon instead. The bowl and dropZone are shared, and later stages move them.
 */
#include "dishes/bread_pudding/Bread_Pudding_Level1.h"

#include "dishes/kitchen/Pouring.h"

namespace game {
namespace {

enum class Stage
{
    Milk = 1,
    CustardPowder,
    Sugar,
    Butter,
    Stir,
};

constexpr Vec2 bowlSpot{240, 482};
constexpr Vec2 bowlForStirring{384, 440};
// In the bowl, where the milk, the powder, the sugar and later the custard lie.
constexpr Vec2 contentSpot{183, 177};

constexpr Vec2 toolHint{575, 668};
constexpr Vec2 overBowl{228, 682}; // where the hand shows a held thing its way

// The sugar, the plate and the spoon park exactly 768 to the right of where they come in (1352 -
// 584 for the sugar) and slide in level; the box also rises by 15.
constexpr Vec2 milkParking{1200, 458};
constexpr Vec2 milkRest{580, 458};
constexpr Vec2 boxParking{1352, 475};
constexpr Vec2 boxRest{590, 490};
constexpr Vec2 sugarParking{1352, 475};
constexpr Vec2 sugarRest{584, 475};
constexpr Vec2 plateParking{1359, 442};
constexpr Vec2 plateRest{591, 442};
constexpr Vec2 spoonParking{1239, 693};
constexpr Vec2 spoonRaised{471, 693};
constexpr Vec2 spoonRest{471, 593};

// In the bowl, where each piece of butter settles.
constexpr std::array<Vec2, ButterTransfer::count> butterSpots{
    {{291, 188}, {87, 157}, {199, 129}, {184, 238}}};

// The spoon follows the finger only over the bowl.
constexpr Vec2 stirFrom{347, 500};
// These corners suit the bowl after its move to bowlForStirring, so the two have to be changed
// together.
constexpr Vec2 stirTo{550, 610};

} // namespace

Bread_Pudding_Level1::Bread_Pudding_Level1()
    : StepScreen({.tableOffset = 379,
                  .voice = "Bread_Pudding1.mp3",
                  .voiceLength = 1.58,
                  .startsWithInput = true,
                  .next = ScreenManager::onBread_Pudding_Level2})
{
}

void Bread_Pudding_Level1::addSprites()
{
    pourZone = addZone(at(231, 693), "detect_hotizontal.png", stretched(1.5, 1.5));
    addBowl();

    milkBottle = addSprite("BP_screen1_milk_shadow.png", at(milkParking), 1);
    // Turned against the jug, so that it falls straight down while the jug is tipped.
    milkStream = addParticles(milkBottle, "milk (2).plist", Vec2{3, 197});
    milkStream->setRotation(60);

    custardBox = addSprite("BP_screen1_custard_powder_shadow.png", at(boxParking), 1);
    powderStream = addParticles(custardBox, "yeast-1.plist", Vec2{55, 205});
    powderStream->setRotation(60);

    sugarBowl = addSprite("FP_screen5_sugar_bowl_back.png", at(sugarParking), 1);
    sugarBowl->setScale(0.85F * scaleFactorMin);
    sugarHeap = sugarBowl->addSprite("FP_screen5_sugar.png");
    sugarBowl->addSprite("FP_screen5_sugar_bowl_frant.png", sugarBowl->centre(), 1);
    sugarFall = addParticles(sugarBowl, "Color_Particle.plist", Vec2{3, 140});
    // Cancels the tilt of -50 in tipSugar(), so the sugar falls straight down; a new tilt there
    // needs the opposite angle here.
    sugarFall->setRotation(50);
    sugarFall->setGlobalZ(1);
    for (Particles* stream : {milkStream, powderStream, sugarFall})
        stream->setVisible(false);

    dropZone = addZone(at(226, 610));
    // Made after addBowl() and dropZone, since it is handed both the mix and the zone.
    spoon = MixingSpoon(addSprite("FP_screen1_mix_spoon.png", at(spoonParking), 4), dropZone,
                        Rect{at(stirFrom), at(stirTo)}, mix, [this] { custardIsMixed(); });

    logTouches(TouchPhase::Moved, "Move");
}

// Whatever goes into the bowl lies on its back, under its front rim. The milk is the first of the
// custard's pictures.
void Bread_Pudding_Level1::addBowl()
{
    bowlBack = addSprite("FP_screen1_bowl_back.png", at(bowlSpot));
    mix = StirredMix(bowlBack, contentSpot,
                     {"BP_screen1_bowl_mix_ani1.png", "BP_screen1_bowl_mix_ani2.png",
                      "BP_screen1_bowl_mix_ani3.png", "BP_screen1_bowl_mix_ani4.png"});
    mix.waveCount = 10;
    // The custard stays as the spoon left it, mirrored or not.
    mix.whenLetGo = StirredMix::Swing::Stopped;
    mix.whenMixed = StirredMix::Swing::Stopped;
    // The mix's own sprite serves as the milk first. It is made visible but fully clear, so
    // nothing shows until pourMilk() passes it on as the fill.
    mix.mixSprite->setPicture("BP_screen1_bowl_milk.png");
    mix.mixSprite->setOpacity(0);
    mix.mixSprite->setVisible(true);
    bowlCustard = bowlBack->addSprite("BP_screen1_bowl_custard_powder.png", contentSpot);
    bowlCustard->setOpacity(0);
    bowlSugar = bowlBack->addSprite("BP_screen1_bowl_sugar.png", contentSpot);
    bowlSugar->setScale(0);
    butter = ButterTransfer(*this, bowlBack, butterSpots, at(plateParking));
    // These lie over the milk, which is left out because it is the mix's own sprite. The butter
    // has to be built before this, as its pats are read here.
    mix.ingredients = {bowlCustard, bowlSugar};
    mix.ingredients.insert(mix.ingredients.end(), butter.bowlPats.begin(), butter.bowlPats.end());
    // A separate sprite on the same spot, not a child of the back, so whatever moves the bowl must
    // move both halves alike.
    bowlFront = addSprite("FP_screen1_bowl_frant.png", at(bowlSpot), 1);
}

void Bread_Pudding_Level1::enterStage()
{
    switch (stage<Stage>()) {
    case Stage::Milk: {
        Drag milk =
            carry(milkBottle, at(milkRest), bob(at(toolHint)), pourZone, &Bread_Pudding_Level1::pourMilk);
        // The milk and the powder, which aim at pourZone, set the probe to the zero vector; the
        // sugar and the butter aim at dropZone and keep the default.
        milk.probe = Vec2{};
        milk.returnTime = 0.25;
        expect(std::move(milk));
        return milkBottle->run(moveTo(0.7, at(milkRest)), voice(), arm());
    }
    case Stage::CustardPowder: {
        Drag box = carry(custardBox, at(boxRest), bob(at(toolHint)), pourZone,
                         &Bread_Pudding_Level1::pourCustardPowder);
        box.probe = Vec2{};
        expect(std::move(box));
        return custardBox->run(moveTo(0.7, at(boxRest)), arm());
    }
    case Stage::Sugar:
        expect(carry(sugarBowl, at(sugarRest), bob(at(toolHint)), dropZone, &Bread_Pudding_Level1::tipSugar));
        return sugarBowl->run(moveTo(0.7, at(sugarRest)), arm());
    case Stage::Butter:
        // For the butter the zone goes up by 88, from 610 to 698. This comes before the plate is
        // armed, or a drop could be tested against the old place.
        dropZone->setPosition(at(206, 698));
        expect(carry(butter.plate, at(plateRest), bob(at(575, 581)), dropZone,
                     &Bread_Pudding_Level1::tipButter));
        return butter.plate->run(moveTo(0.7, at(plateRest)), arm());
    case Stage::Stir:
        dropZone->setPosition(at(377, 500));
        expect(spoon.drag(*this, at(spoonRest), bob(at(441, 651))));
        for (Sprite* side : {bowlBack, bowlFront})
            side->run(jumpTo(1, at(bowlForStirring), 100, 1));
        // The spoon waits out the bowl's jump of 1 second, then comes in raised and goes down by
        // 100; it is armed after 1 + 0.7 + 0.5 = 2.2 seconds.
        return spoon.sprite->run(wait(1), moveTo(0.7, at(spoonRaised)), moveTo(0.5, at(spoonRest)), arm());
    }
}

// What is carried to the bowl and tipped over it.
Drag Bread_Pudding_Level1::carry(Sprite* tool, Vec2 rest, Hint hint, Node* target,
                                 void (Bread_Pudding_Level1::*onDrop)())
{
    // Only the sugar bowl gets another picture while held. The method pointer is bound to this
    // screen here, so a stage just names what a drop runs.
    return {.tool = tool,
            .rest = rest,
            .hint = hint,
            .dropHint = bob(at(overBowl)),
            .target = target,
            .heldPicture = tool == sugarBowl ? "FP_screen5_sugar_bowl_back_1.png" : nullptr,
            .onDrop = [this, onDrop] { (this->*onDrop)(); }};
}

// Each tool leaves at the height where the finger brought it.
void Bread_Pudding_Level1::pourMilk()
{
    onFeedBackSound();
    // The height in .away is read at the drop, before the pour moves the bottle. The fill is
    // delayed by the same second as the stream, to keep the two together.
    pour({.vessel = milkBottle,
          .stream = milkStream,
          .fill = mix.mixSprite,
          .over = at(355, 700),
          .tilt = -60,
          .rest = at(milkRest),
          .away = {1500 * scaleFactorX, milkBottle->position().y},
          .approach = 0.5,
          .tipped = 4,
          .righting = 0.25,
          .returning = 0.25,
          .streamDelay = 1,
          .streamTime = 4,
          .fillDelay = 1,
          .pauseAtRest = 0.25,
          .afterFill = sequence(wait(0.2), burstOn(bowlFront)),
          .atRest = restingPicture(),
          .then = nextStage()});
}

void Bread_Pudding_Level1::pourCustardPowder()
{
    onFeedBackSound();
    pour({.vessel = custardBox,
          .stream = powderStream,
          .fill = bowlCustard,
          .over = at(377, 720),
          .tilt = -60,
          .rest = at(boxRest),
          .away = {1500 * scaleFactorX, custardBox->position().y},
          .tipped = 5.7,
          .returning = 0.25,
          .streamDelay = 1,
          .streamTime = 4,
          .fillDelay = 1,
          .pauseAtRest = 0.25,
          .sound = Cue::Powder,
          .afterFill = sequence(wait(0.2), burstOn(bowlFront)),
          .atRest = restingPicture(),
          .then = nextStage()});
}

// The sugar grows into a heap in the bowl while the one in the sugar bowl sinks.
void Bread_Pudding_Level1::tipSugar()
{
    onFeedBackSound();
    pour({.vessel = sugarBowl,
          .stream = sugarFall,
          .over = at(400, 700),
          .tilt = -50,
          .rest = at(sugarRest),
          .away = {1500 * scaleFactorX, sugarBowl->position().y},
          .approach = 0.5,
          .tipped = 3,
          .righting = 0.25,
          .returning = 0.25,
          .streamDelay = 1,
          .streamTime = 3,
          .pauseAtRest = 0.25,
          .sound = Cue::Powder,
          .atRest = restingPicture(),
          .then = nextStage()});
    // The pour gets no .fill, so the heap grows here in step with it: the wait of 1 second matches
    // .streamDelay and the 3 seconds match .streamTime. Change one and the other has to follow.
    // The burst then comes at 4 seconds.
    bowlSugar->run(wait(1), scaleTo(3, 1), burstOn(bowlFront));
    sugarHeap->run(wait(1), scaleTo(3, 0.85F));
}

void Bread_Pudding_Level1::tipButter()
{
    butter.tip(at(414, 682), at(plateRest), at(plateParking), burstOn(bowlFront), nextStage());
}

// Run by the spoon's callback. The spoon is put down first, then leaves the way it came, by
// spoonRaised to spoonParking. Stir is the last stage, so the sequence closes with shortFlourish()
// and not with nextStage().
void Bread_Pudding_Level1::custardIsMixed()
{
    spoon.putDown(*this);
    spoon.sprite->run(wait(0.2), burstOn(bowlFront), wait(0.2), moveTo(0.5, at(spoonRaised)), wait(0.25),
                      moveTo(0.5, at(spoonParking)), shortFlourish());
}

} // namespace game
