#include "screens/Splash.h"

#include "app/AdmobHelper.h"
#include "app/BuildSettings.h"
#include "engine/effects/Skeleton.h"
#include "engine/storage/Files.h"
#include "popups/Feeds.h"
#include "popups/RingAlert.h"
#include "popups/RingAlertExtra.h"
#include "popups/RingAlert_MoreGame.h"

namespace game {
namespace {

// clang-format off
struct TitlePiece { const char* picture; Vec2 start; Vec2 end; double delay; bool isMirrored; };
constexpr TitlePiece titleLayout[] = {
    {"title1.png", {346, 191}, {346, 191}, 1.0, false},
    {"title2.png", {305, 771}, {304, 274}, 1.5, false},
    {"title2.png", {390, 774}, {390, 274}, 1.5, true},
};
constexpr Vec2 titleStart{405, 1253};
constexpr Vec2 titleEnd{405, 753};

struct FoodFlight { Vec2 start; Vec2 end; double delay; };
constexpr FoodFlight foodFlights[] = {
    {{-628, 306}, {172, 306}, 0.5},
    {{1400, 283}, {600, 283}, 0.75},
    {{1426, 454}, {626, 454}, 1.5},
    {{-647, 481}, {153, 481}, 2.0},
};
constexpr Vec2 pieSpot{390, 170};
constexpr double pieDelay = 2.5;

constexpr Vec2 playSpot{403, 490};
constexpr Vec2 soundStart{68, -200}, soundEnd{68, 70};
constexpr Vec2 moreGameStart{700, -200}, moreGameEnd{700, 70};
constexpr Vec2 rateSpot{661, 958};
constexpr Vec2 infoSpot{384, 70};
// clang-format on

constexpr double loadingTime = 11.0;
constexpr double playEnableTime = 4.0;
constexpr double buttonsDelay = 2.5;
constexpr double infoDelay = 2.0;
constexpr double playDelay = 3.0;

// What sounds under the loading animation, each so many times with a wait after each; the last wait
// ends the timeline at 9.17 s.
struct LoadingCue
{
    const char* sound;
    int times;
    double waitAfter;
};
// clang-format off
constexpr LoadingCue loadingCues[] = {
    {"main panel tap.mp3", 8, 0.41}, {"main panel tap.mp3", 1, 0.4}, {"cake_tap.mp3", 1, 1.42},
    {"item go woosh.mp3", 6, 0.5}, {"Char_jump.mp3", 1, 1.07},
};
// clang-format on

constexpr std::size_t shortestGameList = 16; // bytes of the cached more-games document

constexpr Vec2 newGameDesignSpot{89, 925};
constexpr float newGameIconScale = 1.0784314F;
constexpr Vec2 hiddenListSpot{50000, 6000};

} // namespace

Splash::Splash()
    : GameScreen(Banner::Hidden),
      newGameFeed(*this,
                  {.path = "/webservice/api/singlegame/37", .fileName = "singlegame.json", .logsPath = false},
                  {.onDocument = [this](const Json& document) { return useNewGameFeed(document); },
                   .onPicture = [this](TextureRef picture) { onNewGameIconResponse(std::move(picture)); }})
{
}

void Splash::init()
{
    state.indexScene = OnSplash;
    addBackdrop("splash_bg.png");
    addTitle();
    addFoods();
    addMenuItem();
    applyStoredSound(soundButton);
    Generatebird();
    ForMoreAlert();
    newGameSpot = onScreen(newGameDesignSpot);
    openWebPoster();
    requestNewGameIconWeb();
    TouchStatus(false);
    logTouches(TouchPhase::Began, "began");
    logTouches(TouchPhase::Moved, "Move");
    logTouches(TouchPhase::Moved, "nodeTitle1", titleSprite);
}

// The plaque breathes, squashed one way and then the other.
void Splash::addTitle()
{
    const float smin = scaleFactorMin;
    titleSprite = addSprite("title.png", onScreen(titleStart), 5);
    for (std::size_t i = 0; i < std::size(titleLayout); ++i) {
        const TitlePiece& piece = titleLayout[i];
        titlePieces[i + 1] = titleSprite->addSprite(piece.picture, piece.start, 3);
        titlePieces[i + 1]->setFlippedX(piece.isMirrored);
    }
    titleSprite->run(forever(scaleTo(0.75, Vec2{smin, 0.96F * smin}), scaleTo(0.75, Vec2{0.96F * smin, smin}),
                             scaleTo(0.75, smin)));
}

void Splash::addFoods()
{
    for (std::size_t i = 0; i < std::size(foodFlights); ++i) {
        foodSprites[i + 1] = addBackdrop(formatted("food_%zu.png", i + 1));
        foodSprites[i + 1]->setPosition(onScreen(foodFlights[i].start));
    }

    Sprite* pie = foodSprites[5] = addBackdrop("food_5.png");
    pie->setPosition(onScreen(pieSpot));
    pie->setOpacity(0);
    pie->setAnchor({0.5, 0});
    pie->run(forever(scaleTo(0.75, stretched(1, 0.96F)), scaleTo(0.75, stretched(0.96F, 1))));
}

void Splash::addMenuItem()
{
    const float smin = scaleFactorMin;
    playSprite = addChild(create<Sprite>("play_btn1.png"), onScreen(playSpot), 11);
    playSprite->setScale(0);
    Sprite* playDecor = playSprite->addSprite("play_btn1_1.png", {97, 44});
    playDecor->setAnchor({0.5, 0});
    playDecor->run(rocking(0.3, 9));

    hudMenu = addChild(create<Menu>());
    soundButton = addMenuButton("BT_Sound.png", onScreen(soundStart), [this] { switchMusic(soundButton); });
    moreGameButton = addMenuButton("BT_More_Game.png", onScreen(moreGameStart), [this] { onMoreGame(); });
    rateButton = addMenuButton("BT_Rateus_splash.png", onScreen(rateSpot), [this] { onRateUs(); });
    infoButton = addMenuButton("BT_info.png", onScreen(infoSpot), [this] { onSocial(); });
    infoButton->setOpacity(0);

    soundButton->run(rocking(0.3));
    moreGameButton->run(rocking(0.3));
    rateButton->run(forever(scaleTo(0.5, 0.96F * smin), scaleTo(0.2, Vec2{0.9F * smin, smin})));
}

// The loading overlay: a cake is decorated over turning rays, each move with its sound.
void Splash::Generatebird()
{
    auto* overlay = create<DesignLayer>();
    loadingLayer = addChild(overlay, 15);
    overlay->addBackdrop("loading_bg.png");
    overlay->addSprite("loading_rays.png", centre())->run(forever(rotateBy(5, 360)));
    auto* animation =
        create<Skeleton>("food_loading_screen.json", "food_loading_screen.atlas", "loading_ani");
    overlay->addChild(animation, onScreen(378, 200))->setScale(scaleFactorMin);

    overlay->run(wait(loadingTime), call(this, &Splash::DelayTask, Task::Intro));
    std::vector<Action> timeline;
    for (const LoadingCue& cue : loadingCues) {
        for (int i = 0; i < cue.times; ++i) {
            timeline.push_back(sound(cue.sound));
            timeline.push_back(wait(cue.waitAfter));
        }
    }
    overlay->run(sequence(std::move(timeline)));
}

// Out of sight, the list downloads its games while the player watches the intro.
void Splash::ForMoreAlert()
{
    if (state.isPlayGoogleAccountIndex != 1 || !AdmobHelper::isInternetConnected())
        return;
    TouchStatus(false);
    state.AlertIndex_MoreGame = MoreGamesList;
    Node* list = addChild(create<RingAlert_MoreGame>(), hiddenListSpot, 101);
    list->setTag(MoreGamesTag);
    list->setScale(0);
}

// The poster holds the input itself while it shows (see checkSchedule).
void Splash::openWebPoster()
{
    if (!AdmobHelper::isInternetConnected())
        return;
    state.isSplash = true;
    state.AlertIndex = PosterFromWeb;
    addChild(create<RingAlert>(), 102)->setTag(WebPosterTag);
}

void Splash::requestNewGameIconWeb()
{
    const float smin = scaleFactorMin;
    newGameFrame = addSprite("web_New_Game_Frame.png", newGameSpot, 14);
    newGameFrame->run(forever(scaleTo(0.25, 0.95F * smin), scaleTo(0.25, smin)));
    newGameIcon = newGameFrame->addSprite("web_new_game_icon.png", newGameFrame->centre() + Vec2{0, 13}, -1);
    newGameIcon->setScale(newGameIconScale);
    newGameFrame->addSprite("web_rays.png", newGameFrame->centre(), -2)->run(forever(rotateBy(4, 360)));
    newGameFrame->setVisible(false);

    if (state.isNewGameTextureLoaded) {
        newGameFrame->setVisible(true);
        newGameIcon->setTexture(state.webNewGameTexture);
    } else if (AdmobHelper::isInternetConnected()) {
        newGameFeed.requestDocument();
    }
}

// The last entry wins. An empty list still asks for the icon that the run last named.
bool Splash::useNewGameFeed(const Json& document)
{
    const auto games = readNewGameFeed(document);
    if (!games)
        return false;
    for (std::size_t i = 0; i < games->size(); ++i) {
        state.webStrIconURL1 = (*games)[i].picture;
        state.webIconLink_Stable = (*games)[i].link;
        logLine("URL Value icon is%d: %s", static_cast<int>(i), state.webStrIconURL1.c_str());
    }
    newGameFeed.getProfilePictureFromServer(state.webStrIconURL1);
    return true;
}

// Kept for the rest of the run, so that later visits show it at once.
void Splash::onNewGameIconResponse(TextureRef picture)
{
    newGameFrame->setVisible(true);
    newGameIcon->setTexture(picture);
    state.webNewGameTexture = std::move(picture);
    state.isNewGameTextureLoaded = true;
}

bool Splash::touchesNewGame() const
{
    return state.isNewGameTextureLoaded && isPlayEnabled && newGameFrame->isVisible() &&
           newGameFrame->contains(touchPoint);
}

void Splash::DelayTask(Task task)
{
    if (task != Task::Intro)
        return;
    const float smin = scaleFactorMin;
    loadingLayer->removeFromParent();

    titleSprite->run(moveTo(1.0, onScreen(titleEnd)));
    titlePieces[1]->run(wait(titleLayout[0].delay), DelaySound(Cue::Pop));
    for (std::size_t i = 1; i < std::size(titleLayout); ++i) {
        const TitlePiece& piece = titleLayout[i];
        titlePieces[i + 1]->run(wait(piece.delay), DelaySound(Cue::Pop),
                                spawn(moveTo(1.0, piece.end), rotateBy(0.75, 360)));
    }

    for (std::size_t i = 0; i < std::size(foodFlights); ++i) {
        const FoodFlight& flight = foodFlights[i];
        foodSprites[i + 1]->run(wait(flight.delay), DelaySound(Cue::FlyIn),
                                moveTo(1.0, onScreen(flight.end)));
    }
    foodSprites[5]->run(wait(pieDelay), DelaySound(Cue::FlyIn), fadeTo(1.5, 255));

    soundButton->run(wait(buttonsDelay), moveTo(0.5, onScreen(soundEnd), bounceOut));
    moreGameButton->run(wait(buttonsDelay), moveTo(0.5, onScreen(moreGameEnd), bounceOut));
    infoButton->run(wait(infoDelay), call([this] { infoButton->setOpacity(255); }));
    infoButton->run(rocking(0.3));

    playSprite->run(wait(playDelay), show(), DelaySound(Cue::PlayAppears),
                    spawn(scaleTo(1.0, smin), rotateBy(1.0, 360)),
                    forever(scaleTo(0.5, Vec2{smin, 0.9F * smin}), scaleTo(0.2, Vec2{0.9F * smin, smin}),
                            scaleTo(0.2, smin)));
    run(wait(playEnableTime), call(this, &Splash::PlayEnable));
}

Action Splash::DelaySound(Cue cue) const
{
    switch (cue) {
    case Cue::FlyIn:
        return sound("whoo_came.mp3");
    case Cue::Pop:
        return sound("popup_story_open.mp3");
    case Cue::PlayAppears:
        return sound("next_appear.mp3");
    }
    return wait(0);
}

void Splash::PlayEnable()
{
    TouchStatus(true);
    isPlayEnabled = true;
    addParticles(playSprite, "successBlue.plist", {}, 50);
}

void Splash::Next_Wait()
{
    state.isWebPosterLoaded = WebPopupIdle;
    ScreenManager::onLevelSelect();
}

// A web pop-up on show keeps the input off; its closing gives it back, also during the loading.
void Splash::checkSchedule()
{
    GameScreen::checkSchedule();
    if (state.isWebPosterLoaded == WebPopupShown) {
        if (hudMenu->isEnabled())
            TouchStatus(false);
    } else if (state.isWebPosterLoaded == WebPopupClosed) {
        state.isWebPosterLoaded = WebPopupIdle;
        if (!hudMenu->isEnabled())
            TouchStatus(true);
    }
}

// Play answers whenever input is on, also before the intro has ended.
void Splash::touchBegan()
{
    if (playSprite->contains(touchPoint)) {
        state.isSplash = false;
        if (Node* poster = childByTag(WebPosterTag))
            poster->removeFromParent();
        TouchStatus(false);
        playClick();
        addParticles(playSprite, "fW_Yellow.plist", {}, 500);
        playSprite->run(wait(0.2), scaleTo(0.2, 1.1F * scaleFactorMin), scaleTo(0.2, scaleFactorMin));
        scheduleOnce(1.0, [this] { Next_Wait(); });
    }
    if (touchesNewGame()) {
        playClick();
        AdmobHelper::showMoreApps(state.webIconLink_Stable);
    }
}

// The host answers whether it has an interstitial while the player makes up his mind.
void Splash::onKeyReleased()
{
    if (!hudMenu->isEnabled() || !isPlayEnabled)
        return;
    playClick();
    AdmobHelper::isAvailAd();
    openExitAlert();
}

void Splash::onMoreGame()
{
    playClick();
    moreGameButton->run(pulse(0.9));
    if (state.isPlayGoogleAccountIndex != 1)
        return AdmobHelper::showMoreApps(buildSettings.storeSearchUrl);
    if (!AdmobHelper::isInternetConnected())
        return;
    const bool hasGameList =
        readFile(files().writablePath(RingAlert_MoreGame::fileName)).size() >= shortestGameList;
    if (!hasGameList || !state.isLoadedAllImageFromServer)
        return AdmobHelper::showMoreApps(buildSettings.storeSearchUrl);
    state.isLoadMoreGames = true;
    state.AlertIndex_MoreGame = MoreGamesList;
    openPopup(create<RingAlert_MoreGame>(), 101, MoreGamesTag);
}

void Splash::onRateUs()
{
    rateButton->run(pulse(1.05));
    playClick();
    AdmobHelper::showMoreApps(buildSettings.ownStorePageUrl);
}

void Splash::onSocial()
{
    infoButton->run(pulse(1.05));
    playClick();
    state.AlertIndexEx = AlertSocial;
    openPopup(create<RingAlertExtra>(), 105);
}

} // namespace game
