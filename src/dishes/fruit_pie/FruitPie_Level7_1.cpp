#include "dishes/fruit_pie/FruitPie_Level7_1.h"

#include "dishes/kitchen/PieTop.h"

namespace game {
namespace {

constexpr Vec2 stripCorner{0, 300};
constexpr float stripHeight = 550;
constexpr float stripLength = 3800;
constexpr Vec2 firstCutter{225, 275};
constexpr float cutterStep = 475;
constexpr double scrollTime = 2;

// The odd cutters open after a video each: lock j sits on cutter 2j + 1 and has the key 21 + j.
constexpr int firstVideoKey = 21;
constexpr int lockCount = 4;

} // namespace

FruitPie_Level7_1::FruitPie_Level7_1()
    : StepScreen({.table = stretchedTopTable,
                  .voice = "FruitPie7.mp3",
                  .voiceLength = 1.08,
                  // The strip has scrolled out once by then, and comes back.
                  .firstStageDelay = 1.5,
                  .next = ScreenManager::onFruitPie_Level7_2})
{
}

void FruitPie_Level7_1::addSprites()
{
    const ThumbnailRow row{
        .first = at(firstCutter), .step = cutterStep * scaleFactorX, .scale = scaleFactorMin, .z = 0};
    cutterList =
        ThumbnailStrip(this, onScreen(stripCorner), {768 * scaleFactorX, stripHeight * scaleFactorMin},
                       {stripLength * scaleFactorX, (stripHeight + 1) * scaleFactorMin}, 1, row);
    for (int cutter = 1; cutter <= cutterCount; ++cutter)
        cutterList.add(cutterPicture(cutter), cutter, cutter, [this](Button* button) { touchbtn1(button); });
    for (int lock = 0; lock < lockCount; ++lock) {
        Button* cutter = cutterList.thumbnails[2 * lock];
        videoLocks.lock(cutter, firstVideoKey + lock, cutter->centre(), "video_bigbtn.png");
    }
    switchWithInput([this](bool on) { cutterList.setEnabled(on); });
    cutterList.view->scrollTo(scrollTime, cutterList.view->range());

    logTouches(TouchPhase::Began, "began");
    logTouches(TouchPhase::Moved, "Move");
}

void FruitPie_Level7_1::enterStage()
{
    CallIntertial();
}

void FruitPie_Level7_1::CallIntertial()
{
    cutterList.view->scrollTo(scrollTime, 0);
    run(wait(1), voice(), inputOn());
}

void FruitPie_Level7_1::checkSchedule()
{
    StepScreen::checkSchedule();
    if (videoLocks.takeOffWatched())
        TouchStatus(true);
}

void FruitPie_Level7_1::touchbtn1(Button* cutter)
{
    playClick();
    if (videoLocks.asksForVideo(*cutter))
        return;
    state.FP_MoldIndex = cutter->tag();
    logLine("FP_MoldIndex=%d", state.FP_MoldIndex);
    addParticles(cutter, "successParticles.plist")->setGlobalZ(1);
    TouchStatus(false);
    run(wait(0.5), call(this, &FruitPie_Level7_1::confirmChoice));
}

// Next comes up at once with its sparkle and a praise, and may be pressed from then on.
void FruitPie_Level7_1::confirmChoice()
{
    TouchStatus(false);
    nextButton->setEnabled(true);
    nextButton->run(wait(0.5), shortFlourish(), praise());
}

} // namespace game
