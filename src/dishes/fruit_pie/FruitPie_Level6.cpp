/*
 * Pours the mixed filling from the bowl into the crust. A place can have two sprites, one in the
 * bowl and one hidden in the mould, and a piece seems to cross over as one leaves the bowl and
 * another shows in the mould. enterStage() offers the bowl for dragging, a drop calls tipBowl(),
 * and its timer calls BowlAction() until takeBowlAway() stops it. workCount counts up the moves
 * while pourIndex runs down.
 */
#include "dishes/fruit_pie/FruitPie_Level6.h"

namespace game {
namespace {

enum class Stage
{
    PourFilling = 1,
};

constexpr Vec2 mouldSpot{385, 470};
constexpr Vec2 bowlAway{1145, 820};
constexpr Vec2 bowlRest{377, 820};
constexpr Vec2 bowlHint{370, 975};
constexpr Vec2 crustHint{375, 702};
constexpr Vec2 dropSpot{384, 612};
constexpr Vec2 pouringSpot{555, 770};
constexpr float pouringTilt = -50;

// In the bowl, its lip as it is tipped; over the crust, where each piece drops in from.
constexpr Vec2 bowlLip{-31, 157};
constexpr Vec2 dropInto{275, 391};

constexpr double pourEvery = 0.4;
constexpr int pieceThatSwellsJuice = 30;

} // namespace

FruitPie_Level6::FruitPie_Level6()
    : StepScreen({.voice = "FruitPie6.mp3",
                  .voiceLength = 2.04,
                  .pickUpSound = "button.mp3",
                  .burstIsLifted = true,
                  .next = ScreenManager::onFruitPie_Level7_1})
{
}

void FruitPie_Level6::addSprites()
{
    mouldSprite = addSprite("FP_screen6_dough_mold_back.png", at(mouldSpot));
    fillingSprite = mouldSprite->addSprite("FP_screen6_mold_fruit_liquid.png");
    fillingSprite->setScale(0);

    bowlSprite = addSprite("FP_screen5_fruit_bowl_back.png", at(bowlAway));
    // The front is a child of the back, so the pair tilts and travels as one.
    bowlFront = bowlSprite->addSprite("FP_screen5_fruit_bowl_frant.png", bowlSprite->centre(), 41);
    for (int place = 1; place <= fillingPlaces; ++place) {
        bowlPieces[place] = addFillingPiece(bowlSprite, FillingLayout::Mixed, place, bowlSpot(place), 0);
        fillingPieces[place] = addFillingPiece(mouldSprite, FillingLayout::Mixed, place, dropInto, place - 1);
        if (fillingPieces[place])
            fillingPieces[place]->setVisible(false);
    }
    dropZone = addZone(at(dropSpot));

    logTouches(TouchPhase::Ended, "Move");
    logTouches(TouchPhase::Ended, "temploc loc", mouldSprite);
}

void FruitPie_Level6::enterStage()
{
    if (stage<Stage>() != Stage::PourFilling)
        return;
    // Places run from 1 to fillingPlaces, so this is a valid index and not one past the end.
    pourIndex = fillingPlaces;
    expect(Drag{.tool = bowlSprite,
                .rest = at(bowlRest),
                .hint = bob(at(bowlHint)),
                .dropHint = bob(at(crustHint)),
                .target = dropZone,
                .onDrop = [this] { tipBowl(); }});
    bowlSprite->run(moveTo(0.7, at(bowlRest)), voice(), arm());
}

// Wherever it was dropped, the bowl tips over the crust from the same place.
void FruitPie_Level6::tipBowl()
{
    bowlSprite->run(moveTo(0, at(pouringSpot)), rotateTo(0.4, pouringTilt));
    pouring = schedule(pourEvery, [this] { BowlAction(); });
}

// The bowl gives its pieces from the last down, while the crust takes them from the first up.
void FruitPie_Level6::BowlAction()
{
    // Checked before a move, so the last piece gets a whole interval of 0.4 s to land before the
    // bowl leaves.
    if (workCount == fillingPlaces)
        return takeBowlAway();
    // A place may have no sprite; both counters still move on, so the two ends keep in step.
    if (Sprite* leaving = bowlPieces[pourIndex])
        leaving->run(moveTo(0, bowlLip), hide(), sound(Cue::Whoosh));
    const int place = workCount + 1;
    if (Sprite* arriving = fillingPieces[place])
        arriving->run(wait(0), show(), moveTo(pourEvery, fillingPlace(FillingLayout::Mixed, place).spot));
    ++workCount;
    --pourIndex;
    // Equality lets this run once, on the 30th move; the juice then takes 4 s to grow from
    // nothing.
    if (workCount == pieceThatSwellsJuice)
        fillingSprite->run(scaleTo(4, 1));
}

void FruitPie_Level6::takeBowlAway()
{
    // The count stays full, so a timer left running would call this again at each tick.
    unschedule(pouring);
    bowlSprite->run(rotateTo(0, 0), burstOn(bowlSprite), moveTo(0.5, at(bowlRest)), moveTo(0.5, at(bowlAway)),
                    shortFlourish());
}

} // namespace game
