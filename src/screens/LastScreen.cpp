#include "screens/LastScreen.h"

#include "app/AdmobHelper.h"
#include "app/BuildSettings.h"
#include "app/DishPicture.h"
#include "engine/storage/Settings.h"
#include "popups/RingAlert.h"

namespace game {
namespace {

constexpr float buttonsY = 60;

} // namespace

LastScreen::LastScreen() : GameScreen(Banner::Hidden)
{
    state.indexScene = PastSplash;
}

void LastScreen::init()
{
    bgSprite = addBackdrop("bg.png");
    addFramedPicture();
    addMenuItem();
    scheduleOnce(0.8, [this] { CallIntertial(); });
    logTouches(TouchPhase::Began, "End");
    logTouches(TouchPhase::Moved, "Move");
}

// The picture lies behind the frame's window, stretched to the frame, and both spin in from nothing.
void LastScreen::addFramedPicture()
{
    frameSprite = addChild(create<Sprite>("whiteFrame.png"), onScreen(384, 512));
    frameSprite->setScale(0);
    dishPhoto = frameSprite->addSprite("whiteFrame.png", frameSprite->centre(), -1);
    dishPhoto->setTexture(loadDishPicture());
    frameSprite->run(spawn(rotateBy(0.5, 360), scaleTo(0.5, stretched(0.95F, 0.95F))));
    // Its own shape, however the frame is stretched.
    dishPhoto->addSprite("loading_title.png", {384, 820})
        ->setScale({0.75F, 0.75F * scaleFactorX / scaleFactorY});
}

void LastScreen::addMenuItem()
{
    struct Item
    {
        const char* picture;
        float x;
        Task task;
    };
    constexpr Item items[] = {{"BT_Home.png", 324, Task::Home},
                              {"BT_More_Game.png", 204, Task::MoreGames},
                              {"BT_Share.png", 444, Task::Share},
                              {"BT_Rate.png", 564, Task::Rate}};

    hudMenu = addChild(create<Menu>(), 15);
    for (const Item& item : items) {
        // The press needs its button, which is made with the press.
        const auto self = std::make_shared<Button*>();
        *self = addMenuButton(item.picture, onScreen(item.x, buttonsY),
                              [this, self, task = item.task] { press(*self, task); });
    }
}

void LastScreen::press(Button* button, Task task)
{
    // A press while the last one still pulses is not another.
    if (button->isBusy())
        return;
    playClick();
    button->run(pulse(0.9), call(this, &LastScreen::DelayTask, task));
}

void LastScreen::DelayTask(Task task)
{
    switch (task) {
    case Task::MoreGames:
        return showMoreGames();
    case Task::Home:
        hudMenu->setEnabled(false);
        return ScreenManager::onLevelSelect();
    case Task::Share:
        GenerateImage();
        scheduleOnce(0.01, [this] { enableShare(); });
        return;
    case Task::Rate:
        return AdmobHelper::showMoreApps(buildSettings.ownStorePageUrl);
    }
}

// The screen itself becomes the dish picture, without its buttons.
void LastScreen::GenerateImage()
{
    saveDishPicture(*parent(), {hudMenu});
}

// A frame later, when the picture is on disk.
void LastScreen::enableShare()
{
    TouchStatus(true);
    AdmobHelper::ShareImageJNI();
}

// The poster that the player closed last, when it is saved; else an interstitial.
void LastScreen::CallIntertial()
{
    const int group = settings().getInt("lastPosterWas");
    if (!settings().getBool(RingAlert::isCachedKey(group)))
        return AdmobHelper::loadChartBoost();
    state.AlertIndex = PosterFromCache;
    openPopup(create<RingAlert>(), 102, WebPosterTag);
}

} // namespace game
