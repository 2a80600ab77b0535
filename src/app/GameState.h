// All that outlives a screen: the game-wide state of this run, and the names of what is stored for the
// next. Main loop only.
#pragma once

#include "engine/render/Texture.h"

#include <array>
#include <string>

namespace game {

// clang-format off
enum PopupSignal   { NoSignal = 0, PopupClosed = 20 };
enum AlertKind     { NoAlert = 0, AlertSocial = 4, AlertExit = 51 };
enum PosterKind    { NoPoster = 0, PosterFromWeb = 201, PosterFromCache = 202 };
enum ListKind      { NoList = 0, MoreGamesList = 200 };
enum WebPopupState { WebPopupShown = 1, WebPopupClosed = 2, WebPopupIdle = 3 };
enum SceneIndex    { OnSplash = 0, PastSplash = 1 };
enum Orientation   { Landscape = 1, Portrait = 2 };
enum BannerPlace   { BannerAtTop = 1, BannerAtBottom = 2 };
enum NodeTag       { WebPosterTag = 102, HouseBannerTag = 500, MoreGamesTag = 1001 };
// clang-format on

struct GameState
{
    Orientation deviceOrientation{};
    SceneIndex indexScene = OnSplash;
    bool isSplash = true;
    bool isDebug = false; // shows the Next button from the start of a step

    // An opener stores a pop-up's kind before it creates one; a closing pop-up raises the signal.
    PopupSignal RingIndex = NoSignal;
    AlertKind AlertIndexEx = NoAlert;
    PosterKind AlertIndex = NoPoster;
    ListKind AlertIndex_MoreGame = NoList;

    // The dish under way.
    int loadingScreenTag = 0;
    std::array<int, 4> Fruit_Number{}; // slots 1 to 3
    int FP_MoldIndex = 1;
    int Total_Roll = 0;

    // Ads.
    bool AdManage = false;     // this screen shows no banner at all
    bool IsBannerShow = false; // the host has no banner, so the house banner shows
    bool isAvail = false;      // the host has an interstitial ready
    int requestVideoItemIndex = 1;

    // The house banner, whose rotation runs on from screen to screen.
    int AccountNo = 1;
    BannerPlace bannerAdLocation = BannerAtBottom;
    int BannerSec = 0;
    int WhichGame = 0;
    int BannerNo = 0;

    // The web poster.
    WebPopupState isWebPosterLoaded = WebPopupIdle;
    std::string webPosterURL;
    std::string webPosterGameLink;

    // The more-games list.
    static constexpr int CallCount = 16;
    int isPlayGoogleAccountIndex = 1; // any other value sends more-games buttons to the store
    bool isLoadMoreGames = false;
    bool isLoadedAllImageFromServer = false;
    std::array<std::string, 100> webStrIconURL;
    std::array<std::string, 100> webStrMoregameURL;
    std::array<std::string, 100> webStrName;
    std::array<engine::TextureRef, 100> webTexture;

    // The featured game.
    std::string webStrIconURL1;
    std::string webIconLink_Stable;
    engine::TextureRef webNewGameTexture;
    bool isNewGameTextureLoaded = false;
};

inline GameState state;

inline constexpr const char* soundKey = "isSound";
inline constexpr const char* dishPictureFile = "RenderedImage.jpg";

// The stored switch that a watched video turns on for this item.
inline std::string videoUnlockKey(int item)
{
    return "V4VC_PlayVideo" + std::to_string(item);
}

} // namespace game
