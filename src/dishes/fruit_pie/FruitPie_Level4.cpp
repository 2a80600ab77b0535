#include "dishes/fruit_pie/FruitPie_Level4.h"

#include "app/GameState.h"

#include <span>

namespace game {
namespace {

enum class Stage
{
    FirstFruit = 1,
    SecondFruit,
    ThirdFruit,
    Done,
};

struct FruitLayout
{
    Vec2 rest;      // on the board
    Vec2 firstMark; // where the knife must meet for the first cut
    // The pictures of the pieces that fall off it, FP_screen4_fruit_<n>_<picture>; 0 ends the list.
    std::array<int, 5> slices{};
};

// clang-format off
constexpr FruitLayout fruits[] = {
    {{445, 448}, {453, 530}},
    {{450, 442}, {444, 519}},
    {{450, 440}, {433, 520}},
    {{412, 463}, {475, 531}, {2, 5, 8, 11}},
    {{357, 460}, {461, 493}, {2, 4, 6, 8, 10}},
    {{448, 451}, {431, 554}},
    {{390, 463}, {427, 517}, {2, 4}},
    {{460, 440}, {422, 543}, {2, 4, 6}},
};
// clang-format on

// The odd fruits open after a video each: lock i sits on fruit 2i + 1 and has the key 30 + i.
constexpr int firstVideoKey = 30;
constexpr int lockCount = 4;
constexpr Vec2 lockSpot{53, 35};

constexpr float stripX = 374;
constexpr float stripAboveY = 1563; // these two by the y factor, the strip's one place in view by min
constexpr float stripGoneY = 1595;
constexpr Vec2 stripInView{stripX, 795};
constexpr Vec2 listCorner{40, 28};
constexpr Vec2 listMargin{70, 20};
constexpr float listWidth = 1134;
constexpr ThumbnailRow fruitRow{.first = {60, 73}, .step = 140, .scale = 0.9F, .z = 15};
constexpr Vec2 stripHint{378, 950};

constexpr Vec2 boardSpot{384, 420};
constexpr Vec2 knifeParked{1184, 361};
constexpr Vec2 knifeRest{731, 411};
constexpr Vec2 knifeHint{722, 642};
constexpr Vec2 hintOverLyingKnife{-20, 190};
constexpr Vec2 knifeGone{1499, 411};
constexpr Vec2 cutMarkParked{226, 610};
constexpr float fruitsEnterX = -500;
constexpr float fruitsLeaveBy = 768;

constexpr const char* restingKnife = "FP_screen4_knife.png";
constexpr const char* heldKnife = "FP_screen4_knife1.png";
constexpr const char* lyingKnife = "FP_screen4_knife2.png";
constexpr const char* knifeCut = "knife_cut.mp3";

const FruitLayout& layoutOf(int fruit)
{
    return fruits[fruit - 1];
}

std::string wholeFruit(int fruit)
{
    return formatted("FP_screen4_fruit_%d.png", fruit);
}

std::string fruitPicture(int fruit, int picture)
{
    return formatted("FP_screen4_fruit_%d_%d.png", fruit, picture);
}

enum class Stroke
{
    Down,
    Across, // with the knife lying
};

// What the knife does once its stroke is over.
enum class Then
{
    StaysOnBoard,       // for the next cut, where it is
    BackToRest,         // and waits there for the next cut
    OffRight,           // out at the exit, and the round is over
    OffRightForAnother, // out at the exit, while a whole fruit of the same kind comes in
    ByRestOffRight,     // past its rest point and out, and the round is over
};

// What the cut does to the piece it cuts off, slice k of the fruit for cut k.
struct SliceChange
{
    bool shows = false;
    int picture = 0;           // 0 keeps its own
    float drift = 0;           // by the x factor, in 0.5 s
    bool hidesEarlier = false; // the slices of the cuts before
};

struct Cut
{
    int fruit;
    Vec2 heldHint; // where the hand points while the knife is held for this cut
    Stroke stroke;
    Vec2 start;
    Vec2 end;
    std::optional<Vec2> nextMark; // none: the next cut meets the knife where this one did
    Then then;
    Vec2 exit;
    int fruitPicture; // what is left of the fruit, FP_screen4_fruit_<fruit>_<picture>; 0 hides it
    SliceChange slice;
};

// Every gap in a fruit's pictures lies under the blade's path, the first half of it for a cut across.
// clang-format off
constexpr Cut cuts[] = {
//   fruit held hint   stroke          start       end         next mark     then                      exit         left slice
    {1, {439, 560}, Stroke::Down,   {458, 401}, {458, 258}, {},           Then::OffRightForAnother, {1226, 258}, 1},
    {1, {439, 560}, Stroke::Down,   {458, 401}, {458, 258}, {},           Then::OffRight,           {1226, 258}, 1},
    {2, {439, 571}, Stroke::Down,   {461, 382}, {461, 263}, {},           Then::OffRightForAnother, {1229, 263}, 1},
    {2, {439, 571}, Stroke::Down,   {461, 382}, {461, 263}, {},           Then::OffRight,           {1229, 263}, 1},
    {3, {426, 569}, Stroke::Down,   {444, 388}, {444, 247}, {{337, 465}}, Then::BackToRest,         {},          1},
    {3, {352, 540}, Stroke::Across, {478, 461}, {681, 461}, {},           Then::OffRight,           {1449, 461}, 2},
    {4, {493, 596}, Stroke::Down,   {488, 406}, {488, 264}, {{391, 552}}, Then::StaysOnBoard,       {},          1,   {true, 3}},
    {4, {417, 621}, Stroke::Down,   {404, 425}, {404, 252}, {{321, 560}}, Then::StaysOnBoard,       {},          4,   {true, 6}},
    {4, {326, 632}, Stroke::Down,   {331, 442}, {331, 234}, {{258, 556}}, Then::StaysOnBoard,       {},          7,   {true, 9}},
    {4, {268, 632}, Stroke::Down,   {266, 443}, {266, 246}, {{181, 452}}, Then::StaysOnBoard,       {},          10,  {true, 12}},
    {4, {189, 572}, Stroke::Across, {325, 465}, {751, 465}, {},           Then::ByRestOffRight,     {},          14,  {false, 0, 0, true}},
    {5, {464, 541}, Stroke::Down,   {470, 363}, {470, 290}, {{408, 505}}, Then::StaysOnBoard,       {},          1,   {true, 0, 100}},
    {5, {412, 557}, Stroke::Down,   {417, 374}, {417, 306}, {{359, 512}}, Then::StaysOnBoard,       {},          3,   {true, 0, 80}},
    {5, {359, 568}, Stroke::Down,   {366, 379}, {366, 302}, {{304, 509}}, Then::StaysOnBoard,       {},          5,   {true, 0, 60}},
    {5, {302, 563}, Stroke::Down,   {319, 377}, {319, 318}, {{255, 491}}, Then::StaysOnBoard,       {},          7,   {true, 0, 40}},
    {5, {256, 540}, Stroke::Down,   {268, 361}, {268, 283}, {},           Then::ByRestOffRight,     {},          9,   {true, 0, 20}},
    {6, {428, 610}, Stroke::Down,   {440, 420}, {440, 249}, {{319, 485}}, Then::BackToRest,         {},          1},
    {6, {321, 550}, Stroke::Across, {455, 473}, {683, 473}, {},           Then::OffRight,           {1449, 461}, 2},
    {7, {432, 576}, Stroke::Down,   {441, 386}, {441, 253}, {{383, 540}}, Then::StaysOnBoard,       {},          1,   {true, 0, 40}},
    {7, {378, 594}, Stroke::Down,   {393, 413}, {393, 249}, {},           Then::ByRestOffRight,     {},          3,   {true, 0, 20}},
    {8, {424, 617}, Stroke::Down,   {441, 386}, {441, 253}, {{414, 544}}, Then::StaysOnBoard,       {},          1,   {true}},
    {8, {400, 624}, Stroke::Down,   {412, 433}, {412, 226}, {{329, 447}}, Then::StaysOnBoard,       {},          3,   {true}},
    {8, {332, 519}, Stroke::Across, {451, 453}, {692, 453}, {},           Then::ByRestOffRight,     {},          0,   {true, 0, 0, true}},
};
// clang-format on

std::span<const Cut> cutsOf(int fruit)
{
    const Cut* first = std::ranges::find(cuts, fruit, &Cut::fruit);
    const Cut* last =
        std::find_if(first, std::end(cuts), [fruit](const Cut& cut) { return cut.fruit != fruit; });
    return {first, last};
}

} // namespace

FruitPie_Level4::FruitPie_Level4()
    : StepScreen({.banner = Banner::Hidden,
                  .interstitial = Interstitial::ChartBoost,
                  .voice = "FruitPie4.mp3",
                  .voiceLength = 1.73,
                  .pickUpSound = "button.mp3",
                  .missStopsSounds = false,
                  .next = ScreenManager::onFruitPie_Level5})
{
}

void FruitPie_Level4::addSprites()
{
    addStrip();
    addSprite("FP_screen4_chopping_board.png", at(boardSpot));
    for (int fruit = 1; fruit <= fruitCount; ++fruit)
        fruitSprites[fruit - 1] = addSprite(wholeFruit(fruit), at(fruitsEnterX, layoutOf(fruit).rest.y));
    knife = addSprite(restingKnife, at(knifeParked), 15);
    for (int fruit = 1; fruit <= fruitCount; ++fruit) {
        const FruitLayout& layout = layoutOf(fruit);
        for (std::size_t k = 0; k < layout.slices.size() && layout.slices[k]; ++k) {
            Sprite* slice = addSprite(fruitPicture(fruit, layout.slices[k]), at(layout.rest));
            slice->setVisible(false);
            fruitSlices[fruit - 1][k] = slice;
        }
    }
    dropZone = addZone(at(cutMarkParked));

    logTouches(TouchPhase::Ended, "Move");
    logTouches(TouchPhase::Ended, "temploc loc");
}

// The strip waits above the screen, and its list scrolls under the finger.
void FruitPie_Level4::addStrip()
{
    selectionStrip = addSprite("selection_grid_1.png", onScreen(stripX, stripAboveY), 15);
    const Vec2 strip = selectionStrip->size();
    fruitStrip =
        ThumbnailStrip(selectionStrip, listCorner, strip - listMargin, {listWidth, strip.y}, 10, fruitRow);
    for (int fruit = 1; fruit <= fruitCount; ++fruit) {
        Button* thumbnail = fruitStrip.add(formatted("FP_screen4_fruit_thumb%d.png", fruit), fruit, fruit,
                                           [this](Button* pressed) { btnAction(pressed); });
        fruitTicks[fruit - 1] = thumbnail->addSprite("FP_screen4_right_tick.png");
        fruitTicks[fruit - 1]->setVisible(false);
    }
    for (int lock = 0; lock < lockCount; ++lock)
        videoLocks.lock(fruitStrip.thumbnails[2 * lock], firstVideoKey + lock, lockSpot);
    switchWithInput([this](bool on) { fruitStrip.setEnabled(on); });
}

void FruitPie_Level4::enterStage()
{
    if (stage<Stage>() == Stage::Done)
        return run(shortFlourish());
    selectionStrip->run(moveTo(1, at(stripInView)), pointsTheWay());
}

void FruitPie_Level4::checkSchedule()
{
    StepScreen::checkSchedule();
    if (videoLocks.takeOffWatched())
        TouchStatus(true);
}

// A knife on its way somewhere is not to be caught.
void FruitPie_Level4::touchBegan()
{
    if (!knife->isBusy())
        StepScreen::touchBegan();
}

void FruitPie_Level4::btnAction(Button* button)
{
    if (isFruitChosen || videoLocks.asksForVideo(*button))
        return;
    const int fruit = button->tag();
    playClick();
    hintHand->setVisible(false);
    isFruitChosen = true;
    const auto slots = std::span(state.Fruit_Number).subspan(1);
    if (const auto free = std::ranges::find(slots, 0); free != slots.end())
        *free = fruit;
    currentFruit = fruit;
    fruitTicks[fruit - 1]->setVisible(true);
    button->setOpacity(200);
    button->setEnabled(false);

    fruitSprites[fruit - 1]->run(moveTo(0.7, at(layoutOf(fruit).rest)));
    dropZone->setPosition(at(layoutOf(fruit).firstMark));
    const bool isFirstRound = stage<Stage>() == Stage::FirstFruit;
    knife->run(wait(0.7), moveTo(0.7, at(knifeRest)), isFirstRound ? voice() : wait(0), pointsTheWay());
    // It may still be coming in, when an unlocked fruit was taken at once.
    selectionStrip->stopAllActions();
    selectionStrip->run(moveTo(1, onScreen(stripX, stripGoneY)));
}

void FruitPie_Level4::pointTheWay()
{
    if (!isFruitChosen) {
        HandIndication();
        return ArrowMove(sway(at(stripHint)));
    }
    expect(knifeDrag());
    HandIndication();
}

Action FruitPie_Level4::pointsTheWay()
{
    return call(this, &FruitPie_Level4::pointTheWay);
}

bool FruitPie_Level4::knifeLiesOnBoard() const
{
    return workCount > 0 && cutsOf(currentFruit)[workCount - 1].then == Then::StaysOnBoard;
}

// Between two cuts of one fruit the knife is picked up, and put back, where the last left it.
Drag FruitPie_Level4::knifeDrag()
{
    const bool liesOnBoard = knifeLiesOnBoard();
    const Vec2 rest = liesOnBoard ? knife->position() : at(knifeRest);
    return {.tool = knife,
            .rest = rest,
            .hint = bob(liesOnBoard ? rest + at(hintOverLyingKnife) : at(knifeHint)),
            .dropHint = bob(at(cutsOf(currentFruit)[workCount].heldHint)),
            .target = dropZone,
            .heldPicture = heldKnife,
            .onDrop = [this] { KnifeAction(); }};
}

// The knife has met the cut mark: it leaves the finger for the start of its stroke.
void FruitPie_Level4::KnifeAction()
{
    const std::span<const Cut> fruitCuts = cutsOf(currentFruit);
    const Cut& cut = fruitCuts[workCount++];
    const bool isLast = workCount == std::ssize(fruitCuts);
    audio().playEffect(knifeCut);
    if (isLast)
        isFruitChosen = false;
    if (cut.stroke == Stroke::Across)
        knife->setPicture(lyingKnife);
    knife->setPosition(at(cut.start));
    if (cut.nextMark)
        dropZone->setPosition(at(*cut.nextMark));
    if (isLast)
        slideOff();
    knife->run(moveTo(1.5, at(cut.end)), afterStroke());
}

Action FruitPie_Level4::afterStroke()
{
    const Cut& cut = cutsOf(currentFruit)[workCount - 1];
    const Action putAway = sequence(task(Task::ShowCut), task(Task::RestingKnife));
    switch (cut.then) {
    case Then::StaysOnBoard:
        return sequence(task(Task::ShowCut), pointsTheWay());
    case Then::BackToRest:
        return sequence(putAway, moveTo(1, at(knifeRest)), pointsTheWay());
    case Then::OffRight:
        return sequence(putAway, moveTo(1, at(cut.exit)), nextStage());
    case Then::OffRightForAnother: {
        Sprite* fruit = fruitSprites[currentFruit - 1];
        const Vec2 rest = layoutOf(currentFruit).rest;
        fruit->run(wait(2.5), moveTo(1, at(rest.x + fruitsLeaveBy, rest.y)), place(at(fruitsEnterX, rest.y)),
                   task(Task::WholeFruitAgain));
        return sequence(putAway, moveTo(1, at(cut.exit)));
    }
    case Then::ByRestOffRight:
        return sequence(putAway, moveTo(1, at(knifeRest)), moveTo(1, at(knifeGone)), nextStage());
    }
    return wait(0);
}

void FruitPie_Level4::DelayTask(Task task)
{
    Sprite* fruit = fruitSprites[currentFruit - 1];
    switch (task) {
    case Task::ShowCut: {
        const Cut& cut = cutsOf(currentFruit)[workCount - 1];
        cut.fruitPicture ? fruit->setPicture(fruitPicture(currentFruit, cut.fruitPicture))
                         : fruit->setVisible(false);
        const auto& slices = fruitSlices[currentFruit - 1];
        if (cut.slice.hidesEarlier)
            for (int k = 0; k < workCount - 1; ++k)
                slices[k]->setVisible(false);
        if (!cut.slice.shows)
            return;
        Sprite* slice = slices[workCount - 1];
        if (cut.slice.picture)
            slice->setPicture(fruitPicture(currentFruit, cut.slice.picture));
        slice->setVisible(true);
        if (cut.slice.drift != 0)
            slice->run(moveBy(0.5, {cut.slice.drift * scaleFactorX, 0}));
        return;
    }
    case Task::RestingKnife:
        return knife->setPicture(restingKnife);
    case Task::WholeFruitAgain:
        fruit->setPicture(wholeFruit(currentFruit));
        fruit->run(moveTo(0.7, at(layoutOf(currentFruit).rest)));
        knife->run(wait(0.7), moveTo(0.7, at(knifeRest)), pointsTheWay());
        return;
    }
}

Action FruitPie_Level4::task(Task task)
{
    return call(this, &FruitPie_Level4::DelayTask, task);
}

// What is left of the fruit, and what came off it, leave the board together after the last stroke.
void FruitPie_Level4::slideOff()
{
    const Vec2 rest = layoutOf(currentFruit).rest;
    const Action away = sequence(wait(2.5), moveTo(1, at(rest.x + fruitsLeaveBy, rest.y)));
    for (Sprite* slice : fruitSlices[currentFruit - 1])
        if (slice)
            slice->run(away);
    fruitSprites[currentFruit - 1]->run(away);
}

} // namespace game
