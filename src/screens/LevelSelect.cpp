#include "screens/LevelSelect.h"

#include "app/AdmobHelper.h"
#include "app/BuildSettings.h"
#include "app/GameApplication.h"
#include "app/GameState.h"
#include "app/ScreenManager.h"
#include "engine/storage/Settings.h"

namespace game {
namespace {

enum Page
{
    FruitPiePage = 1,
    BreadPuddingPage,
    AppleRollPage,
    OtherAppPage,
};

enum Task
{
    OpenOtherApp = 4,
};

struct Dish
{
    const char* voice;
    double wait;
    void (*open)();
};

constexpr Dish dishes[] = {
    {"fruit_pie.mp3", 1.0, ScreenManager::onFruitPie_Level1},
    {"bred_pudding.mp3", 1.0, ScreenManager::onBread_Pudding_Level1},
    {"apple_french roll.mp3", 1.22, ScreenManager::onApple_Roll_Level1},
};

const Dish& dish(int page)
{
    return dishes[page - FruitPiePage];
}

constexpr Vec2 pagesCorner{87, 168};
constexpr Vec2 pageSize{512, 402};
constexpr int usable = 255;
constexpr int atTheEnd = 100;

} // namespace

LevelSelect::LevelSelect() : HudScreen(Banner::Shown, Interstitial::Admob)
{
    state.indexScene = PastSplash;
}

void LevelSelect::init()
{
    state.Fruit_Number[1] = state.Fruit_Number[2] = state.Fruit_Number[3] = 0;
    state.Total_Roll = 0;

    bgSprite = addBackdrop("selection_bg.png");
    boardSprite = addSprite("selection_board.png", onScreen(384, 512));
    addPages();
    titleSprite = boardSprite->addSprite("BT_level_1_1.png", {344, 95});
    prevArrow = boardSprite->addSprite("BT_Scroll_privious.png", {46, 395});
    prevArrow->setOpacity(atTheEnd);
    nextArrow = boardSprite->addSprite("BT_Scroll_next.png", {635, 395});

    addHud({.y = 960, .moreGameX = 700, .rockingStep = 0.3, .z = 16});
    SoundChecking();
    schedule(1.0, [this] { manageScheduleForPages(); });
    logTouches(TouchPhase::Began, "began");
    logTouches(TouchPhase::Moved, "Move");
}

void LevelSelect::addPages()
{
    pageView = boardSprite->addChild(create<PageView>(pageSize), pagesCorner);
    pageView->indicator.position.y -= 20;
    pageView->indicator.current = {255, 255, 0};
    pageView->indicator.others = {255, 0, 255};

    for (int page = FruitPiePage; page <= OtherAppPage; ++page) {
        Node* layout = pageView->addPage();
        const Vec2 spot = layout->centre() + Vec2{0, page == OtherAppPage ? 20.0F : 0.0F};
        Button* button =
            create<Button>(formatted("BT_level_%d.png", page), [this, page] { touchbtn1(page); });
        button->setZoom(0);
        button->setTag(page);
        pageButtons[page - 1] = layout->addChild(button, spot);
    }

    // The fourth page's button keeps its touch, so that the other game can be opened at any time.
    switchWithInput([this](bool on) {
        pageView->setDraggable(on);
        for (int page = FruitPiePage; page <= AppleRollPage; ++page)
            pageButtons[page - 1]->setEnabled(on);
    });
}

// The title and arrows follow a turn of the page on the next tick, not at once.
void LevelSelect::manageScheduleForPages()
{
    const int page = pageView->currentPage();
    titleSprite->setPicture(formatted("BT_level_%d_1.png", page + 1));
    const int last = pageView->pageCount() - 1;
    prevArrow->setOpacity(page == 0 ? atTheEnd : usable);
    nextArrow->setOpacity(page == last ? atTheEnd : usable);
}

void LevelSelect::touchbtn1(int tag)
{
    playClick();
    if (tag == OtherAppPage) {
        bgSprite->run(wait(0.2), call(this, &LevelSelect::DelayTask, OpenOtherApp));
        return;
    }
    state.loadingScreenTag = tag;
    audio().playEffect(dish(tag).voice);
    audio().playEffect("particle.mp3");
    Button* button = pageButtons[tag - 1];
    choiceBurst = addParticles(button, "success.plist");
    choiceBurst->setGlobalZ(1);
    TouchStatus(false);
    run(wait(dish(tag).wait), call(this, &LevelSelect::Next_Wait));
}

void LevelSelect::DelayTask(int task)
{
    if (task == OpenOtherApp)
        AdmobHelper::showMoreApps(buildSettings.otherAppStoreUrl);
}

void LevelSelect::Next_Wait()
{
    TouchStatus(false);
    dish(state.loadingScreenTag).open();
}

// Muting here leaves the effects as loud as they were.
void LevelSelect::SoundChecking()
{
    if (!settings().getBool(soundKey)) {
        audio().pauseMusic();
        soundButton->setPicture("BT_Mute.png");
    } else if (!audio().isMusicPlaying()) {
        audio().playMusic(musicFile);
        audio().setEffectsVolume(1);
        soundButton->setPicture("BT_Sound.png");
    }
}

void LevelSelect::onSound()
{
    switchMusic(soundButton);
}

void LevelSelect::onHome()
{
    playClick();
    hudMenu->setEnabled(false);
    ScreenManager::onSplash();
}

void LevelSelect::touchBegan()
{
    const Vec2 onBoard = boardSprite->toLocal(touchPoint);
    const int page = pageView->currentPage();
    for (const auto& [arrow, turn] : {std::pair{prevArrow, -1}, {nextArrow, 1}}) {
        if (arrow->opacity() == usable && arrow->boundingBox().contains(onBoard)) {
            playClick();
            pageView->scrollToPage(page + turn);
        }
    }
}

// No exit alert here: a key goes home.
void LevelSelect::onKeyReleased()
{
    playClick();
    if (!hudMenu->isEnabled())
        return;
    hudMenu->setEnabled(false);
    ScreenManager::onSplash();
}

} // namespace game
